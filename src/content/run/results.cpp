/*
 * Builds the screen that ends a run as one tree under a single root, while game_over_GUI keeps
 * references to the pieces it works with. build_results makes the win and failure groups first,
 * because add_verdict hangs a heading in each of them through those references. The stars, the
 * distance, the chest and the exits hang from the root instead, so they don't depend on which
 * verdict is shown. What is added later is drawn over what came before, so the order of the
 * builders is also the order from back to front.
 */
#include "content/run/run_ui.h"
#include "core/run/game_over_gui.h"
#include "frontend/social/share_screenshot.h"
#include "frontend/util/small_components.h"

namespace {

// The middle of the screen stays free for the stopped vehicle. A shared picture is the square around it,
// which holds the verdict and the distance but not the chest.
constexpr Placement verdict_place = at({0.5f, 0.79f}, {}, {});
// Heights grow upwards, so 0.2 is low on the screen and the verdict's 0.79 is near its top.
constexpr Placement distance_place = at({0.5f, 0.2f}, {}, {440, 116});
constexpr Placement prize_place = at(anchor::right, {-270, -30}, {});

constexpr Placement stars_place = at({0, 50}, {470, 190});
constexpr Placement ribbon_place = at({0, -72}, {560, 96});
constexpr Placement chest_place = at({0, 70}, {330, 286});
// Heights in the prize column are tuned to each other: the chest spans -73 to 213, this button
// -196 to -84, SHARE -294 to -206 and the row above the chest 226 to 314. Resizing one means
// moving its neighbours.
constexpr Placement main_button_place = at({0, -140}, {330, 112});

constexpr Vec2 sunburst_size{780, 780}, exit_glow_size{560, 560};
constexpr float confetti_width = 960;

/// Darkens the top and the bottom of the screen, where the verdict and the buttons stand.
Object& shade(Object& root, std::string name, Color color) {
    // Each stop is a height and an opacity. The distance at 0.2 stands on 0.76 and the verdict at
    // 0.79 on nearly 0.78, while the middle falls to 0.12.
    return gradient(root, std::move(name), whole_parent, color,
                    {{0, 0.92f}, {0.2f, 0.76f}, {0.42f, 0.12f}, {0.59f, 0.16f}, {0.8f, 0.78f}, {1, 0.92f}})
        .object();
}

void confetti(Object& parent, Vec2 center, float width) {
    picture(parent, "confetti", at(center, {width, width}), "ui/pictures/confetti");
}

Text& title(Object& heading, std::string name, theme::Look look) {
    Text& text = ribbon(heading, "ribbon", ribbon_place, "", look);
    text.object().set_name(std::move(name));
    // Scales the band, not the text alone, so both grow together: 560 by 96 shows as 672 by about
    // 115.
    text.object().parent()->set_scale(1.2f);
    return text;
}

void add_verdict(Object& root, game_over_GUI& results) {
    Object& win = results.WIN_GROUP->add_child("heading", verdict_place);
    sunburst(win, at({0, 50}, sunburst_size));
    confetti(win, {0, 70}, confetti_width);
    results.message_win_txt = title(win, "message_win_txt", theme::gold_ribbon);

    Object& failure = results.FAILED_GROUP->add_child("heading", verdict_place);
    results.message_failed_txt = title(failure, "message_failed_txt", theme::red_ribbon);

    Object& stars = root.add_child("stars", verdict_place);
    // Both effects are added before the stars, which therefore stay in front of them.
    results.effect_2_stars =
        picture(stars, "effect_2_stars", at({-60, 70}, {400, 400}), "ui/pictures/glow", theme::gold).object();
    results.effect_3_stars = stars.add_child("effect_3_stars");
    // Beside the title, which the stars and their effects would otherwise cover.
    for (const float x : {-660.0f, 660.0f}) confetti(*results.effect_3_stars, {x, -10}, 700);
    results.stars_3_ = three_stars(stars, "stars_3_", stars_place, true);
}

void add_distance(Object& root, game_over_GUI& results) {
    Object& plate = frame(root, "distance", distance_place, theme::card);
    // The flag takes 28 to 108 from the left edge, so the number's box begins at 116.
    picture(plate, "flag", at(anchor::left, {68, 2}, {80, 80}), "ui/icons/flag");
    results.distance_txt = label(plate, "distance_txt", inset(116, 14, 30, 10), "", {.size = 80});

    results.record_txt = label(plate, "record_txt", at(anchor::top, {0, 32}, {320, 60}), "NEW RECORD!",
                               {.size = 46, .color = theme::gold});
    // The trophies are children of the text and go where it goes. Its box reaches 160 to each
    // side, which is where a trophy 60 wide and centred at 190 begins.
    for (const float x : {-190.0f, 190.0f}) {
        picture(results.record_txt->object(), "trophy", at({x, 4}, {60, 60}), "ui/icons/trophy");
    }
}

Object& chest(Object& group, std::string name, std::string_view sprite) {
    Object& chest = picture(group, std::move(name), chest_place, sprite).object();
    // The picture itself becomes a button, but without an action: make_button adds one only when
    // it is given.
    make_button(chest);
    return chest;
}

void add_chest(Object& root, game_over_GUI& results) {
    Object& group = root.add_child("chest_group", prize_place);
    results.chest_group = group;
    sunburst(group, at(chest_place.offset, {600, 600}));
    results.chest_img_win = chest(group, "chest_img_win", "ui/pictures/chest_win");
    results.chest_img_failed = chest(group, "chest_img_failed", "ui/pictures/chest_failed");
    results.open_chest_btn = button(group, "open_chest_btn", main_button_place, "OPEN", theme::prime);
    results.open_chest_btn->keys = {Key::Return};
}

void add_exits(Object& root, game_over_GUI& results) {
    // Same place as the chest group, and the open chest and NEXT reuse the places of the closed
    // chest and OPEN. Neither group is hidden here, and shown together they would cover each
    // other.
    Object& exits = root.add_child("button_container", prize_place);
    results.button_container = exits;
    picture(exits, "glow", at(chest_place.offset, exit_glow_size), "ui/pictures/glow", theme::gold);
    picture(exits, "open_chest", chest_place, "ui/pictures/chest_open");

    results.garage_button =
        button(exits, "garage_button", main_button_place, "ui/icons/next", "NEXT", theme::go);
    results.garage_button->keys = {Key::Return};
    button(exits, "shareWork", at({0, -250}, {250, 88}), "ui/icons/share", "SHARE", theme::info,
           bind(results, &game_over_GUI::shareWork));

    // With the replay button this row runs from -184 to 185, so the pair is centred over the chest
    // although their widths are 88 and 250.
    results.home_btn = icon_button(exits, "home_btn", at({-140, 270}, theme::icon_button_size),
                                   "ui/icons/home", theme::plain);
    results.replay_btn =
        button(exits, "replay_btn", at({60, 270}, {250, 88}), "ui/icons/retry", "", theme::plain);
    results.replay_btn_txt = caption_of(*results.replay_btn);
    results.replay_btn_txt->object().set_name("replay_btn_txt");
}

void add_share_dressing(Object& root, game_over_GUI& results) {
    results.shareScreenshot = root.add<ShareScreenshot>();
    Object& note = label(root, "saved_note", at(anchor::bottom, {0, 120}, {720, 44}),
                         "Picture saved beside your saved game", {.size = 32, .color = theme::green})
                       .object();
    note.set_active(false);
    results.shareScreenshot->saved_note = note;
    results.SearchBox =
        picture(root, "SearchBox", at(anchor::bottom, {0, 44}, {240, 80}), "ui/pictures/logo").object();
    results.SearchBox->set_active(false);
    results.close_btn =
        icon_button(root, "close_btn", at(anchor::top_right, {-72, -70}, theme::icon_button_size),
                    "ui/icons/close", theme::stop, bind(results, &game_over_GUI::showForScreenshot))
            .object();
}

}  // namespace

