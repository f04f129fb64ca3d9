/*
 * Drives the game by taps and fails the trial as soon as the game logs an error. The constructor
 * puts step in as the frame function, so waiting and tapping go through its checks. Navigation
 * looks at what can be tapped now rather than remembering a route, and can therefore start from
 * any page or dialog. The two free functions at the end write the progress and choices that a
 * trial starts from.
 */
#include "endurance/watched_game.h"

#include <fmt/format.h>

#include "content/catalog.h"
#include "core/progress/garage_selector_gui.h"
#include "endurance/require.h"
#include "engine/audio/mixer.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/ui/controls.h"
#include "playtest/run_steps.h"

namespace {

/// What a player who wants the map page would tap, best first.
constexpr std::array ways_home{"close_ad",       "item_map",
                               "ok_btn",         "get_bonus",
                               "close_btn",      "Close",
                               "close",          "garage_button",
                               "open_chest_btn", "Exit",
                               "pause",          "show_step_2",
                               "show_step_3",    "close_and_start_game",
                               "back_btn"};

std::vector<std::string> reachable_buttons() {
    std::vector<std::string> paths;
    for (const Object* object : visible_ui_objects()) {
        if (object->get<Button>() && Playtest::can_tap(*object)) paths.push_back(object->path());
    }
    return paths;
}

}  // namespace

WatchedGame::WatchedGame(const PlaytestOptions& options) : Playtest(options) {
    // The lambda keeps this, so the game must stay at one address while run_frame holds it. At 50
    // fps each call steps 0.02 seconds.
    run_frame = [this, seconds = 1.0 / options.fps] { step(seconds); };
}

void WatchedGame::step(double seconds) {
    HttpRequest::finish_all();
    // Otherwise the music is fed by the other thread's pace, and a round may end with a second more of it.
    engine().finish_decoding();
    engine().step(seconds);
    if (sound_) sound_->render(round_to_int(Time::real_delta() * SoundDevice::memory_rate));

    using enum Journal::Topic;
    // What these topics return is dropped; only errors end the trial, with the first one as its
    // message.
    for (const Journal::Topic topic : {analytics, sounds, urls, log}) events(topic);
    for (const std::string& error : events(errors)) require(false, "The game logged: " + error);
}

void WatchedGame::open_sound() {
    std::unique_ptr<SoundDevice> device = SoundDevice::open(SoundDevice::Kind::memory);
    require(device != nullptr, "There is no sound device in memory");
    // Taken before the move, since the mixer owns the device afterwards. The pointer is good only
    // while the mixer keeps that device.
    sound_ = device.get();
    Mixer::set_device(std::move(device));
}

void WatchedGame::draw() { Screen::capture(); }

// Finding the page is not enough, as a dialog may cover it: the garage tab and at least one map
// button must also take a tap.
bool WatchedGame::is_on_map_page() const {
    const Object* page = find("MAP");
    if (!page || !can_tap("item_garage")) return false;
    return std::ranges::any_of(page->find_all_below<Button>(), [](const Button* button) {
        return button->object().name().starts_with("map_") && can_tap(button->object());
    });
}

void WatchedGame::go_to_map_page() {
    constexpr int max_attempts = 100;
    for (int attempt = 0; attempt < max_attempts; ++attempt) {
        // Waiting comes before looking, so that the previous tap can take effect. All 100 attempts
        // together wait 40 seconds.
        wait(0.4);
        if (is_on_map_page()) return;
        // The tabs may show beside a dialog that they do not close.
        const auto way = std::ranges::find_if(ways_home, [&](const std::string& name) {
            return can_tap(name) && !(name == "item_map" && is_visible("MAP"));
        });
        // With nothing to tap, the attempt is spent on waiting, which lets an animation or a
        // loading page pass.
        if (way != ways_home.end()) tap(*way);
    }
    require(false, fmt::format("No taps lead from {} to the map page. Within reach: {}", scene(),
                               fmt::join(reachable_buttons(), ", ")));
}

void WatchedGame::choose(const std::string& name) {
    wait_for(name, 20);
    tap(name);
    wait(0.6);
}

void prepare_veteran(Playtest& game, int count) {
    skip_first_launch(game);
    for (int index = 0; index < count; ++index) {
        // The count may exceed the number of vehicles: with 5 vehicles and a count of 8, only 0 to
        // 4 are marked owned, while the level keys are written for 0 to 7.
        if (index < std::ssize(catalog().vehicles)) garage_selector_GUI::mark_owned(index);
        game.set(fmt::format("BoughtLevel{}", index), 1);
        game.set(fmt::format("ShownGratsLevel{}", index), 1);
    }
}

// Writes straight to the store, which must be open, but needs no running game. With 5 vehicles,
// number 7 becomes 2, stored as 2 for the selected car and 3 for the last one shown.
void preselect(int map, int vehicle) {
    map %= static_cast<int>(catalog().maps.size());
    vehicle %= static_cast<int>(catalog().vehicles.size());
    Prefs::set_int("SelectedLevel", map);
    Prefs::set_int("last_show_index_map", map);
    Prefs::set_int("SelectedCar", vehicle);
    Prefs::set_int("last_show_index_vehicle", vehicle + 1);
}
