/*
 * Checks when the daily reward falls due, what it pays and how its screen and receipt behave. The
 * fixture sets the stored count, the last reward date and the game's clock, then enters the home
 * scene, loses and regains focus, or presses buttons. A reward falls due twelve hours after the
 * last date, and TimesRewarded selects which one is paid. Tests that need a fresh start go through
 * launch or relaunch, because the manager and the screen are reached through shared instances.
 */
#include "core/progress/daily_reward.h"

#include <climits>

#include "engine/ui/text.h"
#include "frontend/screens/home_manager.h"
#include "playtest/run_steps.h"
#include "support/ads.h"
#include "support/home.h"

namespace {

class DailyReward : public HomeTest {
protected:
    /// As if the game were started anew at that time. The last reward was collected at noon on 1 January.
    void launch(int count, const std::string& date) {
        game.set("TimesRewarded", count);
        // Twelve hours on from noon makes midnight the moment the next reward is due, which the
        // dates in the tests are chosen around.
        DailyRewardManager::set_LastRewardDate(*to_local_time({2026, 1, 1, 12, 0, 0}));
        game.set_date(date);
        relaunch();
    }

    void relaunch() {
        // Both objects are destroyed so that entering the home scene has to set them up again.
        // Before the first launch there is nothing to destroy.
        if (DailyRewardManager::Instance) {
            destroy(*RewardScreen::Instance);
            destroy(DailyRewardManager::Instance->object());
        }
        game.go_home();
    }

    void refocus() {
        game.set_focus(false);
        game.set_focus(true);
        game.wait(0.7);
    }

    void accept_receipt() {
        game.tap("ok_btn");
        // Leaves the counters time to reach their new amounts, which tests read next.
        game.wait(4);
    }

