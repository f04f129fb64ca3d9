/*
 * Plays real runs from start to results. In the first test a Pilot wins a run, the saved stars,
 * distance and coins are checked, and the next run must show a ghost that follows the first. The
 * second repeats the same round of play and counts the components under the kept root, which must
 * not grow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/pilot.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

using testing::IsSupersetOf;

TEST(RunJourney, APlayerWinsTheFirstStarIsPaidAndRacesTheGhostOfThatRun) {
    TestGame game;
    start_run(game);
    Pilot(game).drive(10);
    // Read between two stretches of driving, to be compared with the ghost 10 seconds into the
    // next run.
    const Vec2 after_ten_seconds = the_run().player->position();
    Pilot(game).drive();
    ASSERT_TRUE(the_run().Finished);
    EXPECT_EQ(game.pref("level_stars0"), 1);
    EXPECT_NEAR(game.pref("BestDistance0"), the_run().finish_point_1_star->position().x, 1);

    game.wait_for("open_chest_btn");
    const int picked_up = game.pref("Coins");
    EXPECT_GT(picked_up, 0);
    EXPECT_EQ(game.text("soft_txt"), std::to_string(picked_up));
    collect_chest(game);
    EXPECT_GT(game.pref("Coins"), picked_up + 2000);
    game.wait(2);
    // The counter climbs towards the saved amount and may still be a little short.
    EXPECT_NEAR(std::stoi(game.text("soft_txt")), game.pref("Coins"), 24);
    leave_results(game);
    EXPECT_THAT(game.analytics(), IsSupersetOf({"Level0_start", "Level0_success", "gameover"}));

    start_run(game);
    game.wait(10);
    EXPECT_LT((current_run()->ghost.value() - after_ten_seconds).length(), 0.6);
}

TEST(RunJourney, RunAfterRunLeavesNothingBehind) {
    TestGame game;
    const auto kept_after_two_runs = [&] {
        start_run(game);
        game.tap("NO2_btn");
        game.wait(11);
        game.set("NO2_amount_444", 2);
        retry_run(game);
        crash_at(game, 10);
        collect_chest(game);
        leave_results(game);
        game.wait(3);
        const Object& kept = Scenes::kept_root();
        return kept.find_all_below<Component>().size();
    };
    // The first round sets the measure, since it may create things that are meant to stay.
    const std::size_t after_the_first = kept_after_two_runs();
    for (int round = 0; round < 4; ++round) EXPECT_EQ(kept_after_two_runs(), after_the_first);
}

}  // namespace
