/*
 * Plays the real maps in a test game to see that they can be driven: the ground has no gaps, the
 * first stars are within reach, the wall behind the start holds and bridges bear a vehicle. Most
 * checks start a run, press pedals or place the vehicle, let time pass and then read current_run()
 * or probe the ground with a ray. The last test builds a level without a run, to look at its
 * camera alone.
 */
#include <gtest/gtest.h>

#include "content/catalog.h"
#include "content/world/map_design.h"
#include "content/world/parts.h"
#include "content/world/track.h"
#include "content/world/vehicle_design.h"
#include "core/game_controller.h"
#include "core/progress/game_data.h"
#include "core/run/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "playtest/pilot.h"
#include "playtest/run_steps.h"
#include "support/empty_stage.h"
#include "support/test_game.h"

namespace {

// Looks straight down from the spawning height. Where there is no ground within 1000 the hit is
// false.
RayHit ground_under(float x) { return Physics::raycast({x, GameManager::HIGH_OF_SPAWN}, {0, -1}, 1000); }

/// Returns whether some of it is a bridge.
bool expect_unbroken_ground(float end) {
    bool has_bridge = false;
    float previous = 0;
    for (float x = 0; x <= end; x += 0.5f) {
        const RayHit hit = ground_under(x);
        // A distance of 0 means that the ray began inside the ground. The limit of 0.9 for each
        // step of 0.5 allows slopes up to about 61 degrees, and as previous starts at 0, the
        // ground at x = 0 has to be near that height too.
        if (!hit || hit.distance == 0 || std::abs(hit.point.y - previous) > 0.9f) {
            ADD_FAILURE() << "a hole or a cliff at x = " << x;
            break;
        }
        has_bridge |= hit.collider->object().tag() == "rope2D";
        previous = hit.point.y;
    }
    return has_bridge;
}

TEST(Level, EveryMapHasUnbrokenGroundAndCanBeDriven) {
    TestGame game;
    int maps_with_bridges = 0;
    for (int map = 0; map < game_data::map_count; ++map) {
        SCOPED_TRACE(catalog().maps[map].id);
        // The remainder spreads the vehicles over the maps and starts again at the first when they
        // run out.
        begin_run(game, {.map = map, .vehicle = map % game_data::vehicle_count});
        maps_with_bridges += expect_unbroken_ground(current_run()->flags.back() + TrackPlan::run_out) ? 1 : 0;
        Pilot(game).drive(20, [](const RunState& run) { return run.position.x > 100; });
        EXPECT_GT(current_run()->position.x, 100);
        EXPECT_EQ(game.errors(), Texts{});
    }
    EXPECT_GE(maps_with_bridges, 5);
}

TEST(Level, TheGasAloneEarnsTheFirstStar) {
    TestGame game;
    begin_run(game, {});
    game.press("Gas");
    game.wait_until([] { return current_run()->ended; }, 60);
    EXPECT_EQ(game.pref("level_stars0"), 1);
}

TEST(Level, TheGasAloneInTheFirstVehiclePaysAirTimeBeforeTheSecondStar) {
    TestGame game;
    begin_run(game, {.stars = 1});
    game.press("Gas");
    const auto has_flown = [] { return game_controller::Instance->last_time_wing_level_1 > 0; };
    // Waiting also ends with the run, so a run without a flight fails at once and can say where it
    // ended.
    game.wait_until([&] { return has_flown() || current_run()->ended; }, 60);
    EXPECT_TRUE(has_flown()) << "the run ended at x = " << current_run()->position.x;
}

TEST(Level, TheWallStopsAVehicleInReverseWithGroundStillFillingTheWidestScreen) {
    TestGame game({.width = 2400, .height = 1080});
    begin_run(game, {.vehicle = 9, .upgrades = all_upgrades_at(19), .start_x = 10});
    game.press("Brake");
    game.wait(8);
    // Beyond -2 it has really backed away from its start at 10, and short of -8 something has
    // stopped it.
    EXPECT_LT(current_run()->position.x, -2);
    EXPECT_GT(current_run()->position.x, -8);
    EXPECT_TRUE(ground_under(Camera::main()->view().min.x));
}

TEST(Level, ABridgeSagsUnderAVehicleAndHoldsOneThatFallsOnIt) {
    constexpr int canyon = 3, hauler = 7;
    TestGame game;
    const Track::Gorge gorge = Track(catalog().maps[canyon].design->track).gorges.at(0);
    const float middle = (gorge.near_edge.x + gorge.far_edge.x) / 2;
    // Starting 4 before the edge keeps the vehicle off the bridge while its unloaded height is
    // measured.
    begin_run(game, {.map = canyon, .vehicle = hauler, .stars = 2, .start_x = gorge.near_edge.x - 4});
    game.wait(4);
    const float unloaded = ground_under(middle).point.y;

    place_vehicle(middle, 25);
    game.wait(6);
    // Measured under the vehicle, which need not have come to rest in the middle. The bridge has
    // to give by more than 0.3 but less than 2.
    const float loaded = ground_under(current_run()->position.x).point.y;
    EXPECT_FALSE(current_run()->ended);
    EXPECT_GT(current_run()->position.y, loaded);
    EXPECT_LT(loaded, unloaded - 0.3f);
    EXPECT_GT(loaded, unloaded - 2);
}

TEST(Level, SeesAsFarAsTheVehicleThatItIsBuiltFor) {
    const auto zoom_out = [](const VehicleEntry& vehicle) { return vehicle.design->zoom_out; };
    const VehicleEntry& widest = *std::ranges::max_element(catalog().vehicles, {}, zoom_out);
    // If the widest view belonged to the first vehicle, a builder that used the saved vehicle
    // instead of the one it was given would pass unnoticed.
    ASSERT_GT(zoom_out(widest), zoom_out(catalog().vehicles.front())) << "the one in the save";

    EmptyStage stage;
    const Object& level =
        instantiate({"level", [&](Object& scene) { build_level(scene, catalog().maps.front(), widest); }},
                    Scenes::root(), [](Object& made) { made.set_active(false); });
    EXPECT_EQ(level.find_child("Camera")->require<Camera>().min_view, Camera().min_view * zoom_out(widest));
}

}  // namespace
