/*
 * Plays the whole game against a loopback ad server and checks which ads come, when they come and
 * what they pay. The fixture turns ads on and waits until an interstitial may be shown; the tests
 * then compare the journal's list of ads exactly, so an extra ad fails them as well as a missing
 * one. Two tests do without the fixture, to show that no request leaves before consent or with the
 * settings as shipped.
 */
#include "support/ads.h"
#include "engine/scene/game_time.h"
#include "engine/ui/controls.h"
#include "playtest/run_steps.h"
#include "support/home.h"

namespace {

/// The whole game with ads on, past the wait for the first interstitial.
class WithAds : public testing::Test {
protected:
    void SetUp() override {
        // The first list is for interstitials and the second for rewarded videos. The tests expect
        // the network that leads its list.
        server.answer(200, configuration(R"("applovin", "admob")", R"("chartboost", "admob")"));
        game.go_home();
        game.wait(10);
    }

    /// Since the last call, the banner aside.
    Texts shown() {
        Texts ads = game.events(Journal::Topic::ads);
        std::erase(ads, "admob banner");
        return ads;
    }

    /// The coins that it brought.
    int watch_video(const std::string& button) {
        const int before = game.pref("Coins");
        game.tap(button);
        game.wait(5.5);
        game.choose("close_ad");
        game.choose("ok_btn");
        // The caller's next step needs the menu, so the reward's window has to be gone first.
        game.wait_for("item_map");
        return game.pref("Coins") - before;
    }

    // Declared before the game, which needs its address to start and is destroyed before it.
    LoopbackServer server;
    HomeGame game{{.settings_json = ads_on(server)}};
};

TEST_F(WithAds, VideosInTheShopAndTheGaragePayCoins) {
    game.choose("item_shop");
    EXPECT_EQ(watch_video("videoButtonBar"), 1000);
    game.choose("item_garage");
    EXPECT_EQ(watch_video("videoButton"), 1000);
    // The exact list also shows that no interstitial came with the move to the garage just after a
    // video.
    EXPECT_EQ(shown(), Texts(2, "chartboost rewarded"));
}

TEST_F(WithAds, InterstitialsComeBetweenPagesAndAfterTheResults) {
    game.choose("item_garage");
    EXPECT_EQ(shown(), Texts{"applovin interstitial"});
    // The open ad covers the page and takes its taps.
    EXPECT_FALSE(game.can_tap("StartGame"));
    game.choose("close_ad");

    start_run(game);
    win_run(game);
    collect_chest(game);
    game.wait(30);
    // Neither the run nor a long stay at the results may bring an ad. It comes on leaving them.
    EXPECT_EQ(shown(), Texts{});

    leave_results(game);
    game.wait(1);
    EXPECT_EQ(shown(), Texts{"applovin interstitial"});
    // The game stands still behind the ad, and closing it has to set time going again.
    EXPECT_EQ(Time::scale(), 0);
    game.choose("close_ad");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(game.page(), "XP");
    game.wait_for("item_map");
}

TEST_F(WithAds, TheBannerKeepsToTheMapPageAndCoversNoControl) {
    for (const int height : {720, 900, 1200}) {
        game.resize(1600, height);
        game.wait(0.2);
        const Bounds strip = Ref(game.find("banner_ad"))->bounds();
        for (const Object* object : visible_ui_objects()) {
            if (object->get<Button>()) {
                EXPECT_FALSE(object->bounds().overlaps(strip)) << object->path() << " at " << height;
            }
        }
    }
    game.choose("item_shop");
    EXPECT_FALSE(game.is_visible("banner_ad"));
    game.choose("item_map");
    // The way back from the shop brings an interstitial, which has to go before the banner is
    // looked for.
    game.choose("close_ad");
    EXPECT_TRUE(game.is_visible("banner_ad"));
    start_run(game);
    EXPECT_FALSE(game.is_visible("banner_ad"));
}

TEST(BeforeConsent, TheGameAsksNoServerEvenWithAdsOn) {
    const LoopbackServer server;
    TestGame game({.settings_json = ads_on(server)});
    game.wait(1);
    EXPECT_EQ(server.paths(), Texts{});
    EXPECT_EQ(count_holding(game.events(Journal::Topic::log), "Flurry"), 0);
    game.tap("Close");
    EXPECT_TRUE(game.wait_until([&server] { return !server.paths().empty(); }));
}

TEST(AsShipped, TheGameAsksNoServerAndOffersNoAd) {
    const LoopbackServer server;
    // Only the address is given and ads are not switched on, so a request would have somewhere to
    // go and be seen. The doubled braces are fmt's way to write single ones.
    HomeGame game({.settings_json = fmt::format(R"({{"AdManager": {{"serverURL": "{}"}}}})", server.url())});
    game.go_home();
    game.wait(11);
    game.choose("item_garage");
    EXPECT_FALSE(game.is_visible("videoButton"));
    game.set_focus(false);
    game.set_focus(true);
    game.wait(1);
    EXPECT_EQ(game.events(Journal::Topic::ads), Texts{});
    EXPECT_EQ(server.paths(), Texts{});
}

}  // namespace
