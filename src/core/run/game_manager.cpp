/*
 * Drives one run from the creation of the level scene to the moment it is won or lost. on_create
 * prepares the HUD and run data, and run then places the vehicle, waits for it to exist, starts
 * the goal and pickup work and burns fuel tick by tick. Meanwhile on_frame updates distance, speed
 * and warnings and tests for the target flag. The two sides share TotalFuel, player, Started and
 * Finished, and both leave the endings to GameOver and DeadFuel. StartPoint, loaded by run,
 * creates the selected vehicle.
 */
#include "core/run/game_manager.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/progress/game_data.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_over_gui.h"
#include "core/run/game_play_controller.h"
#include "core/run/goals.h"
#include "core/run/play_gui.h"
#include "core/vehicle/car_controller.h"
#include "engine/scene/game_time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/debug/cheat_controller.h"
#include "frontend/debug/debug_tools.h"
#include "frontend/effects/effect_earning.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/popup/share_gui.h"
#include "frontend/util/helper.h"

namespace {

constexpr std::string_view selected_level_key = "SelectedLevel", first_win_key = "is_fist_time_win WIN",
                           finished_runs_key = "count_play_finish PLAY";

constexpr int max_stars = 3;
constexpr float full_tank = 100, low_tank = 40;
// Seconds that must pass between two notices of a full tank.
constexpr double full_notice_gap = 5;
constexpr double goal_counter_delay = 10;

std::string stars_key(int level) { return "level_stars" + std::to_string(level); }

// Fills the pools of flying reward pieces while the scene is being created, ahead of their use.
void cache_reward_pieces() {
    using enum effect_earning::TYPE;
    auto& pools = effect_earning_controller::init_or_refresh();
    for (const auto& [type, amount] : {std::pair{COIN, 15}, {EXP, 5}, {FUEL, 3}}) {
        pools.CacheItems(type, amount, effect_earning::path_of(type));
    }
}

}  // namespace

int GameManager::selected_level() {
    const int level = Prefs::get_int(selected_level_key);
    return level >= 0 && level < game_data::map_count ? level : 0;
}

void GameManager::set_selected_level(int level) { Prefs::set_int(selected_level_key, level); }

std::string GameManager::selected_level_name() { return "Level" + std::to_string(selected_level()); }

int GameManager::get_level_stars(int level) {
    return std::clamp(Prefs::get_int(stars_key(level)), 0, max_stars);
}

// Stores the number as given; get_level_stars limits it to 0 to 3 on reading.
void GameManager::set_level_stars(int level, int stars) { Prefs::set_int(stars_key(level), stars); }

bool GameManager::is_fist_time_win() { return Prefs::get_int(first_win_key) == 1; }

void GameManager::set_is_fist_time_win(bool has_won) { Prefs::set_int(first_win_key, has_won ? 1 : 0); }

int GameManager::count_play_finish() { return std::max(Prefs::get_int(finished_runs_key), 0); }

void GameManager::set_count_play_finish(int count) { Prefs::set_int(finished_runs_key, count); }

int GameManager::stars_by_distance() const {
    return flags_passed(player_x(), *finish_point_1_star, *finish_point_2_star, *finish_point_3_star);
}

// With 1 star stored, this is the x of the second flag. It needs stars_key_, which on_create sets,
// and moves on as soon as more stars are stored.
float GameManager::target_distance() const {
    return flag_x_after(Prefs::get_int(stars_key_), *finish_point_1_star, *finish_point_2_star,
                        *finish_point_3_star);
}

void GameManager::on_create() {
    Instance = *this;
    scene_name_ = Scenes::active_name();
    // Built once here, so a later change of the selected level does not affect this run's target.
    stars_key_ = stars_key(selected_level());
    init_play();
    Prefs::set_int("ShownGrats" + scene_name_, 1);
    cache_reward_pieces();
    Analytics::Log(scene_name_ + "_start");
}

void GameManager::init_play() {
    play_GUI& hud = play_GUI::load();
    DistanceTXT = hud.distance_txt;
    gauge_speed = hud.gauge_speed;
    gauge_fuel = hud.gauge_fuel;
    // They still show the end of the last run.
    DistanceTXT->set_text("0m");
    gauge_speed->set_needle(0);
    gauge_fuel->set_needle(TotalFuel / full_tank);

    // The third flag marks the full length of the level, whatever the current target is.
    game_play_controller::reset_data(finish_point_3_star->position().x);
    dev_screen_log::load();
    if (game_over_GUI::Instance) destroy(game_over_GUI::Instance->object());
    hud.init();
}

void GameManager::init_start_point() {
    resources_controller_v1::load_prefab_CLONE("racing/StartPoint", *helper::GUI().parent(), true);
}

// Hides the flags already earned; the third one stays even with 3 stars. The references remain in
// use, as stars_by_distance still reads the positions of all three.
void GameManager::init_finish_flag() {
    const int stars = get_level_stars(selected_level());
    if (stars >= 1) finish_point_1_star->set_active(false);
    if (stars >= 2) finish_point_2_star->set_active(false);
}

