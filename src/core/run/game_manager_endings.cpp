/*
 * Ends a run in one of three ways, each saving the distance, closing the recording and counting
 * the run once. GameOver handles the win, while Dead and DeadFuel are routines that wait between
 * their steps and share dead_work. The first death to pass its check sets is_dead_finish_work,
 * which, like Finished, shuts out the other endings. DeadTrigger starts Dead, and on_disable
 * clears what the run leaves on the shared canvas.
 */
#include "core/economy/shop_gui.h"
#include "core/game_controller.h"
#include "core/ghost/ghost.h"
#include "core/run/game_manager.h"
#include "core/run/game_over_gui.h"
#include "core/run/game_play_controller.h"
#include "core/run/goals.h"
#include "core/run/pause_gui.h"
#include "core/run/play_gui.h"
#include "core/vehicle/car_controller.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/debug/debug_tools.h"
#include "frontend/effects/effect_fade_v1.h"
#include "frontend/popup/share_gui.h"

namespace {

// An overlay that was never loaded is a null reference and is skipped.
template <class T>
void hide(const Ref<T>& overlay) {
    if (overlay) overlay->object().set_active(false);
}

void count_finished_run() {
    GameManager::set_count_play_finish(saturating_add(GameManager::count_play_finish(), 1));
}

}  // namespace

void GameManager::GameOver() {
    // Counted before the stored stars change.
    const int stars = stars_by_distance();
    settle_distance();
    stop_car();
    // First, so that the ghost is packed and written while the results are made ready.
    finish_recording();
    game_controller::instance()->game_over_success(player_x(), stars);
    // Overwrites the stored count without comparing, so it relies on check_finish_beat having
    // waited for the target flag.
    set_level_stars(selected_level(), stars);
    if (!is_fist_time_win()) set_is_fist_time_win(true);
    count_finished_run();
    start(moveCenterCameraForScreenshot(true));
}

Routine GameManager::Dead() {
    Log::info("DEAD");
    // isDead is read only here, so losing contact with the ground later does not call off the
    // ending.
    if (!isDead || is_end_game()) co_return;
    // Set before the first wait, so another contact or an empty tank in that time cannot begin a
    // second ending.
    is_dead_finish_work = true;
    SoundManager::Instance->play_crash_music();
    co_await real_seconds(0.5);

    dead_work();
    crash_car_effect();
    co_await real_seconds(1.5);

    // Until now the wreck could still move, as this ending does not call stop_car.
    CarController::Instance->Freeze();
    game_controller::instance()->game_over_failed("driver down", player_x(), stars_by_distance());
    for (const Ref<Ghost>& ghost : Ghost::ghosts) ghost->StopReplay();
    co_await real_seconds(effect_fade_v1::time_duration + 1);

    start(moveCenterCameraForScreenshot(false));
}

// Unlike a crash, the vehicle is stopped at once, and the results follow half a second later
// without a camera move.
Routine GameManager::DeadFuel() {
    if (!fuelFinished || is_end_game()) co_return;
    is_dead_finish_work = true;
    stop_car();
    CarController::Instance->Freeze();
    co_await real_seconds(0.5);

    dead_work();
    game_controller::instance()->game_over_failed("out of fuel", player_x(), stars_by_distance());
}

// Stops input handling, physics and engine sound together. A static body is no longer moved by
// forces or gravity.
void GameManager::stop_car() {
    CarController& car = *CarController::Instance;
    car.set_enabled(false);
    car.body->set_type(Body::Type::Static);
    car.object().require<AudioSource>().set_enabled(false);
}

void GameManager::crash_car_effect() { CarController::Instance->CrashCar(); }

void GameManager::dead_work() {
    settle_distance();
    finish_recording();
    count_finished_run();
}

/// A wreck may roll on, but the results must show and pay the distance that was saved.
void GameManager::settle_distance() {
    game_play_controller::save_best_distance();
    // From here on show_distance leaves the recorded distance alone.
    is_distance_final_ = true;
}

Routine GameManager::moveCenterCameraForScreenshot(bool isWin) {
    // Set before the wait, so the camera stops following at once and is centred later.
    IsMoveCarCenter = true;
    const Ref<Object> vehicle = CarController::Instance->object();
    co_await game_seconds(isWin ? 3 : 1.5);

    Object& camera = Camera::main()->object();
    // Only x changes; the camera keeps its height.
    camera.set_position({vehicle->position().x, camera.position().y});
}

void GameManager::on_disable() {
    clear_play_game();
    // set_goal attached this to the share canvas, so it would not go away with the scene.
    if (goal_effect) destroy(*goal_effect);
}

// The HUD, log and goal counter are only hidden, for reuse, while the results and money counters
// are destroyed. Each is checked first, since a run can close before they exist.
void GameManager::clear_play_game() {
    hide(play_GUI::Instance);
    if (pause_GUI::Instance) pause_GUI::Instance->close();
    hide(dev_screen_log::Instance);
    if (game_over_GUI::Instance) destroy(game_over_GUI::Instance->object());
    if (share_GUI::Instance) {
        if (auto* counters = share_GUI::Instance->object().get<shop_GUI>()) destroy(*counters);
    }
    hide(goal_remaining_obj::Instance);
}

void DeadTrigger::on_trigger_begin(Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag != "Ground" && tag != "rope2D") return;
    // Must come before StartDead, which does nothing while the flag is false.
    manager->isDead = true;
    manager->StartDead();
}

void DeadTrigger::on_trigger_end(Collider& other) {
    if (other.object().tag() == "Ground") manager->isDead = false;
}
