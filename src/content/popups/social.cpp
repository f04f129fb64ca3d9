/*
 * Builds the settings dialog, two kinds of question and the popup for sharing something unlocked.
 * Each builder adds a component to the popup's root, then a dialog whose widgets go into that
 * component's fields and whose buttons call its methods. The two questions share one builder that
 * leaves a gap above the answers, where each then puts its own line. That builder gives the accept
 * button no action, so one has to be attached through accept_btn before the answer can do
 * anything.
 */
#include "content/popups/parts.h"
#include "engine/platform/application.h"
#include "engine/platform/unicode.h"
#include "frontend/screens/settings_gui.h"
#include "frontend/social/ask_popup.h"
#include "frontend/social/share_screenshot.h"
#include "frontend/social/social_share_gui.h"
#include "frontend/util/badge_sign.h"

namespace {

// The two parts of a switch row that settings_GUI has to reach. It holds plain references, so it
// is good only while the widgets live, and add_switches copies from it at once.
struct Switch {
    Image& icon;
    btn_switch& faces;
};

/// The whole row is the button. For "Music" it is "ToggleMusic", and holds "musicImage" and "music_switch".
Switch add_switch(Object& panel, const std::string& caption, float y, Action toggle) {
    // The language is fixed, so that the names of the objects do not vary with the player's own
    // language.
    const std::string subject = to_lower(caption, "en");
    Object& line = frame(panel, "Toggle" + caption, at({0, y}, {780, 100}), theme::well);
    make_button(line, std::move(toggle));
    Image& icon = picture(line, subject + "Image", at(anchor::left, {62, 0}, {68, 68}), "");
    label(line, "caption", inset(120, 0, 240, 0), caption, {.size = 42, .align = Text::Align::left});

    auto& faces =
        line.add_child(subject + "_switch", at(anchor::right, {-104, -1}, {180, 78})).add<btn_switch>();
    // Both faces fill the whole switch and lie one over the other, so btn_switch has to show one
    // and hide the other.
    const auto add_face = [&faces](std::string name, std::string_view text, theme::Look look) -> Object& {
        Object& face = frame(faces.object(), std::move(name), whole_parent, look);
        label(face, "state", inset(8, 15, 8, 5), text);
        return face;
    };
    faces.btn_on = add_face("btn_on", "ON", theme::go);
    faces.btn_off = add_face("btn_off", "OFF", theme::plain);
    return {icon, faces};
}

void add_switches(Object& panel, settings_GUI& settings) {
    // The rows are 100 high and stand 150 - 38 = 112 apart, which leaves a gap of 12.
    const Switch music = add_switch(panel, "Music", 150, bind(settings, &settings_GUI::ToggleMusic));
    settings.musicImage = music.icon;
    settings.music_switch = music.faces;
    // Both pictures are loaded in advance and kept beside the image, since the one to show depends
    // on the setting and changes with each toggle.
    settings.musicOn = Sprite::load("ui/icons/music_on");
    settings.musicOff = Sprite::load("ui/icons/music_off");

    const Switch sound = add_switch(panel, "Sound", 38, bind(settings, &settings_GUI::ToggleSound));
    settings.soundImage = sound.icon;
    settings.sound_switch = sound.faces;
    settings.soundOn = Sprite::load("ui/icons/sound_on");
    settings.soundOff = Sprite::load("ui/icons/sound_off");
}

void add_links(Object& panel, settings_GUI& settings) {
    // Each call of add_tile takes the next column, so the order of the calls is the order on the
    // screen. The count of 5 inside has to match the number of calls. With a step of 158 the tiles
    // span 4 * 158 + 148 = 780, the width of the switch rows.
    int column = 0;
    const auto add_tile = [&](std::string name, std::string_view icon, std::string_view caption,
                              theme::Look look, void (settings_GUI::*action)()) -> Object& {
        Button& tile = blank_button(panel, std::move(name), at({spread(column++, 5, 158), -122}, {148, 164}),
                                    look, bind(settings, action));
        picture(face_of(tile), "icon", at({0, 18}, {76, 76}), icon);
        label(face_of(tile), "caption", at({0, -44}, {120, 36}), caption, {.size = 26});
        return tile.object();
    };
    add_tile("help", "ui/icons/help", "Help", theme::info, &settings_GUI::help);
    // Tiles are returned as objects so that something can be added to one of them, here the badge.
    add_tile("rate", "ui/icons/rate", "Rate", theme::plain, &settings_GUI::rate)
        .add<badge_sign>(badge_sign::TYPE::RATE);
    add_tile("fb", "ui/icons/like", "Like", theme::plain, &settings_GUI::fb);
    add_tile("youtube", "ui/icons/channel", "Videos", theme::plain, &settings_GUI::youtube);
    add_tile("more_game", "ui/icons/more_games", "Games", theme::plain, &settings_GUI::more_game);
}

/// A dialog with a question, and under it room for one more line above the two answers.
ask_popup_v0_1& add_question(Object& root) {
    auto& ask = root.add<ask_popup_v0_1>();
    Object& panel = dialog(root, "CONFIRM", {860, 440}, theme::blue_ribbon);
    ask.panel = panel;
    ask.message_txt = label(panel, "message_txt", at({0, 74}, {760, 120}), "", {.size = 42, .wraps = true});

    constexpr Vec2 size{320, 100};
    // The answers stand 172 to each side and are 320 wide, so each ends 172 - 160 = 12 from the
    // middle, with 24 between them. Escape counts as NOT NOW.
    button(panel, "close", at({-172, -134}, size), "NOT NOW", theme::plain, bind(ask, &popup_core::close))
        .keys = {Key::Escape};
    // The button is kept because its action is still to come: unlike NOT NOW, it is bound to
    // nothing here.
    ask.accept_btn = button(panel, "accept_btn", at({172, -134}, size), "YES", theme::go);
    return ask;
}

}  // namespace

