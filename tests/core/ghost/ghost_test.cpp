/*
 * Checks the ghost that replays a stored record during a run, and the recorder that writes the
 * player's own. Most tests store a handmade record, start or retry a run so that it is loaded, and
 * then sample the ghost's first target over time. The ghost's clock runs slower than the game's: 6
 * s of play are 5000 ms of a record, which explains the numbers below.
 */
#include "core/ghost/ghost.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/ghost/ghost_manager.h"
#include "engine/scene/game_time.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

const std::string record_name = "Level0_NewRecord";

GhostFrame frame_at(float timestamp, Vec2 point, float rotation = 0, std::size_t states = 3) {
    return {timestamp, std::vector(states, GhostFrame::State{{point.x, point.y, 0}, rotation})};
}

// Compressed, under the name that runs on level 0 read and replace.
void store_record(std::vector<GhostFrame> frames, int car = 0) {
    GhostManager::Save(record_name, {"", 0, car, 1, std::move(frames)}, true);
}

Object& ghost_body() { return *Ghost::ghosts.at(0)->targets.front(); }

class GhostAtFrameRate : public testing::TestWithParam<int> {};

TEST_P(GhostAtFrameRate, RecordsAndReplaysFiftyStepsASecondOnTheSameClock) {
    TestGame game({.fps = GetParam()});
    // The record moves 120 units in 10,000 ms, so at 5000 ms the ghost should be halfway, at 160.
    // The tolerance of 0.8 is about four steps of 0.2 units.
    store_record({frame_at(0, {100, 0}), frame_at(10'000, {220, 0})});
    start_run(game);
    game.wait_until([] { return Time::since_scene_load() >= 6; });

    // 300 steps are 5000 ms of the ghost's clock.
    EXPECT_NEAR(ghost_body().position().x, 160, 0.8);
    const GhostData own = GhostManager::Load(the_run().activeRecorder->SaveRecording(std::nullopt)).value();
    EXPECT_NEAR(own.duration, 5, 0.05);
    // Frames are at least 250 ms apart, so 5000 ms hold about 20 of them.
    EXPECT_NEAR(static_cast<double>(own.frames.size()), 20, 1);
    for (std::size_t i = 1; i < own.frames.size(); ++i) {
        EXPECT_GE(own.frames[i].timestamp - own.frames[i - 1].timestamp, 250);
        EXPECT_EQ(own.frames[i].states.size(), the_run().activeRecorder->targets.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Ghost, GhostAtFrameRate, testing::Values(30, 60, 144));

TEST(Ghost, SwingsAroundTheOriginTurnsTheShortWayAndHoldsItsLastPose) {
    TestGame game;
    store_record({frame_at(0, {10, 0}, 350), frame_at(2500, {0, 20}, 30)});
    start_run(game);
    game.wait(0.1);

    // Halfway between the two frames the direction is 45 degrees and the distance (10 + 20) / 2 =
    // 15. A straight line would pass through (5, 10) instead, only 11.2 from the origin. The
    // rotation goes from 350 up through 0 to 30, so its middle is 10 and not 190.
    ASSERT_TRUE(game.wait_until([] { return ghost_body().position().angle() >= 45; }));
    EXPECT_NEAR(ghost_body().position().length(), 15, 0.1);
    EXPECT_NEAR(ghost_body().angle(), 10, 0.5);

    // The record's 2500 ms last 3 s of play, so this wait runs past its end.
    game.wait(3);
    EXPECT_NEAR((ghost_body().position() - Vec2{0, 20}).length(), 0, 0.3);
}

TEST(Ghost, StaysInAFinitePlaceWhateverItsRecordHolds) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(),
                    inf = std::numeric_limits<float>::infinity();
    // In turn: no frames, a single one, state counts that do not match the vehicle, equal
    // timestamps, falling timestamps, timestamps and then poses that are not finite, differences
    // that overflow a float, and a swing that starts at the origin and then flips to the opposite
    // side.
    const std::vector<GhostFrame> records[] = {
        {},
        {frame_at(0, {1, 1})},
        {frame_at(0, {1, 1}, 0, 0), frame_at(100, {2, 2}, 0, 1), frame_at(200, {3, 3}, 0, 9)},
        {frame_at(0, {1, 1}), frame_at(0, {2, 2}), frame_at(0, {3, 3})},
        {frame_at(200, {1, 1}), frame_at(100, {2, 2})},
        {frame_at(-inf, {1, 1}), frame_at(100, {2, 2}), frame_at(nan, {3, 3})},
        {frame_at(0, {nan, 1}), frame_at(100, {2, inf}), frame_at(200, {3, 3}, nan)},
        {frame_at(0, {-3e38f, 1}, -3e38f), frame_at(200, {3e38f, 1}, 3e38f)},
        {frame_at(0, {0, 0}), frame_at(100, {5, 0}), frame_at(200, {-5, 0})},
    };
    TestGame game;
    start_run(game);
    for (const auto& frames : records) {
        store_record(frames);
        retry_run(game);
        ASSERT_EQ(Ghost::ghosts.size(), 1u);
        const auto is_lost = [] {
            // The sum is finite only if both parts are, so one test covers position and angle.
            return !std::isfinite(ghost_body().position().length() + ghost_body().angle());
        };
        EXPECT_FALSE(game.wait_until(is_lost, 0.5)) << "record " << &frames - records;
    }
}

TEST(Ghost, IsTheRecordedVehicleOrNoneWhenThatDoesNotExist) {
    TestGame game;
    store_record({frame_at(0, {1, 1})}, 2);
    start_run(game);
    // The record's car number is the index into the manager's ghosts.
    EXPECT_EQ(Ghost::ghosts.at(0)->object().name(), GhostManager::Instance->ghosts[2].name + " (Ghost)");

    for (const int car : {-1, 1000}) {
        store_record({frame_at(0, {1, 1})}, car);
        retry_run(game);
        EXPECT_TRUE(Ghost::ghosts.empty());
        EXPECT_EQ(game.errors(), std::vector{"Car index out of range: " + std::to_string(car)});
    }
}

TEST(Ghost, TheFirstRunIsKeptEvenUnfinishedAndOnlyANewBestReplacesIt) {
    TestGame game;
    start_run(game);
    game.wait(1);
    // No record exists yet, so even this abandoned run is stored.
    retry_run(game);
    const GhostData abandoned = GhostManager::Load(record_name).value();

    const auto crash_and_retry = [&](float x) {
        game.wait(2);
        crash_at(game, x);
        game.wait(0.6);
        retry_run(game);
        return GhostManager::Load(record_name).value();
    };
    // The crash at 40 sets a new best; the later one at 20 falls short and must leave it alone.
    const GhostData best = crash_and_retry(40);
    EXPECT_NE(best, abandoned);
    EXPECT_EQ(crash_and_retry(20), best);
}

TEST(Ghost, StopsWhenTheDriverGoesDown) {
    TestGame game;
    store_record({frame_at(0, {100, 0}), frame_at(60'000, {700, 0})});
    start_run(game);
    crash_at(game, 10);
    game.wait(2.2);
    const float x = ghost_body().position().x;
    // The record moves 10 units per 1000 ms, so passing 110 proves that the ghost was under way.
    // Another second would add about 8 units if it had not stopped.
    EXPECT_GT(x, 110);
    game.wait(1);
    EXPECT_FLOAT_EQ(ghost_body().position().x, x);
}

}  // namespace
