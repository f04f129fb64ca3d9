/*
 * Checks the level page: how it counts from the standing last shown to the stored one, and which
 * buttons it offers after a run or on an ordinary visit. A standing is a level and the experience
 * still needed for the next. Tests change the stored values between visits to the page, because
 * the difference is what it animates.
 */
#include "frontend/screens/level_gui.h"

#include <climits>

#include "core/economy/money_handler.h"
#include "frontend/screens/ui_helper.h"
#include "support/home.h"

namespace {

class LevelPage : public HomeTest {
protected:
    struct Standing {
        int level, need;
        friend bool operator==(Standing, Standing) = default;
    };

    Standing shown() const {
        // Skips a prefix of six characters here and five below to reach the numbers. The full path
        // is needed because the home screen has another level_txt.
        return {std::stoi(game.text("panel/ribbon/level_txt").substr(6)),
                std::stoi(game.text("need_txt").substr(5))};
    }

    void set_standing(int level, int experience) {
        game.set("PlayerLevel", level);
        game.set("Experience", experience);
    }

    std::string buttons() const {
        std::string names;
        for (const char* name : {"collect_btn", "next_btn", "close_btn"}) {
            if (game.can_tap(name)) names += name;
        }
        return names;
    }

    // Both values must be set before going home, since the page reads them when the screen starts.
    void come_from_a_run() {
        level_GUI::routedFromGameOver = true;
        ui_helper::defaultTab = ui_helper::Tab::XPLevel;
        game.go_home();
    }
};

TEST_F(LevelPage, CountsUpToItsTargetAndNeverPastIt) {
    struct Case {
        int from_level, from_xp, to_level, to_xp, final_need;
    };
    game.go_home();
    // Experience starts again at each level, and the need grows by 200 a level: 550 at level 2,
    // 1150 at level 5, 1950 at level 9. So 50 at level 2 leaves 500. Level 100 needs nothing more,
    // however large the stored number.
    for (const Case c : {Case{1, 0, 2, 50, 500},
                         {2, 0, 2, 549, 1},  // A step of 3 would leap from 549 into level 3.
                         {9, 1945, 9, 1949, 1},
                         {4, 900, 5, 0, 1150},
                         {99, 19'000, 100, INT_MAX, 0}}) {
        SCOPED_TRACE(c.to_xp);
        set_standing(c.from_level, c.from_xp);
        // Opening and leaving the page makes it take the old standing as shown, so the next visit
        // has something to count from.
        game.tap("item_level");
        game.tap("item_map");
        set_standing(c.to_level, c.to_xp);
        game.tap("item_level");

        Standing last = shown();
        EXPECT_EQ(last, (Standing{c.from_level,
                                  MoneyHandler::GetNextLevelExperience(c.from_level + 1) - c.from_xp}));
        for (int frame = 0; frame < 450; ++frame) {
            game.frame();
            const Standing now = shown();
            ASSERT_LE(now.level, c.to_level);
            ASSERT_GE(now.need, now.level == c.to_level ? c.final_need : 1);
            // Within a level the need may only fall; it may rise only when the level goes up by
            // exactly one.
            ASSERT_TRUE(now.level == last.level ? now.need <= last.need : now.level == last.level + 1);
            last = now;
        }
        EXPECT_EQ(last, (Standing{c.to_level, c.final_need}));
        game.tap("item_map");
    }
}

TEST_F(LevelPage, CountsOneAFrameOnTheFirstLevelAfterAShortWait) {
    game.go_home();
    set_standing(1, 200);
    game.tap("item_level");
    game.wait(0.2);
    EXPECT_EQ(shown().need, 350);
    game.wait(0.2);
    // Counting starts somewhere between 0.2 and 0.4 seconds, so the rate is measured from here: 60
    // frames take off 60. The goal of 150 is too far away to be reached in that time.
    const int need = shown().need;
    game.wait(1);
    EXPECT_EQ(shown().need, need - 60);
}

TEST_F(LevelPage, ShowsWhatItFindsAtTheStartWithoutCounting) {
    set_standing(100, 30'000);
    game.go_home();
    game.tap("item_level");
    EXPECT_EQ(shown(), (Standing{100, 0}));
    game.wait(0.7);
    EXPECT_EQ(buttons(), "close_btn");
    EXPECT_TRUE(game.can_tap("item_garage"));
    game.choose("close_btn");
    EXPECT_EQ(game.page(), "MAP");
}

TEST_F(LevelPage, AfterARunLeadsThroughTheClaimToTheGarage) {
    game.set("UnclaimedCoins", 2000);
    come_from_a_run();
    EXPECT_EQ(buttons(), "collect_btn");
    EXPECT_EQ(game.text("amount_bonus_txt"), "2000");

    game.choose("collect_btn");
    // No button can be tapped until the claim has gone through, which rules out a second claim.
    EXPECT_EQ(buttons(), "");
    EXPECT_EQ(game.text("amount_bonus_txt"), "0");
    EXPECT_EQ(game.pref("Coins"), 2000);
    EXPECT_EQ(game.pref("UnclaimedCoins"), 0);
    game.wait(0.2);
    EXPECT_EQ(buttons(), "next_btn");
    game.choose("next_btn");
    EXPECT_EQ(game.page(), "VehicleSelector");
    game.wait(3);
    EXPECT_EQ(game.text("coin_txt"), "2000");

    // With nothing left to claim the page goes straight to next_btn, and Escape is accepted in its
    // place.
    come_from_a_run();
    EXPECT_EQ(buttons(), "next_btn");
    game.stroke("Escape");
    game.choose("item_level");
    // The route from a run holds for one visit; after that the page is an ordinary one again.
    EXPECT_EQ(buttons(), "close_btn");
}

TEST_F(LevelPage, AClaimIsSilentWithTheSoundOff) {
    game.set("EngineVolume", 0.0);
    game.set("UnclaimedCoins", 2000);
    come_from_a_run();
    // Reading the list empties it, so sounds from before the claim do not count.
    game.sounds();
    game.choose("collect_btn");
    EXPECT_EQ(game.sounds(), Texts{});
}

}  // namespace
