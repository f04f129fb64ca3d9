/*
 * Registers the templates that do not belong to one scene, from the loading popup to the flying
 * reward pieces. The builders run later, each on a root of its own, so whatever they need has to
 * outlive add_shared_templates. The popups start from popup_root, which supplies the shade, the
 * layer and the blocker, and then store their changeable parts in the popup component. The reward
 * pieces differ only in path, icon and size, so one function makes them all.
 */
#include "content/shared_templates.h"

#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "frontend/debug/debug_tools.h"
#include "frontend/effects/effect_earning.h"
#include "frontend/effects/small_effects.h"
#include "frontend/popup/loading_gui_v1.h"
#include "frontend/popup/receive_gui_popup.h"
#include "frontend/popup/resources_controller_v1.h"

namespace {

void build_loading_popup(Object& root) {
    popup_root(root);
    auto& popup = root.add<loading_GUI_v1>();
    Object& panel = frame(root, "panel", at({}, {560, 340}), theme::panel);
    popup.panel = panel;

    // The text box below ends at -29 and the spinner at -19, which leaves 10 between them.
    auto& spin =
        picture(panel, "spinner", at({0, 56}, {150, 150}), "ui/pictures/spinner").object().add<rotation>();
    spin.time_beat = 0.01f;
    spin.rotation_step = 8;
    const Placement below_spinner = at({0, -84}, {490, 110});
    // Both texts have the same place, so only one of them can usefully carry words at a time. The
    // second wraps, for longer messages.
    popup.empty_txt = label(panel, "empty_txt", below_spinner, "LOADING...", {.size = theme::title_font});
    popup.long_txt = label(panel, "long_txt", below_spinner, "", {.wraps = true});
    popup.close_btn = close_button(panel, "close_btn", bind(popup, &popup_core::close)).object();
}

constexpr Placement prize_picture = at({0, 34}, {234, 180});

/// One prize of the receipt. The popup moves those that it shows to the middle.
Object& prize_row(Object& well, std::string name, Color rays) {
    // The rows are all built in the middle, on top of each other. Three of them side by side take
    // 768 of the well's 796.
    Object& row = well.add_child(std::move(name), at({}, {256, 280}));
    sunburst(row, at({0, 20}, {250, 250}), rays.with_alpha(0.75f));
    return row;
}

Text& prize_amount(Object& row, std::string name) {
    // The text reaches up to -61 and the prize picture down to -56, so neither covers the other.
    return label(row, std::move(name), at({0, -96}, {230, 70}), "0", {.size = 54, .color = theme::gold});
}

void build_receipt(Object& root) {
    auto& popup = root.add<receive_GUI_popup>();
    Object& outside = popup_root(root);
    outside.set_name("close_panel");
    auto& outside_button = outside.add<Button>();
    // The button is as large as the screen, so a press should not change its look.
    outside_button.has_transition = false;
    outside_button.on_click.add(bind(popup, &receive_GUI_popup::tap_outside));
    popup.close_panel = outside;

    Object& panel = dialog(root, "REWARD", {860, 600});
    popup.panel = panel;
    popup.message_txt = label(panel, "message_txt", at({0, 196}, {780, 76}), "", {.size = 38, .wraps = true});

    Object& well = frame(panel, "prizes", at({0, 2}, {796, 296}), theme::well);
    for (const float x : {-180.0f, 180.0f}) {
        picture(well, "confetti", at({x, 40}, {430, 200}), "ui/pictures/confetti");
    }
    Object& bars = prize_row(well, "bars", theme::gold);
    // Position in the list matters: the smaller pile is first. Both pictures fill the same place,
    // so only one should be visible. The same goes for the coins below.
    popup.list_gold_img = {
        picture(bars, "list_gold_img_0", prize_picture, "ui/pictures/bars_small").object(),
        picture(bars, "list_gold_img_1", prize_picture, "ui/pictures/bars_large").object()};
    popup.gold_amount_txt = prize_amount(bars, "gold_amount_txt");

    Object& coins = prize_row(well, "coins", theme::gold);
    popup.list_coin_shop_img = {
        picture(coins, "list_coin_shop_img_0", prize_picture, "ui/pictures/coins_small").object(),
        picture(coins, "list_coin_shop_img_1", prize_picture, "ui/pictures/coins_medium").object()};
    popup.coin_amount_txt = prize_amount(coins, "coin_amount_txt");

    Object& experience = prize_row(well, "experience", theme::blue);
    popup.exp_icon = picture(experience, "exp_icon", at({0, 28}, {150, 150}), theme::xp_icon).object();
    popup.exp_amount_txt = prize_amount(experience, "exp_amount_txt");

    Button& ok = button(panel, "ok_btn", at({0, -216}, theme::button_size), "OK", theme::go);
    // Either key confirms the receipt. No action is bound to this button or to the close button
    // here, unlike the shade.
    ok.keys = {Key::Escape, Key::Return};
    popup.ok_btn = ok.object();
    popup.close_btn = close_button(panel, "close_btn").object();
}

void add_reward_piece(effect_earning::TYPE type, std::string_view icon, float side) {
    // The lambda keeps a view of the icon's path, not a copy. That works for literals and theme
    // constants, which live as long as the program; a temporary string would leave it dangling.
    resources_controller_v1::define_prefab(effect_earning::path_of(type), [icon, side](Object& root) {
        root.set_size({side, side});
        root.add<Image>().sprite = Sprite::load(icon);
        root.add<effect_earning>();
    });
}

void build_reward_container(Object& root) {
    root.place(whole_parent);
    // The pause popup raises itself to this same layer in order to cover the pieces.
    root.add<UiLayer>(UiLayer::reward);
}

void build_reward_text(Object& root) {
    // Sets a size but no place, as the reward pieces do; where it appears is decided by whoever
    // creates it.
    root.set_size({320, 70});
    add_text(root, "", {.size = 46});
    root.add<effect_coins_text>();
}

void build_development_overlay(Object& root) {
    root.place(at(anchor::left, {330, 0}, {600, 300}));
    add_text(root, "", {.size = theme::small_font, .align = Text::Align::left, .wraps = true});
    root.add<dev_screen_log>();
}

}  // namespace

void add_shared_templates() {
    // A plain function pointer, so that the long name is written only once.
    constexpr auto define = resources_controller_v1::define_prefab;
    define("popup/loading_GUI", build_loading_popup);
    define(receive_GUI_popup::path, build_receipt);
    define("effect/effect_earning_container", build_reward_container);
    define("effect/coins/effect_coins_text", build_reward_text);
    define("dev/track_test_txt", build_development_overlay);

    using enum effect_earning::TYPE;
    add_reward_piece(COIN, theme::coin_icon, 38);  // Smaller than a coin on the track.
    add_reward_piece(GOLD, theme::bar_icon, 64);
    add_reward_piece(EXP, theme::xp_icon, 36);
    add_reward_piece(FUEL, "ui/icons/fuel", 56);
}
