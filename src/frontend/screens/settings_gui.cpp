/*
 * Runs the settings popup, with its two stored switches and its links. A press on a switch goes
 * through `flip_switch`, which stores and logs the new state, and on to a show method that updates
 * the picture and the button. The links go through `invite`, which opens a question and hands it a
 * callback, so the link's action runs only from that callback.
 */
#include "frontend/screens/settings_gui.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/game_controller.h"
#include "engine/platform/application.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/popup/share_gui.h"
#include "frontend/screens/first_launch.h"
#include "frontend/social/ask_popup.h"
#include "frontend/util/badge_sign.h"

namespace {

bool read_switch(std::string_view key) {
    // Storing the default here means that `flip_switch`, which does not check for a missing key,
    // finds a value once the popup has been shown.
    if (!Prefs::has(key)) Prefs::set_float(key, 1);
    return Prefs::get_float(key) >= 1;
}

/// Returns the new state.
bool flip_switch(std::string_view key, std::string_view log_name) {
    // A stored 1 becomes 0, is logged as "False" and returns false. The log carries the new state,
    // not the old one.
    const bool was_on = Prefs::get_float(key) >= 1;
    Prefs::set_float(key, was_on ? 0 : 1);
    analytics_v3::log(log_name, was_on ? "False" : "True");
    return !was_on;
}

std::string reward_line(std::string_view plus = "+") {
    return fmt::format("{}{} reward", plus, helper::format_short_money(200));
}

}  // namespace

void btn_switch::set(bool is_on) {
    btn_on->set_active(is_on);
    btn_off->set_active(!is_on);
}

void settings_GUI::load() {
    share_GUI::load_cached("popup/settings_GUI").require<settings_GUI>().show_full();
}

void settings_GUI::show_full() {
    // The switches are read on every showing rather than at creation, so a popup that is used
    // again still matches what is stored.
    init();
    show(true);
}

void settings_GUI::LoadMusicAndSound() {
    show_music(read_switch(SoundManager::music_key));
    show_sound(read_switch(SoundManager::sound_key));
}

void settings_GUI::show_music(bool is_on) {
    musicImage->sprite = is_on ? musicOn : musicOff;
    music_switch->set(is_on);
    // The running track follows the switch at once, and also takes on the stored state whenever
    // the popup is shown.
    SoundManager::Instance->mainMusic->mute = !is_on;
}

// Changes only the picture and the button. Unlike `show_music` it touches no audio source; the
// setting itself is what `flip_switch` stored.
void settings_GUI::show_sound(bool is_on) {
    soundImage->sprite = is_on ? soundOn : soundOff;
    sound_switch->set(is_on);
}

void settings_GUI::ToggleMusic() { show_music(flip_switch(SoundManager::music_key, "music")); }

void settings_GUI::ToggleSound() { show_sound(flip_switch(SoundManager::sound_key, "sound")); }

void settings_GUI::help() { help_GUI::load(); }

void settings_GUI::more_game() {
    invite("more_game", {"explore more game", "more game", 0.02f}, "More games from Velmora productions",
           "More to explore!", reward_line(), bind(*game_controller::Instance, &game_controller::more_game));
}

void settings_GUI::rate() {
    const std::string game = Application::product_name();
    invite("rate", rate_sm, "Rate " + game, "Would you like to rate " + game + "?", reward_line("+ "), [] {
        game_controller::Instance->rate();
        // The mark is set on the first acceptance only. The badges are refreshed after it, because
        // the rating badge depends on it.
        if (rate_sm.is_reward()) return;
        rate_sm.set_is_reward(true);
        badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    });
}

void settings_GUI::fb() {
    invite("fb", {"like facebook page", "like", 0.03f}, "Like Quobble Game facebook page ",
           "Would you like to LIKE Velmora productions facebook page?", reward_line(),
           bind(*game_controller::Instance, &game_controller::like));
}

void settings_GUI::youtube() {
    invite("youtube", {"Subscribe youtube channel", "Subscribe", 0.03f},
           "Subscribe to Velmora productions Youtube channel", "Would you like to watch racing video?",
           reward_line(), bind(*game_controller::Instance, &game_controller::youtube));
}

void settings_GUI::invite(const char* log_name, const social_mark_v2& record, std::string_view title,
                          std::string_view question, std::string_view reward_text, vask_event accept) {
    // The callback runs after this method has returned, so it owns the action. It keeps `log_name`
    // as a bare pointer, so callers must pass text that outlives the popup, as string literals do.
    show_ask_popup(record, title, question, reward_text, [log_name, action = std::move(accept)] {
        action();
        analytics_v3::log(log_name, "end");
    });
    // A question that is not accepted leaves a "begin" without an "end".
    analytics_v3::log(log_name, "begin");
}

void settings_GUI::show_ask_popup(const social_mark_v2& record, std::string_view title,
                                  std::string_view question, std::string_view reward_text,
                                  vask_event accept) {
    resources_controller_v1::load_prefab_CLONE("popup/social_ask_popup", helper::GUI(), false)
        .require<ask_popup_v0_1>()
        .show_social_ask(record, title, question, reward_text, std::move(accept));
}
