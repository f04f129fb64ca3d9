/*
 * Checks the results screen from the end of a run to the way out: the chest, its payment, the
 * buttons and the shared picture. The chest has to be opened before the garage button appears, so
 * tests that need the later state collect it first. The payment is worked out when the chest is
 * tapped, from values that the run leaves in game_play_controller and in the screen's is_win.
 */
#include "core/run/game_over_gui.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/run/game_play_controller.h"
#include "engine/storage/files.h"
#include "engine/ui/controls.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

TEST(Results, TheChestPaysItsRowByTheShareDrivenAndABonusForARecord) {
    struct Case {
        bool is_win;
        int distance;
        bool is_record;
        int coins, experience;
    };
    // A full distance pays 1500 coins and 50 experience after a loss, 2000 and 100 after a win; a
    // record adds 2000 and 50. 1280 of 1024 is a share of 1.25, so a win pays 2500 and 125. Halves
    // go to the even number: 12.5 becomes 12 and 37.5 becomes 38. A negative distance pays
    // nothing.
    const Case cases[] = {
        {false, 512, false, 750, 25},   {false, 512, true, 2750, 75}, {true, 1024, true, 4000, 150},
        {true, 1280, false, 2500, 125}, {false, 256, false, 375, 12}, {false, 768, false, 1125, 38},
        {false, -300, false, 0, 0},
    };
    TestGame game;
    for (const auto [is_win, distance, is_record, coins, experience] : cases) {
        SCOPED_TRACE(distance);
        start_run(game);
        crash_at(game, 10);
        game.wait_for("open_chest_btn");
        game.set("Coins", 1000);
        game.set("Experience", 10);
        // Overwrites what the short crash left behind; this must come before the tap, which reads
        // it.
        game_play_controller::map_distance = 1024;
        game_play_controller::distance = distance;
        game_play_controller::is_new_record = is_record;
        game_over_GUI::Instance->is_win = is_win;

        game.tap("open_chest_btn");
        EXPECT_EQ(game.pref("Coins"), 1000 + coins);
        EXPECT_EQ(game.pref("Experience"), 10 + experience);
        if (is_record) {
            EXPECT_EQ(game.text("message_txt"), "New Record\n+2000 coins +50xp");
        }
        game.wait_for("ok_btn");
        game.tap("ok_btn");
        leave_results(game);
    }
}

TEST(Results, TheChestComesAfterTwoSecondsOpensOnceAndOnlyThenShowsTheWayOut) {
    TestGame game;
    game.set("level_stars0", 1);
    // The reward exceeds the 5 coins of room that are left, so the balance must stop at INT_MAX.
    game.set("Coins", INT_MAX - 5);
    start_run(game);
    win_run(game);
    game.wait(1.9);
    EXPECT_TRUE(game.text("message_win_txt").ends_with("!"));
    for (const char* shown : {"record_txt", "effect_2_stars", "BgWin"}) {
        EXPECT_TRUE(game.is_visible(shown)) << shown;
    }
    for (const char* hidden :
         {"chest_group", "garage_button", "shareWork", "effect_3_stars", "BgFailed", "Gas"}) {
        EXPECT_FALSE(game.is_visible(hidden)) << hidden;
    }

    // Not there after 1.9 s, the chest must come within the next 0.3 s.
    game.wait_for("chest_img_win", 0.3);
    game.tap("chest_img_win");
    EXPECT_EQ(game.pref("Coins"), INT_MAX);
    EXPECT_TRUE(game.is_visible("garage_button"));
    for (const char* hidden : {"chest_group", "home_btn", "replay_btn"}) {
        EXPECT_FALSE(game.is_visible(hidden)) << hidden;
    }
}

TEST(Results, ItsHiddenReplayButtonStartsTheSameMapAgain) {
    TestGame game;
    start_run(game);
    crash_at(game, 10);
    collect_chest(game);
    // The screen keeps this button hidden, so it has to be switched on before it can be tapped.
    game_over_GUI::Instance->replay_btn->object().set_active(true);
    EXPECT_EQ(game.text("replay_btn"), "RETRY");

    game.tap("replay_btn");
    game.wait_for("Gas");
    EXPECT_EQ(game.scene(), "Level0");
    EXPECT_FALSE(the_run().is_end_game());
    // The results belong to the run that ended, and must be gone once the new one has begun.
    EXPECT_FALSE(game_over_GUI::Instance);
}

TEST(Results, SharingTakesAPictureWithoutTheButtonsAndBringsThemBack) {
    TestGame game({.width = 640, .height = 360});
    start_run(game);
    win_run(game);
    collect_chest(game);
    game.tap("shareWork");
    EXPECT_FALSE(game.is_visible("garage_button"));
    EXPECT_TRUE(game.is_visible("SearchBox"));
    // The note confirms the picture while the buttons are still away; they return afterwards.
    EXPECT_TRUE(game.wait_until([&] { return game.is_visible("saved_note"); }, 3));

    game.wait_for("garage_button");
    EXPECT_TRUE(Files::exists(Files::data_path("screenshotSquare.png")));
    EXPECT_FALSE(game.is_visible("SearchBox"));
    EXPECT_FALSE(game.is_visible("saved_note"));
    EXPECT_FALSE(game.is_visible("BgFailed"));
}

}  // namespace
