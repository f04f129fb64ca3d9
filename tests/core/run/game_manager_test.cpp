/*
 * Plays whole runs and checks how they end, what they save, and how fuel, the camera and the goal
 * counter behave over time. The steps start a run, put the vehicle where it is needed and let game
 * time pass, then read the run's state, the screen and the save. A run ends at a flag, with an
 * empty tank or in a crash, and stored values steer the next one. Timing checks bracket a moment
 * from both sides, so changing a delay in the game means changing the waits here.
 */
#include "core/run/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/run/game_play_controller.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

// As a share of the screen, from 0 to 1, so the result does not depend on the resolution.
Vec2 vehicle_in_viewport() {
    const Vec2 point = Camera::main()->world_to_screen(the_run().player->position());
    return {point.x / Screen::size().x, point.y / Screen::size().y};
}

TEST(Run, EndsAtTheFlagAfterTheStarsAlreadyEarned) {
    struct Case {
        int stored, earned;
    };
    TestGame game;
    int runs = 0;
    // A win earns one star more than is stored, up to 3. A stored -5 counts as 0 and earns 1, and
    // INT_MAX must count as 3 without overflowing when one is added.
    for (const auto [stored, earned] : {Case{0, 1}, {1, 2}, {2, 3}, {3, 3}, {-5, 1}, {INT_MAX, 3}}) {
        SCOPED_TRACE(stored);
        game.set("level_stars0", stored);
        start_run(game);
        const std::array flags{the_run().finish_point_1_star, the_run().finish_point_2_star,
                               the_run().finish_point_3_star};
        // Flags for stars already earned are gone: with 1 stored, the second and third stand and
        // the run ends at the second.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(flags[i]->is_active(), i + 1 >= earned);
        game.frame();
        const auto banner = game.find("stars_container")->children();
        EXPECT_EQ(std::ranges::count_if(banner, &Object::is_active), earned);

        const float flag_x = flags[earned - 1]->position().x;
        // Just short of the flag nothing may happen; 0.2 past it the run is won.
        place_vehicle(flag_x - 3);
        game.wait(0.1);
        EXPECT_FALSE(the_run().is_end_game());
        place_vehicle(flag_x + 0.2f);
        game.wait(0.1);
        EXPECT_TRUE(the_run().Finished);
        EXPECT_EQ(game.pref("level_stars0"), earned);
        EXPECT_EQ(game.pref("count_play_finish PLAY"), ++runs);
        collect_chest(game);
        leave_results(game);
    }
    // A mark rather than a count: it is still 1 after six wins.
    EXPECT_EQ(game.pref("is_fist_time_win WIN"), 1);
}

class RunAtFrameRate : public testing::TestWithParam<int> {};