Routine GameManager::run() {
    IsMoveCarCenter = false;
    // The prefab's StartPoint creates the vehicle in its on_start, which is why the search for
    // "Car" comes only after the end of the frame.
    init_start_point();
    init_finish_flag();
    time_start = Time::now();
    Time::set_frame_rate_target(60);
    SoundManager::Instance->mainMusic->stop();
    SoundManager::Instance->play_level_music();
    co_await end_of_frame();

    player = Scenes::find_by_tag("Car");
    // Set after player, since on_frame takes it as the sign that distances can be measured.
    Started = true;
    Finished = false;
    play_GUI::Instance->repeat_held_pedals();
    game_over_GUI::warm_pictures();
    // Runs as a routine of its own, so its ten-second wait does not delay the fuel ticks.
    start(set_goal());
    init_spawn();
    // Only a win ends this loop. After a death the ticks go on, and DeadFuel turns away the
    // repeated calls. With the default values a full tank lasts 286 ticks of 0.22 seconds, about
    // 63 seconds.
    while (!Finished) {
        co_await game_seconds(FuelTime);
        burn_fuel();
    }
}

Routine GameManager::set_goal() {
    Object& host = share_GUI::Instance->object();
    goal_effect = resources_controller_v1::load_prefab_CLONE("effect/goals_effect", host, true);
    // Announces the next star: 1 earned shows 2, and 3 earned stays at 3.
    goal_effect->require<goals_obj>().stars = std::min(get_level_stars(selected_level()) + 1, max_stars);
    co_await game_seconds(goal_counter_delay);

    // The counter is cached and outlives a run, so each reference must be replaced with this
    // scene's objects.
    auto& counter = share_GUI::load_cached("effect/goals_remaining_effect").require<goal_remaining_obj>();
    counter.player = player;
    counter.finish_point_1_star = finish_point_1_star;
    counter.finish_point_2_star = finish_point_2_star;
    counter.finish_point_3_star = finish_point_3_star;
    counter.refresh();  // Or this frame would show the last run's figures.
}

void GameManager::burn_fuel() {
    if (!CheatController::InfiniteFuel()) TotalFuel -= FuelVal;
    gauge_fuel->set_needle(TotalFuel / full_tank);
    if (TotalFuel > 0) return;
    // Must be set before the call, because DeadFuel returns at once without it.
    fuelFinished = true;
    StartFuelFinish();
}

// Pours the fuel in over several slices. At 60, fuel_need gives 50, so each of 30 slices adds
// about 1.67 and the tank is full after about 24, burning aside. The needle follows at the next
// tick of burn_fuel.
Routine GameManager::set_fuel_with_effect(float value) {
    for (int slice = 0; slice < step; ++slice) {
        co_await game_seconds(time_beat());
        TotalFuel += value / static_cast<float>(step);
        // The remaining slices still run after the tank is full, so fuel burnt meanwhile is topped
        // up again.
        if (TotalFuel <= full_tank) continue;
        TotalFuel = full_tank;
        // Several slices can hit the limit in one refuel, and the gap keeps that to one notice.
        // The time is static, so it also holds between runs.
        if (Time::now() - last_time_full > full_notice_gap) {
            last_time_full = Time::now();
            play_GUI::Instance->effect_fuel_work(false);
        }
    }
}

void GameManager::on_frame() {
    if (Started && player) {
        show_distance();
        check_finish_beat();
    }
    show_effect_low_fuel_beat();
    speed_calculate_beat();
    spawn_beat();
    // In the editor this replaces the text that show_distance has just set, adding the average
    // speed.
    if (helper::is_editor() && player) {
        DistanceTXT->set_text(fmt::format("{0}m\n{1:.1f}m/s", whole_metres(), metre_per_second));
    }
}

// Rounds down, so the HUD shows 12m at 12.7 and turns to 13m only at 13.
int GameManager::whole_metres() const { return round_to_int(std::floor(player_x())); }

void GameManager::show_distance() {
    DistanceTXT->set_text(fmt::format("{0}m", whole_metres()));
    // Once an ending has settled the distance, the text may still change but the recorded figure
    // stays.
    if (!is_distance_final_) game_play_controller::distance = round_to_int(player_x());
}

void GameManager::check_finish_beat() {
    if (is_end_game() || player_x() < target_distance()) return;
    // Set before GameOver, so the next frame's check stops at is_end_game and the win is handled
    // once.
    Finished = true;
    GameOver();
}

void GameManager::show_effect_low_fuel_beat() {
    // Warns only below 40, and the mark then spaces the warnings more than five seconds apart by
    // default.
    if (is_end_game() || TotalFuel >= low_tank) return;
    if (Time::now() - time_low_fuel_mark <= time_warning_low_fuel_beat) return;
    time_low_fuel_mark = Time::now();
    play_GUI::Instance->effect_fuel_work(true);
}

void GameManager::speed_calculate_beat() {
    if (!player) return;
    const auto elapsed = static_cast<float>(Time::now() - time_start);
    // The average counts from x = 0, not from where the vehicle started. The check avoids dividing
    // by zero on the first frame.
    if (elapsed > 0) metre_per_second = player_x() / elapsed;
    // The needle shows engine revs, not the speed computed above.
    if (CarController::Instance) gauge_speed->set_needle(CarController::Instance->RPM_percent());
}

// Takes the position before on_start copies it to the vehicle. If the scene has no
// "StartPosition", the object stays where it is.
void StartPoint::on_create() {
    if (const Object* start = Scenes::find_by_name("StartPosition")) object().set_position(start->position());
}

void StartPoint::on_start() {
    // The garage index is used directly, so the order of cars must match. An index past the end
    // throws std::out_of_range.
    const Template& vehicle = cars.at(static_cast<std::size_t>(vehicle_selector::selected_vehicle()));
    instantiate(vehicle, Scenes::root(), [&](Object& copy) {
        copy.set_name(vehicle.name);
        copy.set_position(object().position());
        copy.set_angle(object().angle());
        copy.set_active(true);
    });
}
