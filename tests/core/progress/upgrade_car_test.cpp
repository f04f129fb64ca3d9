/*
 * Plays the garage's upgrade rows through the game's own screens: a test stores levels and money,
 * opens the garage, then reads back saved values, texts, badges and events. Levels are saved per
 * kind and vehicle, under keys such as Engine0, and run from 0 to 19. Most tests mark the save as
 * current first; OldSave goes without the mark to see old levels doubled.
 */
#include "core/progress/upgrade_car.h"

#include "engine/ui/graphic.h"
#include "frontend/effects/small_effects.h"
#include "support/home.h"

namespace {

/// The save is a current one, whose levels the home screen leaves alone.
class Upgrades : public HomeTest {
    void SetUp() override { game.set("Build128Update", 1); }
};

using OldSave = HomeTest;

// An index here is also the number in upgrade_btn_N and in UpgradeCar's _item, so the order must
// stay that of the rows.
constexpr std::array keys{"Engine", "Wheel", "Suspension", "Control"};

TEST_F(Upgrades, EachButtonSellsTheNextLevelOfItsKindForTheShownVehicle) {
    constexpr std::array events{"car2_engine_up", "car2_wheels_up", "car2_suspension_up", "car2_control_up"};
    game.set("Car2", 1);
    // Counts from 1, so 3 shows vehicle 2, whose keys end in 2.
    game.set("last_show_index_vehicle", 3);
    for (std::size_t kind = 0; kind < keys.size(); ++kind) {
        SCOPED_TRACE(keys[kind]);
        const std::string key = fmt::format("{}2", keys[kind]), button = fmt::format("upgrade_btn_{}", kind);
        game.set(key, 3);
        // A price is indexed by the level it buys: going from 3 to 4 costs upgrade_prices[4].
        // Exactly that much leaves 0, so the second tap must open the shop and keep level 4.
        game.set("Coins", catalog().upgrade_prices[4]);
        game.go_to_garage();
        game.choose(button);
        EXPECT_EQ(game.pref(key), 4);
        EXPECT_EQ(game.pref("Coins"), 0);
        EXPECT_EQ(game.text("coin_txt"), "0");
        EXPECT_EQ(game.text(fmt::format("upgrade_{}/levelInfo", kind)), "5/20");
        EXPECT_EQ(game.text(fmt::format("price_txt_{}", kind + 1)),
                  std::to_string(catalog().upgrade_prices[5]));
        EXPECT_TRUE(game.has_sent(events[kind]));

        game.choose(button);
        EXPECT_EQ(game.page(), "IAPPanel");
        EXPECT_EQ(game.pref(key), 4);
    }
}

TEST_F(Upgrades, StopAtTheLastLevel) {
    game.set("Engine0", 18);
    game.set("Coins", 1'000'000);
    game.go_to_garage();
    game.choose("upgrade_btn_0");
    EXPECT_EQ(game.text("price_txt_1"), "Completed");
    EXPECT_TRUE(game.is_visible("check_img_1"));
    EXPECT_FALSE(game.is_visible("upgrade_btn_0"));

    // With the button hidden, the handler is called directly: it must neither pass level 19 nor
    // charge again.
    UpgradeCar::Instance()->EngineUpgrade();
    EXPECT_EQ(game.pref("Engine0"), 19);
    EXPECT_EQ(game.pref("Coins"), 1'000'000 - catalog().upgrade_prices[19]);
    EXPECT_EQ(game.page(), "VehicleSelector");
}

TEST_F(Upgrades, ARowGrowsBolderWithItsLevelAndRepairsOneOutOfRange) {
    struct Case {
        int stored, level, alpha;
        bool turns;
    };
    // The opacity is (level + 1) / 20: level 10 gives 11 / 20 * 255 = 140.25, hence 140. Turning
    // starts at 11. Levels of -4 and 250 are corrected in the save itself.
    for (auto [stored, level, alpha, turns] : {Case{-4, 0, 13, false},
                                               {1, 1, 26, false},
                                               {10, 10, 140, false},
                                               {11, 11, 153, true},
                                               {250, 19, 255, true}}) {
        SCOPED_TRACE(stored);
        game.set("Control0", stored);
        game.go_to_garage();
        const Image& border = *UpgradeCar::Instance()->_item[3]._border;
        EXPECT_EQ(game.pref("Control0"), level);
        EXPECT_EQ(round_to_int(border.color.a * 255), alpha);
        EXPECT_EQ(border.object().require<rotation>().is_enabled(), turns);
    }
}

TEST_F(Upgrades, TheBadgeSuggestsOneThatKeepsTheVehicleBalanced) {
    struct Case {
        std::array<int, 4> levels;
        int coins, suggested;
    };
    constexpr int plenty = 1'000'000, none = -1;
    // With plenty of money {9, 9, 9, 0} still suggests button 0, though Control is far behind. The
    // last case can pay for Control's first level.
    const Case cases[] = {
        {{8, 0, 0, 0}, plenty, 0},     {{9, 8, 9, 0}, plenty, 1},
        {{9, 9, 8, 0}, plenty, 2},     {{9, 9, 9, 0}, plenty, 0},
        {{19, 19, 19, 18}, plenty, 3}, {{19, 19, 19, 19}, plenty, none},
        {{0, 0, 0, 0}, 0, none},       {{5, 5, 5, 0}, catalog().upgrade_prices[1], 3},
    };
    for (const Case& c : cases) {
        for (std::size_t kind = 0; kind < keys.size(); ++kind)
            game.set(fmt::format("{}0", keys[kind]), c.levels[kind]);
        game.set("Coins", c.coins);
        game.go_to_garage();
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(game.has_badge(fmt::format("upgrade_btn_{}", kind)), kind == c.suggested)
                << "button " << kind << " in case " << &c - cases;
        }
    }
}

TEST_F(OldSave, HasItsUpgradeLevelsDoubledOnce) {
    game.set("Engine0", 7);
    game.set("Wheel9", 10);
    game.set("Control3", 2'000'000'000);
    for (int start = 0; start < 2; ++start) {
        // The second start must find 14 and leave it. Wheel9 doubles to 20 and is cut to 19; twice
        // Control3 would not fit into 32 bits, yet must end at 19 too.
        game.go_home();
        EXPECT_EQ(game.pref("Engine0"), 14);
        EXPECT_EQ(game.pref("Wheel9"), 19);
        EXPECT_EQ(game.pref("Control3"), 19);
        EXPECT_FALSE(Prefs::has("Suspension0"));
    }
}

}  // namespace