// The outcome must be the same at each frame rate. The first beep comes at 37.84 s and the sixth
// is due 25 s later, at 62.84 s, just before the end. A frame's delay per beep, up to 5 / 30 s in
// all at 30 frames, can push it past the end, so both 5 and 6 are right.
TEST_P(RunAtFrameRate, AnIdleOneIsWarnedAndThenOutOfFuelAfter63Seconds) {
    TestGame game({.fps = GetParam()});
    start_run(game);
    ASSERT_TRUE(game.wait_until([] { return the_run().is_end_game(); }, 70));
    EXPECT_NEAR(Time::since_scene_load(), 62.92, 0.08);
    EXPECT_FALSE(game.is_visible("message_failed_txt"));

    game.wait(8);
    EXPECT_EQ(game.text("message_failed_txt"), "OUT OF FUEL");
    EXPECT_EQ(game.pref("count_play_finish PLAY"), 1);
    // The tank keeps draining below zero after the end. 100 units in 62.92 s are about 1.59 a
    // second, so 8 s more take nearly 13.
    EXPECT_LT(the_run().TotalFuel, -10);
    EXPECT_NEAR(vehicle_in_viewport().x, 0.3, 0.001);
    // Below 40 from 37.84 s on, and then every 5 s or a frame more.
    EXPECT_NEAR(count_holding(game.sounds(), "beep"), 5.5, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Run, RunAtFrameRate, testing::Values(30, 60, 144));

TEST(Run, ARefuelTakesAFifthOfASecondAndAnnouncesAFullTankOnlyNowAndThen) {
    TestGame game;
    start_run(game);
    game.wait(6);
    // The exact levels of 80 and 100 expected below leave no room for fuel burnt while waiting.
    the_run().FuelVal = 0;
    the_run().TotalFuel = 50;
    the_run().AddFuel(30);
    game.wait(0.1);
    // Halfway through the fifth of a second, half of the 30 has arrived: 50 + 15 = 65.
    EXPECT_NEAR(the_run().TotalFuel, 65, 3);
    game.wait(0.12);
    EXPECT_NEAR(the_run().TotalFuel, 80, 0.01);

    // The first refuel would reach 80 + 60 = 140 and stops at 100. The second finds a full tank
    // and stays silent.
    for (const bool is_announced : {true, false}) {
        the_run().AddFuel(60);
        EXPECT_EQ(game.wait_until([&] { return game.is_visible("full_txt"); }, 1), is_announced);
        game.wait(1);
        EXPECT_EQ(the_run().TotalFuel, 100);
    }
}

TEST(Run, AWreckThatSlidesOverTheFlagWinsNothingAndKeepsTheDistanceThatWasSaved) {
    TestGame game;
    start_run(game);
    crash_at(game, 30);
    // Death follows the crash by 0.4 to 0.6 s, and by then the distance has been saved.
    game.wait(0.4);
    EXPECT_FALSE(the_car().IsDead());
    game.wait(0.2);
    EXPECT_TRUE(the_car().IsDead());
    const int saved = game.pref("BestDistance0");
    EXPECT_NEAR(saved, 30, 3);

    // Upside down and past the flag: the dead vehicle must earn no star, count no second run and
    // leave the distance on the screen as saved.
    place_vehicle(the_run().target_distance() + 10, 3, 180);
    game.wait(1.7);
    EXPECT_EQ(game.text("message_failed_txt"), "DRIVER DOWN");
    EXPECT_EQ(game.text("distance_txt"), std::to_string(saved) + "m");
    EXPECT_EQ(game.pref("level_stars0"), 0);
    EXPECT_EQ(game.pref("count_play_finish PLAY"), 1);
    EXPECT_EQ(count_holding(game.sounds(), "crash"), 1);
}

TEST(Run, TheDriversHeadMindsTheGroundAndBridgesButNothingElse) {
    TestGame game;
    start_run(game);
    // Each beam sits right on the head. The untagged one must be ignored, while the tags rope2D
    // and Ground end the run.
    for (const std::string tag : {"", "rope2D", "Ground"}) {
        retry_run(game);
        Object& beam = Scenes::root().add_child("Beam");
        beam.set_tag(tag);
        beam.set_position(the_car().object().find_below<DeadTrigger>()->object().position());
        beam.add<BoxCollider>();
        EXPECT_EQ(game.wait_until([] { return the_run().is_end_game(); }, 0.2), !tag.empty()) << tag;
    }
}

TEST(Run, OnlyALongerDistanceIsANewRecord) {
    TestGame game;
    game.set("BestDistance0", 100);
    // Equalling the record is not enough. The distances rise, so the stored 100 stands until 101
    // replaces it.
    for (const int distance : {99, 100, 101}) {
        game_play_controller::distance = distance;
        game_play_controller::save_best_distance();
        EXPECT_EQ(game_play_controller::is_new_record, distance > 100);
        EXPECT_EQ(game.pref("BestDistance0"), std::max(distance, 100));
    }
}

TEST(Run, ReadsStoredNumbersThatAreOutOfRangeAsTheNearestSoundOnes) {
    TestGame game;
    start_run(game);
    const std::string first_vehicle = the_car().object().root().name();
    game.set("SelectedLevel", 99);
    game.set("SelectedCar", -1);
    game.set("Engine0", 1000);
    game.set("Wheel0", -7);
    game.set("count_play_finish PLAY", INT_MAX);
    retry_run(game);

    const CarController& car = the_car();
    EXPECT_EQ(car.object().root().name(), first_vehicle);
    // Level 1000 is read as 19, and 19 / 20 = 0.95 of the way from engineMin to engineMax. Wheel
    // level -7 is read as 0, which gives the weakest brakes.
    EXPECT_FLOAT_EQ(car.motorPower, blend(car.data.engineMin, car.data.engineMax, 0.95f));
    EXPECT_FLOAT_EQ(car.brakeForce, car.data.brakeMin);
    win_run(game);
    EXPECT_EQ(game.pref("level_stars0"), 1);
    // The counter stays at its maximum instead of wrapping to a negative number.
    EXPECT_EQ(game.pref("count_play_finish PLAY"), INT_MAX);
}

TEST(RunCamera, FollowsWithoutLagAndCentresOnTheWinnerAfterThreeSeconds) {
    TestGame game;
    start_run(game);
    game.press("Gas");
    game.wait(2);
    EXPECT_NEAR(vehicle_in_viewport().x, 0.3, 0.001);
    EXPECT_NEAR(vehicle_in_viewport().y, 0.5, 0.001);

    place_vehicle(the_run().target_distance() - 4);
    ASSERT_TRUE(game.wait_until([] { return the_run().Finished; }));
    // The move to the centre falls between 2.9 and 3.1 s after the win, so the two checks enclose
    // it.
    game.wait(2.9);
    EXPECT_NEAR(vehicle_in_viewport().x, 0.3, 0.02);
    game.wait(0.2);
    EXPECT_NEAR(vehicle_in_viewport().x, 0.5, 0.001);
}

TEST(Goals, TheCounterComesAfterTenSecondsAndNamesTheNextFlagEvenAHiddenOne) {
    TestGame game;
    // With two stars stored the first two flags are hidden, yet the counter must still name them.
    game.set("level_stars0", 2);
    start_run(game);
    game.wait(9.8);
    EXPECT_FALSE(game.is_visible("stars_container"));
    EXPECT_FALSE(game.is_visible("stars_count_txt"));
    game.wait(0.4);

    const float first = the_run().finish_point_1_star->position().x;
    const float second = the_run().finish_point_2_star->position().x;
    struct Case {
        float x;
        std::string star;  ///< Empty when the counter is hidden.
        float to_go = 0;
    };
    // The counter disappears near a flag, here 19 to either side, and is back at 25 before the
    // next one.
    for (const auto& [x, star, to_go] :
         {Case{first - 50, "1", 50}, {first - 19, ""}, {first + 19, ""}, {second - 25, "2", 25}}) {
        place_vehicle(x, 10);
        game.wait(0.05);
        ASSERT_EQ(game.is_visible("stars_count_txt"), !star.empty()) << x;
        if (star.empty()) continue;
        EXPECT_EQ(game.text("stars_count_txt"), star);
        EXPECT_EQ(game.text("parent/distance_txt"), std::to_string(round_to_int(to_go)) + "m");
    }
}

}  // namespace
