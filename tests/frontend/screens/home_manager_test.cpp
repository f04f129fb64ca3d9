/*
 * Drives the home screen through its tabs, back button, shop and overlays, and checks which page
 * is open and what is stored. Most tests set preferences or the starting tab first and then go
 * home, because the screen reads them as it starts. The last two build their own overlays to see
 * how each kind is closed.
 */
#include "frontend/screens/home_manager.h"

#include "engine/ui/controls.h"
#include "frontend/popup/popup_core.h"
#include "frontend/screens/home_components.h"
#include "frontend/screens/home_gui.h"
#include "support/ads.h"
#include "support/home.h"

namespace {

using Home = HomeTest;

// Ties together the three names of one page: the value that opens it at the start, its tab button
// and the object that shows it.
struct Page {
    ui_helper::Tab first_page;
    std::string tab, name;
};

const Page pages[] = {{ui_helper::Tab::Map, "item_map", "MAP"},
                      {ui_helper::Tab::Garage, "item_garage", "VehicleSelector"},
                      {ui_helper::Tab::XPLevel, "item_level", "XP"},
                      {ui_helper::Tab::Shop, "item_shop", "IAPPanel"}};

TEST_F(Home, EveryPageCanBeTheFirstAndEveryTabLeadsToItsOwnAlone) {
    for (const Page& from : pages) {
        for (const Page& to : pages) {
            SCOPED_TRACE(from.name + " to " + to.name);
            ui_helper::defaultTab = from.first_page;
            game.go_home();
            EXPECT_EQ(game.page(), from.name);
            game.choose(to.tab);
            EXPECT_EQ(game.page(), to.name);
            // Comparing addresses picks out the one entry that was chosen, so a second highlighted
            // tab would fail.
            for (const Page& any : pages) EXPECT_EQ(game.is_visible(any.tab + "/bg_active"), &any == &to);
            EXPECT_EQ(game.is_visible("StartGame"), to.name == "VehicleSelector");
            EXPECT_EQ(game.can_tap("back_btn"), to.name != "MAP");
        }
    }
    // The last round started in the shop, so a setting that lasted would open that page again
    // here.
    game.go_home();
    EXPECT_EQ(game.page(), "MAP") << "the first page holds for one start only";
}

TEST_F(Home, TheBackButtonLeadsWhereItWasPointed) {
    using enum ui_helper::PLACE;
    game.go_home();
    // Each row starts on the page the last one led to, so the daily gift's way to the map is a
    // real move from the shop.
    for (auto [place, page] : {std::pair{GARAGE, "VehicleSelector"},
                               {RANK, "rank_panel"},
                               {SHOP, "IAPPanel"},
                               {DAILY_GIFT, "MAP"}}) {
        ui_helper::Instance()->show_back_btn(place);
        game.choose("back_btn");
        EXPECT_EQ(game.page(), page);
    }
}

TEST(Interstitials, FollowTheMapTheGarageAndTheSettingsOnly) {
    LoopbackServer server;
    server.answer(200, configuration(R"("admob")", ""));
    HomeGame game({.settings_json = ads_on(server)});
    game.go_home();
    // The first tap on the map comes while the map is already open and shows no ad; the later one,
    // coming from the garage, does. The order of the rows is therefore part of the test.
    for (auto [button, shows_ad] : {std::pair{"item_map", false},
                                    {"item_shop", false},
                                    {"item_level", false},
                                    {"item_garage", true},
                                    {"item_map", true},
                                    {"SettingPanel", true}}) {
        // An ad must be ready before each tap, or a row that expects none would pass merely
        // because nothing had loaded.
        ASSERT_TRUE(game.wait_until([] { return AdManager::Instance->CanShowInterstitial(); }, 60));
        game.choose(button);
        ASSERT_EQ(game.is_visible("close_ad"), shows_ad) << button;
        if (shows_ad) game.choose("close_ad");
    }
}

TEST_F(Home, ReportsTheLevelsReachedSoFarOnce) {
    const auto level_events = [this] {
        game.go_home();
        Texts events = game.analytics();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("XP_level"); });
        return events;
    };
    game.set("PlayerLevel", 3);
    EXPECT_EQ(level_events(), (Texts{"XP_level1", "XP_level2", "XP_level3"}));
    // Nothing new may be sent on the second start. This relies on analytics giving just the events
    // since it was last read.
    EXPECT_EQ(level_events(), Texts{});
    EXPECT_EQ(game.text("level_txt"), "XP LEVEL 3");
}

