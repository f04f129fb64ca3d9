/*
 * Plays single runs and boils them down to how they ended, how far they got and their longest
 * jump. The pilot and gas-only trials call watch as the run goes on, so the outcome follows it to
 * its end. The hollow trials first read the dips from the map's design, then start a run at the
 * bottom of each.
 */
#include "balancing/trials.h"

#include <fmt/core.h>

#include "content/catalog.h"
#include "content/world/map_design.h"
#include "content/world/track.h"
#include "core/run/game_manager.h"
#include "core/vehicle/ground_contact.h"
#include "engine/scene/game_time.h"
#include "playtest/pilot.h"
#include "playtest/playtest.h"

namespace {

constexpr double longest_run = 900;

/// Call it after every frame of a run. True once the run has ended.
bool watch(Outcome& outcome) {
    const RunState run = current_run().value();
    outcome.distance = run.position.x;
    outcome.seconds = static_cast<float>(Time::since_scene_load());
    outcome.longest_jump = std::max(outcome.longest_jump, ground_trigger_v1::Instance->HangTime());
    // Fuel left over in a run that is not won tells a crash from an empty tank.
    if (!run.won) outcome.end = run.fuel > 0 ? Outcome::End::crashed : Outcome::End::out_of_fuel;
    if (run.won) outcome.end = Outcome::End::won;
    return run.ended;
}

struct Hollow {
    float bottom_x, rim_x;
};

std::vector<Hollow> find_hollows(const TrackPlan& plan) {
    constexpr float least_depth = 2;
    const Track track(plan);
    std::vector<Hollow> hollows;
    Vec2 bottom, previous;
    for (Vec2 point : track.points) {
        if (point.x < 0 || point.x > plan.flags.back()) continue;
        if (track.has_gorge_within(point.x, 3)) {
            bottom = previous = track.point_at(point.x + 3);
            bottom.y = GameManager::HIGH_OF_SPAWN;
            continue;
        }
        // A climb is judged where the track stops rising. For heights 5, 1, 2, 4, 3 the bottom is
        // 1 and the rim 4, and a depth of 3 is more than 2, so it counts.
        if (point.y <= previous.y) {
            if (previous.y - bottom.y > least_depth) hollows.push_back({bottom.x, previous.x});
            bottom = point;
        }
        previous = point;
    }
    return hollows;
}

}  // namespace

std::string Outcome::summary() const {
    if (is_win()) return fmt::format("{:.0f}s", seconds);
    return fmt::format("{:.0f}{}", distance, end == End::crashed ? 'c' : 'f');
}

Outcome pilot_to_the_end(Playtest& game) {
    Outcome outcome;
    Pilot(game).drive(longest_run, [&](const RunState&) { return watch(outcome); });
    // Reads the state once more, so that the outcome matches where the drive stopped.
    watch(outcome);
    return outcome;
}

Outcome try_pilot(const RunSetup& setup) {
    Playtest game;
    begin_run(game, setup);
    return pilot_to_the_end(game);
}

Outcome try_gas_only(const RunSetup& setup) {
    Playtest game;
    begin_run(game, setup);
    game.wait_for("Gas");
    game.press("Gas");
    Outcome outcome;
    game.wait_until([&] { return watch(outcome); }, longest_run);
    return outcome;
}

Hollows try_hollows(const RunSetup& setup) {
    Playtest game;
    Hollows result;
    for (const Hollow& hollow : find_hollows(catalog().maps.at(setup.map).design->track)) {
        RunSetup from_hollow = setup;
        from_hollow.start_x = hollow.bottom_x;
        begin_run(game, from_hollow);
        // Winning counts as out, since the rim may lie beyond the flag.
        const auto is_out = [&](const RunState& run) { return run.won || run.position.x > hollow.rim_x; };
        Pilot(game).drive(40, is_out);
        ++result.count;
        // The traps are raised just for a hollow not left, and the first of them gives the
        // position.
        if (!is_out(current_run().value()) && result.traps++ == 0) result.first_trap_x = hollow.bottom_x;
    }
    return result;
}