    /// Each slot's day, and what it offers.
    std::string slots() const {
        std::string shown;
        for (const std::string slot : {"item0/", "item1/", "item2/", "item3/"}) {
            // Drops the four characters in front of the day number. A typical result is "1 done;2
            // 11:59:59;3;4;".
            shown += game.text(slot + "dayText").substr(4);
            if (game.is_visible(slot + "collectedPanel")) shown += " done";
            if (game.is_visible(slot + "notCollectedPanel/openButton")) shown += " open";
            const Object* time = game.find(slot + "notCollectedPanel/timeText");
            // The time text may be missing or switched off, and then the slot shows no countdown.
            if (time && time->require<Text>().is_enabled()) shown += " " + time->require<Text>().text();
            shown += ";";
        }
        return shown;
    }
};

TEST_F(DailyReward, TheFirstLaunchPaysNothingAndStartsTheCountdown) {
    game.go_home();
    EXPECT_EQ(game.pref("TimesRewarded"), 1);
    EXPECT_EQ(game.pref("Coins"), 0);
    EXPECT_FALSE(game.is_visible("screen"));
    EXPECT_FALSE(game.is_visible("marker"));

    game.tap("rewardScreenButton");
    EXPECT_EQ(slots(), "1 done;2 11:59:59;3;4;");
    EXPECT_EQ(game.text("item0/collectedPanel/coinsItem"), "5000");
    EXPECT_EQ(game.text("item0/collectedPanel/barsItem"), "2");
    EXPECT_FALSE(game.is_visible("expItem"));
    // Collecting during the countdown must pay nothing. The first slot counts as done, yet its
    // 5000 coins and 2 bars were never paid.
    RewardScreen::Instance->CollectCurrent();
    EXPECT_EQ(game.pref("Coins"), 0);
}

TEST_F(DailyReward, AnOverdueLaunchPaysItsRowAndTheCountersCatchUp) {
    struct Case {
        int count, coins, bars;
    };
    // Rows 1 to 3 differ, and later counts still find a row, up to INT_MAX, where the counter
    // stays put instead of wrapping.
    for (const Case c : {Case{1, 3000, 0},
                         {2, 2000, 2},
                         {3, 3500, 0},
                         {5, 3000, 0},
                         {6, 2000, 2},
                         {7, 3000, 0},
                         {INT_MAX, 3000, 0}}) {
        SCOPED_TRACE(c.count);
        // Balances that are not zero show that the reward is added and does not replace them.
        game.set("Coins", 10);
        game.set("Bars", 1);
        launch(c.count, "2026-01-02 00:00:01");
        EXPECT_TRUE(game.has_sent(fmt::format("day{}_reward", c.count)));
        EXPECT_EQ(game.text("coin_amount_txt"), std::to_string(c.coins));
        // The receipt shows only the coins, even for the rows that also pay 2 bars.
        EXPECT_FALSE(game.is_visible("gold_amount_txt"));
        accept_receipt();
        EXPECT_EQ(game.pref("TimesRewarded"), saturating_add(c.count, 1));
        EXPECT_EQ(game.pref("Coins"), 10 + c.coins);
        EXPECT_EQ(game.pref("Bars"), 1 + c.bars);
        EXPECT_EQ(game.text("coin_txt"), std::to_string(10 + c.coins));
        EXPECT_EQ(game.text("gold_txt"), std::to_string(1 + c.bars));
        EXPECT_FALSE(game.is_visible("screen"));
    }
}

TEST_F(DailyReward, IsPaidOnceHoweverItsReceiptIsInterrupted) {
    int count_at_payment = 0;
    // Reads the count at the moment the coins arrive. It must already be 2: if the coins came
    // first, an interruption in between could pay the same reward again.
    MoneyHandler::OnCoinsChanged.add([&](int) { count_at_payment = game.pref("TimesRewarded"); });
    launch(1, "2026-01-02 08:00:00");
    EXPECT_EQ(count_at_payment, 2);
    EXPECT_EQ(game.pref("LastRewardHour"), 8);

    // The receipt is still open here, and neither regained focus nor a new launch may pay a second
    // time.
    refocus();
    relaunch();
    EXPECT_EQ(game.pref("Coins"), 3000);

    game.choose("Close");
    game.set_date("2026-01-02 09:30:00");
    accept_receipt();
    EXPECT_EQ(game.pref("TimesRewarded"), 2);
    // Accepting the receipt at 09:30 restarts the twelve hours, so the next reward is due at 21:30
    // and not at 20:00.
    EXPECT_EQ(to_date_time(DailyRewardManager::NextRewardDate()).hour, 21);
    // The listener refers to a local variable, so it must not outlive this test.
    MoneyHandler::OnCoinsChanged.clear();
}

TEST_F(DailyReward, TheScreenCountsDownThenCollectsAndComesBack) {
    launch(3, "2026-01-01 23:58:58");
    EXPECT_TRUE(game.has_sent("daily_reward_screen"));
    // 62 seconds remain until midnight, and the display is already within the next lower second.
    EXPECT_EQ(slots(), "2 done;3 done;4 00:01:01;5;");

    game.set_date("2026-01-02 00:00:00");
    game.wait(0.1);
    EXPECT_EQ(slots(), "3 done;4 open;5;6;");
    EXPECT_TRUE(game.is_visible("marker"));
    // While the screen is open, a reward that falls due waits for the button and is not paid by
    // itself.
    EXPECT_EQ(game.pref("Coins"), 0);

    game.choose("openButton");
    EXPECT_FALSE(game.is_visible("screen"));
    accept_receipt();
    EXPECT_EQ(game.pref("Coins"), 3500);
    // The last digit is left open because the wait after the receipt has used up a few seconds.
    EXPECT_TRUE(slots().starts_with("3 done;4 done;5 11:59:5")) << slots();
    EXPECT_FALSE(game.is_visible("marker"));
}

TEST_F(DailyReward, BelongsToTheMapAndGaragePages) {
    game.go_to_garage();
    refocus();
    EXPECT_TRUE(game.can_tap("screen/panel/Close"));

    // The level panel hides both the screen and its button, and regained focus must not bring the
    // screen back there.
    HomeManager::Instance()->OpenLevelPanel();
    game.frame();
    EXPECT_FALSE(game.is_visible("screen"));
    EXPECT_FALSE(game.is_visible("rewardScreenButton"));
    refocus();
    EXPECT_FALSE(game.is_visible("screen"));
}

TEST_F(DailyReward, OneThatFallsDueInARunWaitsForTheHomeScene) {
    start_run(game);
    game.set_date("2026-01-02 12:00:00");
    // Regained focus pays on the home scene, but during a run it must leave the reward for later.
    refocus();
    EXPECT_FALSE(game.is_visible("ok_btn"));
    EXPECT_EQ(game.pref("TimesRewarded"), 1);

    Scenes::load("Home");
    game.wait(1);
    EXPECT_EQ(game.text("coin_amount_txt"), "3000");
    EXPECT_TRUE(game.is_visible("ok_btn"));
}

TEST_F(DailyReward, AStoredDateThatIsNoDateReadsAsTheDefault) {
    const std::pair<const char*, int> cases[] = {{"LastRewardYear", INT_MAX}, {"LastRewardYear", 0},
                                                 {"LastRewardMonth", 13},     {"LastRewardDay", 30},
                                                 {"LastRewardHour", 24},      {"LastRewardSecond", -1}};
    for (const auto& [key, value] : cases) {
        // Restores a valid date, so only one field is bad in each pass. The month is February,
        // which makes day 30 invalid.
        DailyRewardManager::set_LastRewardDate(*to_local_time({2026, 2, 1, 12, 0, 0}));
        game.set(key, value);
        EXPECT_EQ(to_date_time(DailyRewardManager::LastRewardDate()), (DateTime{1, 1, 1, 1, 1, 1})) << key;
    }
    // The last bad value is still stored. The default date lies so far back that the reward is due
    // at once.
    game.set("TimesRewarded", 1);
    game.go_home();
    EXPECT_EQ(game.pref("Coins"), 3000);
}

TEST(DailyRewardWithAds, FocusThatReturnsDuringAnAdAsksForNothing) {
    LoopbackServer server;
    server.answer(200, configuration(R"("admob")", R"("admob")"));
    HomeGame game({.settings_json = ads_on(server)});
    game.go_home();
    ASSERT_TRUE(game.wait_until(AdManager::has_video));
    AdManager::Instance->ShowRewarded();
    ASSERT_TRUE(game.wait_until([] { return AdManager::Instance->IsShowingShroud(); }));

    // Twenty-four hours later a reward is due, so only the running ad keeps the regained focus
    // from paying it.
    game.set_date("2026-01-02 12:00:00");
    game.set_focus(false);
    game.set_focus(true);
    game.wait(0.1);
    EXPECT_EQ(game.pref("TimesRewarded"), 1);
}

}  // namespace