void build_settings(Object& root) {
    auto& settings = root.add<settings_GUI>();
    Object& panel = dialog(root, "SETTINGS", {860, 550}, theme::blue_ribbon);
    settings.panel = panel;
    escape_button(panel, "close", bind(settings, &popup_core::close));
    add_switches(panel, settings);
    add_links(panel, settings);
    label(panel, "version", at({0, -228}, {780, 32}),
          Application::product_name() + " " + Application::version(), {.size = 22, .color = theme::muted});
}

void build_social_question(Object& root) {
    ask_popup_v0_1& ask = add_question(root);
    // The dialog's title is kept only for this question. The price question fills price_txt
    // instead and leaves title_txt and reward_txt alone, so code that serves both must not count
    // on all three being set.
    ask.title_txt = title_of(*ask.panel);
    ask.title_txt->object().set_name("title_txt");
    ask.reward_txt = label(*ask.panel, "reward_txt", at({0, -28}, {760, 52}), "", {.color = theme::gold});
}

void build_price_question(Object& root) {
    // The picture sits on the root itself, with the dialog as its child. Cover keeps its
    // proportions and lets what is left over run past the edges.
    root.add<Image>().fit = Image::Fit::cover;  // The caller brings the picture.
    ask_popup_v0_1& ask = add_question(root);
    ask.price_txt =
        counter(*ask.panel, "price", at({0, -28}, {300, 68}), theme::coin_icon, "icon", "price_txt").amount;
}

void build_unlock_share(Object& root) {
    auto& popup = root.add<social_share_GUI>();
    Object& panel = dialog(root, "UNLOCKED!", {1200, 610});
    popup.panel = panel;
    // The cross and the OK button below do the same thing, one on Escape and the other on Return,
    // but only the cross is kept in a field.
    popup.close_btn = escape_button(panel, "close_btn", bind(popup, &popup_core::close)).object();

    Object& window = showcase(panel, at({-244, -20}, {650, 500}));
    picture(window, "confetti", inset(10), "ui/pictures/confetti");
    // A map card at the size that the popup gives it is higher than the window. Any smaller, and the score
    // line of its copy, which closes the popup, would be less than a finger high.
    popup.content_container = window.add_child("content_container", at({0, 20}, {}));
    popup.content_container->set_scale(0.84f);

    // The middle of the right-hand column. Its texts are 460 wide and begin at 334 - 230 = 104,
    // while the window ends at -244 + 325 = 81, so they stay 23 apart.
    constexpr float x = 334;
    picture(panel, "trophy", at({x, 170}, {110, 110}), "ui/icons/trophy");
    popup.message_txt =
        label(panel, "message_txt", at({x, 46}, {460, 130}), "", {.size = 44, .color = theme::gold});
    popup.share_btn =
        button(panel, "share_btn", at({x, -104}, {380, 96}), "ui/icons/share", "SHARE", theme::info);
    button(panel, "close", at({x, -216}, {380, 104}), "OK", theme::go, bind(popup, &popup_core::close))
        .keys = {Key::Return};

    popup.shareScreenShot = root.add<ShareScreenshot>();
    Object& note = label(panel, "saved_note", at({x, -36}, {460, 34}), "Picture saved beside your saved game",
                         {.size = 24, .color = theme::green})
                       .object();
    // The note starts hidden, because nothing has been saved yet. ShareScreenshot gets a reference
    // to it so that it can be shown later.
    note.set_active(false);
    popup.shareScreenShot->saved_note = note;
}
