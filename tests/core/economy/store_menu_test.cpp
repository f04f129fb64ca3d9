/*
 * Checks the two ways to get coins in the shop: packs bought with bars, and rewarded videos. The
 * tests press the buttons a player would and compare stored balances, texts and analytics; the
 * video test gets its ad configuration from a loopback server.
 */
#include "support/ads.h"
#include "support/home.h"

namespace {

using Shop = HomeTest;

TEST_F(Shop, SellsEachPackForItsBarsAndOtherwiseShowsWhereBarsComeFrom) {
    struct Case {
        std::string item;
        int bars, coins;
    };
    for (const auto& [item, bars, coins] :
         {Case{"item0", 10, 50'000}, {"item1", 50, 300'000}, {"item2", 100, 650'000}}) {
        // The pass that is one bar short comes first, so this price's event has not been sent yet
        // when its absence is checked.
        for (const int missing : {1, 0}) {
            SCOPED_TRACE(fmt::format("{}, {} short", item, missing));
            game.set("Coins", 0);
            game.set("Bars", bars - missing);
            game.go_home();
            game.choose("item_shop");
            game.choose("SwitchToCoinPanel");
            EXPECT_EQ(game.text(item + "/rewardText"), std::to_string(coins));
            game.choose(item + "/PurchaseCoins");
            EXPECT_EQ(game.is_visible("barPanel"), missing == 1);
            EXPECT_EQ(game.text("gold_txt"), std::to_string(missing ? bars - 1 : 0));
            EXPECT_EQ(game.pref("Coins"), missing ? 0 : coins);
            EXPECT_EQ(game.has_sent(fmt::format("gold_change_{}", bars)), !missing);
        }
        // The paid pass ran last, so its receipt is still open, and the coin text reaches the new
        // total only after a while.
        game.choose("ok_btn");
        EXPECT_TRUE(game.wait_until(
            [this, total = coins] { return game.text("coin_txt") == std::to_string(total); }));
    }
}

TEST(Videos, PayOnceEachFromTheGarageAndFromTheShop) {
    LoopbackServer server;
    server.answer(200, configuration("", R"("admob")"));
    HomeGame game({.settings_json = ads_on(server)});
    game.go_to_garage();
    int expected = 0;
    for (const char* button : {"videoButton", "videoButtonBar"}) {
        game.wait_for(button);
        game.tap(button);
        game.wait(6);
        game.choose("close_ad");
        // The total runs on, 1000 and then 2000, so a video paid twice would show.
        expected += 1000;
        EXPECT_EQ(game.pref("Coins"), expected) << button;
        game.choose("ok_btn");
        game.wait_for("item_shop");
        // This opens the shop, where the second button is.
        game.choose("item_shop");
    }
}

TEST_F(Shop, OffersNoVideoWithoutAds) {
    game.go_to_garage();
    EXPECT_FALSE(game.is_visible("videoButton"));
    game.choose("item_shop");
    EXPECT_FALSE(game.is_visible("videoButtonBar"));
}

}  // namespace
