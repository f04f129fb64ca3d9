/*
 * Plays the stages of a run by tapping interface objects or moving the vehicle, then runs frames
 * until the game's own state shows the result. `win_run`, `crash_at` and `place_vehicle`
 * dereference the current run or vehicle, so a run must be live before they are called.
 */
#include "playtest/run_steps.h"

#include <stdexcept>

#include "engine/physics/physics.h"

namespace {

void await(Playtest& game, const std::string& what, const std::function<bool()>& condition) {
    if (!game.wait_until(condition)) throw std::runtime_error("waited in vain for " + what);
}

void tap_when_ready(Playtest& game, const std::string& name) {
    game.wait_for(name);
    game.tap(name);
}

void tap_into_new_run(Playtest& game, const std::string& button) {
    const Ref<GameManager> earlier = GameManager::Instance;
    tap_when_ready(game, button);
    // `earlier` has to become null first: on a retry the old run has already started and would
    // otherwise end the wait at once.
    await(game, "a run", [&] { return !earlier && GameManager::Instance && the_run().Started; });
}

}  // namespace

void skip_first_launch(Playtest& game) {
    for (const char* key : {"PolicyAccepted", "tutorial show", "is_first_bonus aa"}) game.set(key, 1);
}

void start_run(Playtest& game) {
    skip_first_launch(game);
    tap_when_ready(game, "item_garage");
    tap_into_new_run(game, "StartGame");
}

void retry_run(Playtest& game) {
    tap_when_ready(game, "pause");
    tap_into_new_run(game, "Retry");
}

void place_vehicle(float x, float height, float angle) {
    const Object& chassis = the_car().object();
    const Vec2 from = chassis.position();
    const Vec2 to{x, Physics::raycast({x, GameManager::HIGH_OF_SPAWN}, {0, -1}, 1000).point.y + height};
    const float turn = angle - chassis.angle();
    // All bodies under the root move as one rigid piece, each turned about the chassis's old
    // position, so their relative layout holds. If the chassis goes from 10 to 180 degrees, `turn`
    // is 170 and a part at 30 ends at 200. `from` and `turn` are taken beforehand because the loop
    // moves the chassis too.
    for (Body* part : the_car().object().root().find_all_below<Body>()) {
        Object& object = part->object();
        object.set_position(to + (object.position() - from).rotated(turn));
        object.set_angle(object.angle() + turn);
        part->set_velocity({});
        part->set_angular_velocity(0);
    }
}

void win_run(Playtest& game) {
    place_vehicle(the_run().target_distance() + 0.2f);
    await(game, "the win", [] { return the_run().Finished; });
}

void crash_at(Playtest& game, float x) {
    place_vehicle(x, 3, 180);
    await(game, "the crash", [] { return the_run().is_dead_finish_work; });
}

void collect_chest(Playtest& game) {
    tap_when_ready(game, "open_chest_btn");
    tap_when_ready(game, "ok_btn");
    game.wait_for("garage_button");
}

void leave_results(Playtest& game) {
    tap_when_ready(game, "garage_button");
    await(game, "the home scene", [&] { return game.scene() == "Home"; });
}
