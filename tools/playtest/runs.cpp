/*
 * Starts a run without going through the menus and reads a run's state back as plain values.
 * `begin_run` stores the choices first, because the level name it loads comes from them, then runs
 * frames until the manager reports the start. `current_run` takes a fresh snapshot at each call.
 */
#include "playtest/runs.h"

#include "core/ghost/ghost.h"
#include "core/progress/game_data.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "core/vehicle/car_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "playtest/playtest.h"

namespace {

void store_choices(const RunSetup& setup) {
    GameManager::set_selected_level(setup.map);
    vehicle_selector::set_selected_vehicle(setup.vehicle);
    if (setup.stars) GameManager::set_level_stars(setup.map, *setup.stars);
    if (!setup.upgrades) return;
    // Levels pair with `game_data::upgrades` by position, so that list must not be longer than the
    // four levels in the setup.
    for (std::size_t i = 0; i < game_data::upgrades.size(); ++i) {
        game_data::set_upgrade_level(game_data::upgrades[i], setup.vehicle, (*setup.upgrades)[i]);
    }
}

/// Those on the host canvas would outlive the scene and cover the pedals.
void hide_popups() {
    for (UiLayer* layer : UiLayer::in_order()) {
        if (layer->level == UiLayer::popup && !layer->object().get<Canvas>())
            layer->object().set_active(false);
    }
}

void move_start_to(float x) {
    const RayHit ground = Physics::raycast({x, GameManager::HIGH_OF_SPAWN}, {0, -1}, 1000);
    Scenes::find_by_name("StartPosition")->set_position(ground.point + Vec2{0, 0.3f});
}

}  // namespace

std::optional<RunState> current_run() {
    const GameManager* manager = GameManager::Instance.get();
    const CarController* car = CarController::Instance.get();
    if (!manager || !car) return {};

    RunState run{
        .position = car->object().position(),
        .velocity = car->body->velocity(),
        .angle = signed_angle(car->object().angle()),
        .spin = car->body->angular_velocity(),
        .fuel = manager->TotalFuel,
        .grounded = car->isGrounded,
        .ended = manager->is_end_game(),
        .won = manager->Finished,
        .flags = {manager->finish_point_1_star->position().x, manager->finish_point_2_star->position().x,
                  manager->finish_point_3_star->position().x}};
    // Only the first ghost is reported, by its first target; without ghosts the field stays empty.
    if (!Ghost::ghosts.empty()) run.ghost = Ghost::ghosts.front()->targets.front()->position();
    return run;
}

void begin_run(Playtest& game, const RunSetup& setup) {
    if (game.scene().empty()) game.wait(0.1);  // The first scene brings the objects that all others need.
    store_choices(setup);
    hide_popups();
    Time::set_scale(1);
    Scenes::load(GameManager::selected_level_name());
    // The loaded scene needs this frame before its "StartPosition" can be looked up. The move then
    // comes ahead of the wait for the start. A `start_x` of 0 keeps the map's own place.
    game.frame();
    if (setup.start_x != 0) move_start_to(setup.start_x);
    if (!game.wait_until([] { return current_run() && GameManager::Instance->Started; })) {
        throw std::runtime_error("The run did not start");
    }
}
