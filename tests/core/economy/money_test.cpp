/*
 * Checks how rewards become balances, levels and displayed amounts. The Money tests write stored
 * values, call MoneyHandler and compare what is stored, announced or returned; the MoneyCounter
 * tests follow amounts on to the texts of shop_GUI. Calls that take three amounts expect bars,
 * coins and experience, in that order.
 */
#include <climits>

#include "core/economy/money_handler.h"
#include "core/game_controller.h"
#include "support/sandbox.h"

namespace {

using Money = MoneyHandler;

TEST(Money, ExperienceClimbsLevelsAndSetsCoinsAside) {
    struct Case {
        int level, experience, gain, new_level, left_over, unclaimed;
    };
    Sandbox game;
    // In these rows level n costs 350 + 200 * (n - 1) experience. From level 1, a gain of 2000
    // pays 350, 550 and 750, which leaves 350 at level 4 and sets 3 * 2000 coins aside. Level 100
    // is the last, so experience just piles up there.
    for (const Case& c : {Case{1, 0, 349, 1, 349, 0},
                          {1, 0, 350, 2, 0, 2000},
                          {1, 0, 2000, 4, 350, 6000},
                          {4, 949, 1, 5, 0, 3000},
                          {99, 0, 100'000, 100, 80'050, 3000},
                          {100, 5, 50'000, 100, 50'005, 0}}) {
        game.set("PlayerLevel", c.level);
        game.set("Experience", c.experience);
        game.set("UnclaimedCoins", 0);
        Money::AddMoney(Money::MoneyType::Experience, c.gain);
        EXPECT_EQ(std::tuple(game.pref("PlayerLevel"), game.pref("Experience"), game.pref("UnclaimedCoins")),
                  std::tuple(c.new_level, c.left_over, c.unclaimed));

        Texts announced;
        for (int level = c.level + 1; level <= c.new_level; ++level) {
            announced.push_back("XP_level" + std::to_string(level));
        }
        // One gain that crosses several levels must send one event for each of them, in rising
        // order.
        EXPECT_EQ(game.analytics(), announced);
    }
    // Coins set aside by a level stay out of the balance until they are claimed.
    EXPECT_EQ(Money::Coins(), 0);
}

TEST(Money, AnnouncesOnlyRealChanges) {
    Sandbox game;
    std::vector<int> heard;
    std::vector<std::pair<Event<int>*, int>> listeners;  // The events outlive the test.
    for (Event<int>* event : {&Money::OnBarsChanged, &Money::OnCoinsChanged, &Money::OnXPChanged}) {
        listeners.emplace_back(event, event->add([&heard](int value) { heard.push_back(value); }));
    }
    Money::AddMoney(0, 0, 0);
    Money::AddMoney(Money::MoneyType::None, 5);
    // Level 2 costs 350 of the 353, so 3 is announced. It also sets 2000 coins aside: the first
    // claim raises the 20 coins to 2020, and the second finds nothing and stays silent.
    Money::AddMoney(1, 20, 353);
    Money::ClaimLevelUpCoins();
    Money::ClaimLevelUpCoins();
    EXPECT_EQ(heard, (std::vector{1, 20, 3, 2020}));
    // The lambdas refer to the local vector, so a listener left behind would write to it after its
    // lifetime.
    for (auto [event, id] : listeners) event->remove(id);
}

TEST(Money, BalancesStopAtTheLargestInt) {
    Sandbox game;
    for (const char* key : {"Coins", "Bars", "Experience", "UnclaimedCoins"}) game.set(key, INT_MAX - 1);
    game.set("PlayerLevel", 99);
    Money::AddMoney(Money::MoneyType::All, 5);
    Money::AddMoney(0, 0, INT_MAX);
    for (const char* key : {"Coins", "Bars", "Experience", "UnclaimedCoins"}) {
        EXPECT_EQ(game.pref(key), INT_MAX);
    }
    // Balance and claim are both INT_MAX here, so a plain addition would overflow.
    Money::ClaimLevelUpCoins();
    EXPECT_EQ(Money::Coins(), INT_MAX);

    game.reload();
    shop_GUI::Instance->set_money_immediate(5, 5, 0);
    EXPECT_EQ(game.text("coin_txt"), "2B");
    EXPECT_EQ(game.text("gold_txt"), "2147483647");
}

TEST(Money, ADamagedSaveReadsAsSoundValues) {
    Sandbox game;
    EXPECT_EQ(game_controller::NO2_amount(), 2);
    for (const char* key : {"Coins", "Experience", "PlayerLevel", "NO2_amount_444"}) game.set(key, INT_MIN);
    EXPECT_EQ(Money::Coins(), 0);
    // 350 is the full cost of level 1, so the damaged level reads as 1 and the damaged experience
    // as 0.
    EXPECT_EQ(Money::NextLevelExperienceLeft(), 350);
    EXPECT_EQ(game_controller::NO2_amount(), 0);

    game.set("PlayerLevel", INT_MAX);
    game.set("Experience", INT_MAX);
    EXPECT_EQ(Money::Level(), 100);
    EXPECT_EQ(Money::NextLevelProgress(), 1);
}

TEST(Money, ClassifiesRewardsAndRefusesUnknownOnes) {
    using enum Money::MoneyType;
    EXPECT_EQ(Money::GetEffect("Day2", false).MoneyType(), All);
    EXPECT_EQ(Money::GetEffect("Win", false).MoneyType(), Coins);
    EXPECT_EQ(Money::GetEffect("Unknown", false).MoneyType(), None);
    // Names are matched with their case, and one that is not listed throws, unlike the listed
    // "Unknown".
    EXPECT_THROW(Money::GetEffect("win", false), std::out_of_range);
}

TEST(MoneyCounter, ShowsAmountsHalfASecondLaterAndPartialCountsInBetween) {
    Sandbox game;
    game.set("Coins", 5000);
    game.reload();
    shop_GUI& money = *shop_GUI::Instance;
    money.set_money_text(3, -3000, 25);
    game.wait(0.42);
    EXPECT_EQ(game.text("exp_txt"), "0");
    // After 0.42 s the texts are still untouched. A refresh writes the count as it stands, 16 of
    // 25 experience, while bars and coins have not moved yet.
    money.refresh_money();
    EXPECT_EQ(game.text("gold_txt") + " " + game.text("coin_txt") + " " + game.text("exp_txt"), "0 5000 16");
    game.wait(0.1);
    EXPECT_EQ(game.text("gold_txt") + " " + game.text("coin_txt") + " " + game.text("exp_txt"), "3 2000 25");
}

TEST(MoneyCounter, ARunCountsFromZeroAndCanMoveToOtherTexts) {
    Sandbox game;
    game.set("Coins", 5000);
    Text& hud = add_text(game.add_object(), "");
    Text& results = add_text(game.add_object(), "");
    shop_GUI::init_playing(nullptr, hud, nullptr, nullptr);
    game.frame();
    EXPECT_EQ(hud.text(), "0");

    shop_GUI::Instance->set_money_immediate(0, 40, 0);
    shop_GUI::router_GUI(nullptr, results, nullptr, nullptr);
    shop_GUI::Instance->set_money_immediate(0, 20, 0);
    // The running total survives the move, 40 + 20 = 60, while the old text keeps its last amount.
    EXPECT_EQ(hud.text(), "40");
    EXPECT_EQ(results.text(), "60");
}

}  // namespace