// Uses the same constants as add_verdict, so the sizes prepared are the sizes shown. A new size
// there needs the same change here.
void game_over_GUI::warm_pictures() {
    Image::warm(Sprite::load("ui/pictures/rays"), sunburst_size);
    Image::warm(Sprite::load("ui/pictures/confetti"), {confetti_width, confetti_width});
}

void build_results(Object& root) {
    auto& results = root.add<game_over_GUI>();
    // popup_root always adds a shade. It is fully transparent here because each verdict group
    // brings its own.
    popup_root(root, theme::dim.with_alpha(0));
    results.WIN_GROUP = root.add_child("WIN_GROUP", whole_parent);
    results.BgWin = shade(*results.WIN_GROUP, "BgWin", Color::rgb(0x0B1B3A));
    results.FAILED_GROUP = root.add_child("FAILED_GROUP", whole_parent);
    results.BgFailed = shade(*results.FAILED_GROUP, "BgFailed", Color::rgb(0x220C12));

    add_verdict(root, results);
    add_distance(root, results);
    add_chest(root, results);
    add_exits(root, results);
    add_share_dressing(root, results);

    const auto [coins, experience] = run_counters(root, "coin_icon", "soft_txt", "exp_icon");
    results.coin_icon = coins.icon;
    results.soft_txt = coins.amount;
    results.exp_icon = experience.icon;
    results.exp_txt = experience.amount;
}
