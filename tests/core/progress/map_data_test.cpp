/*
 * Checks the map page: what a card shows, how a map is bought, and how the list scrolls and reacts
 * to keys. Most tests write stored values first and then call go_home, since the page takes its
 * state from them on entry; some change map_data directly afterwards. Map 1, the second in the
 * catalog, serves as the example that can be locked, and its price and level come from the
 * catalog, so the tests hold when those change.
 */
#include "core/progress/map_data.h"

#include "core/progress/vehicle_selector.h"
#include "support/home.h"

namespace {

using MapPage = HomeTest;

const Price& second_map() { return catalog().maps[1].price; }

TEST_F(MapPage, ACardShowsItsRecordOrWhatItTakesToUnlockIt) {
    struct Case {
        int bought, level;
        bool is_locked, shows_level;
    };
    const int needed = second_map().level;
    game.set("last_show_index_map", 1);
    game.set("BestDistance1", 345);
    // Only a stored 1 counts as bought, so 2 leaves the map locked. A bought map is open even at
    // level 1, and the required level is shown only while the player is below it.
    for (auto [bought, level, is_locked, shows_level] : {Case{0, needed - 1, true, true},
                                                         {0, needed, true, false},
                                                         {2, needed, true, false},
                                                         {1, 1, false, false}}) {
        SCOPED_TRACE(fmt::format("bought {}, level {}", bought, level));
        game.set("BoughtLevel1", bought);
        game.set("PlayerLevel", level);
        game.go_home();
        const map_item_GUI& card = *map_data::Instance->list_data[1].view;
        // Parts with the same names exist on other cards, so the path starts with this card's own
        // object.
        const std::string path = card.object().name() + "/";
        for (const char* part : {"coin_cost_txt", "dark_img", "lock_icon"}) {
            EXPECT_EQ(game.is_visible(path + part), is_locked) << part;
        }
        for (const char* part : {"new_txt", "best_score_txt", "stars"}) {
            EXPECT_EQ(game.is_visible(path + part), !is_locked) << part;
        }
        EXPECT_EQ(game.is_visible(path + "cost_txt"), shows_level);
    }
    // The last case left the map unlocked, so its record is visible on the card.
    EXPECT_EQ(game.text("map_item: " + game.text("map_1") + "/best_score_txt"), "345m");
}

TEST_F(MapPage, SellsAMapForExactlyItsPriceAndSendsAPoorerPlayerToTheShop) {
    struct Case {
        const char *balance, *counter, *button, *other_button;
        int level, price;
    };
    const Price& price = second_map();
    // The level decides the currency: at the required level the map sells for coins, one level
    // below it for bars. Each row therefore expects the other button to be hidden.
    for (const Case& c : {Case{"Coins", "coin_txt", "Buy", "barButton", price.level, price.coins},
                          {"Bars", "gold_txt", "barButton", "Buy", price.level - 1, price.bars}}) {
        SCOPED_TRACE(c.balance);
        // The first row ends with the map bought, so the second has to lock it again.
        game.set("BoughtLevel1", 0);
        game.set("last_show_index_map", 0);
        game.set("PlayerLevel", c.level);
        // One short of the price leads to the shop, and neither the balance nor the map may
        // change.
        game.set(c.balance, c.price - 1);
        game.go_home();
        game.choose("map_1");
        EXPECT_FALSE(game.is_visible(c.other_button));
        game.choose(c.button);
        EXPECT_EQ(game.page(), "IAPPanel");
        EXPECT_EQ(game.pref(c.balance), c.price - 1);
        EXPECT_EQ(game.pref("BoughtLevel1"), 0);

        game.set(c.balance, c.price);
        game.go_home();
        game.choose("map_1");
        game.choose(c.button);
        EXPECT_EQ(game.pref(c.balance), 0);
        EXPECT_EQ(game.text(c.counter), "0");
        // Buying also selects the map: its index, 1, is stored as the chosen level and as the card
        // to show next time.
        for (const char* key :
             {"BoughtLevel1", "ShownGratsLevel1", "Level1", "SelectedLevel", "last_show_index_map"}) {
            EXPECT_EQ(game.pref(key), 1) << key;
        }
        EXPECT_EQ(game.page(), "VehicleSelector");
        // The congratulation lies over the vehicle page and is closed before the next row starts.
        game.wait_for("close_btn");
        game.choose("close_btn");
    }
}

TEST_F(MapPage, AMapWithNoBarPriceCanOnlyBeWaitedFor) {
    game.go_home();
    // Changed after the page is built and before the card is chosen. With no price in bars, a
    // player below the level gets only the message.
    map_data::Instance->list_data[1].barPrice = 0;
    game.choose("map_1");
    EXPECT_EQ(game.text("message"), fmt::format("Reach Level {} to unlock this map!", second_map().level));
    EXPECT_FALSE(game.is_visible("barButton"));
    game.choose("okButton");
    EXPECT_FALSE(game.is_visible("levelUnlockPanel"));
}

TEST_F(MapPage, AnEnglishNameKeepsItsEnglishCapitalsInTurkish) {
    game.set("SETTING_LANGUAGE", "Turkish");
    game.go_home();
    map_data::Instance->list_data[1].name = "Big Hill";
    map_data::Instance->LoadItemInfor();
    // Turkish rules would turn each i into a dotted capital, so the name must not be converted by
    // the language of the game.
    EXPECT_EQ(game.text("map_1"), "BIG HILL");
}

TEST_F(MapPage, CelebratesAnUnplayedMapOnce) {
    game.set("BoughtLevel1", 1);
    game.go_home();
    game.choose("map_1");
    EXPECT_TRUE(game.has_sent("Level1_unlocked"));
    game.wait_for("close_btn");
    game.choose("close_btn");

    game.choose("back_btn");
    game.choose("map_1");
    // On the second visit the map is no longer new, and choosing it leads straight to the
    // vehicles.
    EXPECT_FALSE(game.is_visible("share_btn"));
    EXPECT_EQ(game.page(), "VehicleSelector");
    EXPECT_EQ(game.pref("SelectedLevel"), 1);
}

TEST_F(MapPage, OpensWithTheLastChosenCardInTheMiddleWhateverIsStored) {
    const int last = static_cast<int>(catalog().maps.size()) - 1;
    // Values outside the list are pulled to its nearest end: -3 shows the first card and
    // 2,000,000,000 the last. At either end the arrow that would lead outside is hidden.
    for (auto [stored, shown] : {std::pair{0, 0}, {5, 5}, {last, last}, {-3, 0}, {2'000'000'000, last}}) {
        game.set("last_show_index_map", stored);
        game.go_home();
        EXPECT_NEAR(game.screen_x(fmt::format("map_{}", shown)), 800, 0.5) << "stored " << stored;
        EXPECT_EQ(game.is_visible("previous_btn"), shown > 0);
        EXPECT_EQ(game.is_visible("following_btn"), shown < last);
    }
}

TEST_F(MapPage, ADragScrollsWithoutChoosingAndAnArrowCentresTheNextCard) {
    game.go_home();
    game.drag({800, 450}, {400, 450}, 2);
    // The drag starts and ends on the list, but must not count as a tap on a card.
    EXPECT_EQ(game.page(), "MAP");
    EXPECT_NEAR(game.screen_x("map_1"), 1000, 20);
    // After the drag map_1 is the card nearest the middle, 200 away, so the arrow moves on to
    // map_2.
    game.choose("following_btn");
    EXPECT_NEAR(game.screen_x("map_2"), 800, 0.5);
}

TEST_F(MapPage, ReturnOpensTheCardNearestTheMiddleAndBuysFromItsPanel) {
    game.set("PlayerLevel", second_map().level);
    game.set("Coins", second_map().coins);
    game.go_home();
    game.drag({800, 450}, {400, 450}, 2);
    game.stroke("Return");
    EXPECT_TRUE(game.is_visible("Buy"));
    // The same key now acts on the open panel. The player has exactly the price, so the coins end
    // at 0.
    game.stroke("Return");
    EXPECT_EQ(game.pref("BoughtLevel1"), 1);
    EXPECT_EQ(game.pref("Coins"), 0);
    EXPECT_EQ(game.pref("SelectedLevel"), 1);
    EXPECT_EQ(game.page(), "VehicleSelector");
}

TEST(Cheats, UnlockEverythingWithoutBuyingAMapOrPayingForUpgrades) {
    HomeGame game({.settings_json = R"({"CheatController": {"_unlockLevels": true, "_unlockVehicles": true,
                       "_unlockUpgrades": true, "_useFixedUpgrades": true, "_wheelUpgrade": 7}})",
                   .development = true});
    game.go_to_garage();
    EXPECT_TRUE(map_data::Instance->IsMapUnlocked(13));
    // The cheat opens the map without storing a purchase, so the saved progress stays as it was.
    EXPECT_FALSE(Prefs::has("BoughtLevel13"));
    EXPECT_FALSE(vehicle_selector::is_lock(9));
    EXPECT_EQ(game.pref("Wheel9"), 7);
    game.choose("upgrade_btn_1");
    // The fixed upgrade of 7 is the starting point, and one more step makes 8. With no coins in
    // the balance, the step has to be free.
    EXPECT_EQ(game.pref("Wheel0"), 8);
    EXPECT_EQ(game.pref("Coins"), 0);
}

}  // namespace