TEST_F(Home, SellsNitroWhileThereAreCoinsAndRoom) {
    struct Case {
        int coins, stock, coins_after, stock_after;
        const char *page, *price;
    };
    // A charge costs 3000 coins and ten are the limit. One coin short leads to the shop, the tenth
    // charge turns the price into MAX, and a tap with ten in stock takes no coins.
    for (const Case& c : {Case{3000, 2, 0, 3, "VehicleSelector", "3000"},
                          {2999, 2, 2999, 2, "IAPPanel", "3000"},
                          {7000, 9, 4000, 10, "VehicleSelector", "MAX"},
                          {7000, 10, 7000, 10, "VehicleSelector", "MAX"}}) {
        SCOPED_TRACE(fmt::format("{} coins, {} charges", c.coins, c.stock));
        game.set("Coins", c.coins);
        game.set("NO2_amount_444", c.stock);
        game.go_to_garage();
        game.choose("buy_NO2");
        EXPECT_EQ(game.page(), c.page);
        if (game.page() == "IAPPanel") game.choose("back_btn");
        EXPECT_EQ(game.pref("Coins"), c.coins_after);
        EXPECT_EQ(game.text("coin_txt"), std::to_string(c.coins_after));
        EXPECT_EQ(game.text("NO2_amount_txt"), fmt::format("x{}", c.stock_after));
        EXPECT_EQ(game.text("NO2_price_txt"), c.price);
        // The badge marks a low stock: 2 charges show it, 3 do not.
        EXPECT_EQ(game.has_badge("buy_NO2"), c.stock_after < 3);
    }
}

TEST_F(Home, ADailyBonusIsPaidAndReceipted) {
    game.go_home();
    home_GUI::Instance->AwardDailyBonus(7, "Day 2", 2, MoneyHandler::MoneyType::Bars);
    game.wait(1);
    // The home screen has to store the bars itself, since the receipt just displays them.
    EXPECT_EQ(game.pref("Bars"), 7);
    EXPECT_EQ(game.text("message_txt"), "Today's gift: Day 2");
    EXPECT_EQ(game.text("gold_amount_txt"), "7");
}

TEST_F(Home, TheBackKeyClosesAPopupAndDestroysAnyOtherOverlay) {
    game.go_home();
    const Ref<Object> popup = Scenes::root().add_child("popup"),
                      overlay = Scenes::root().add_child("overlay");
    // This component makes the difference: one key press hides the object that has it and destroys
    // the one that has not.
    popup->add<popup_core>();
    popup->add<back_android>();
    overlay->add<back_android>();
    game.key("Escape", true);
    game.frame();
    EXPECT_FALSE(popup->is_active());
    EXPECT_FALSE(overlay);
}

TEST_F(Home, ACloseButtonDestroysItsPopupAndDoesNothingElse) {
    game.go_home();
    const Ref<Object> popup = game.find("HomeScreen")->add_child("popup");
    Object& cross = popup->add_child("cross");
    // Added before close_btn, which must drop listeners that are already there; if this one still
    // runs, the test fails.
    cross.add<Button>().on_click.add([] { ADD_FAILURE() << "an earlier listener ran"; });
    cross.add<close_btn>();
    game.frame();
    game.tap("cross");
    EXPECT_FALSE(popup);
}

}  // namespace
