#include "ad_management/admob_banner.h"
#include "sdk/stand_in/sample_ad.h"
#include "support/ads.h"

namespace {

using Sdk::StandIn::faults;
using Velmora::AdManagement::AdmobBanner;
using Position = AdmobBanner::BannerPosition;

class Banner : public AdsTest {
protected:
    void SetUp() override { serve(configuration("", "")); }

    static AdmobBanner& add(std::string name = "banner") {
        return Scenes::root().add_child(std::move(name)).add<AdmobBanner>();
    }

    // Looks once, at the end of the whole wait, so a strip that came and went in between is not
    // noticed.
    bool appears_within(double seconds) {
        game.wait(seconds);
        return game.is_visible("banner_ad");
    }
};

TEST_F(Banner, LiesAgainstTheEdgeThatItsPositionNames) {
    struct Case {
        Position position;
        Vec2 anchor;
    };
    // The last row passes a bare number, 9, and expects the middle of the top edge.
    for (const auto [position, anchor] : {Case{Position::Bottom, {0.5f, 0}},
                                          {Position::BottomLeft, {0, 0}},
                                          {Position::BottomRight, {1, 0}},
                                          {Position::Center, {0.5f, 0.5f}},
                                          {Position::TopLeft, {0, 1}},
                                          {Position::TopRight, {1, 1}},
                                          {Position{9}, {0.5f, 1}}}) {
        AdmobBanner& banner = add();
        banner.adSize = AdmobBanner::BannerType::Small;
        banner.adPosition = position;
        ASSERT_TRUE(appears_within(0.1));
        const Bounds strip = game.find("banner_ad")->bounds();
        // The same fraction of strip and screen must meet: for {0.5, 0} the middle of the strip's
        // lower edge lies at (800, 0).
        EXPECT_EQ(strip.min + strip.size() * anchor, (Vec2{1600, 900} * anchor))
            << static_cast<int>(position);
        // The strip is found by name alone, so this one must be gone before the next case.
        destroy(banner);
    }
}

TEST_F(Banner, ComesAndGoesWithItsPageAndWithTheAdsSwitch) {
    Object& page = Scenes::root().add_child("page");
    add_banner(page);
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(appears_within(0.1));
        EXPECT_EQ(game.find("banner_ad")->bounds().min.y, 0);
        page.set_active(false);
        // No frame passes after the page is hidden, so the strip has to go within that call.
        EXPECT_FALSE(game.is_visible("banner_ad") || manager().BannerExists());
        page.set_active(true);
    }
    AdManager::set_AdsEnabled(false);
    EXPECT_FALSE(appears_within(0.2));
    AdManager::set_AdsEnabled(true);
    EXPECT_TRUE(appears_within(0.2));
}

TEST_F(Banner, OnlyAPersistentOneOutlivesItsSceneAndOnlyOnceForEachName) {
    add();
    ASSERT_TRUE(appears_within(0.1));
    load_scene("Bare");
    EXPECT_FALSE(appears_within(0.1));

    add().dontDestroyOnLoad = true;
    game.wait(0.1);
    load_scene("Ads");
    // Has the same default name as the banner that was kept, so it is the newcomer that must be
    // destroyed, which empties this `Ref`.
    const Ref<AdmobBanner> second = add();
    EXPECT_TRUE(appears_within(0.1));
    EXPECT_FALSE(second);
}

TEST_F(Banner, AFailedLoadIsRetriedUnlessTheBannerOrTheAdsHaveGone) {
    // Clears the fault after 0.2 seconds, so that the first load fails and a retry would succeed.
    const auto fail_once = [this]() -> AdmobBanner& {
        faults.loads_fail = true;
        AdmobBanner& banner = add();
        game.wait(0.2);
        faults.loads_fail = false;
        return banner;
    };
    fail_once();
    // The retry is due five seconds after the failure: nothing at about 4.7 seconds, a strip by
    // 5.3.
    EXPECT_FALSE(appears_within(4.5));
    EXPECT_TRUE(appears_within(0.6));
    load_scene("Bare");

    destroy(fail_once());
    EXPECT_FALSE(appears_within(6));
    // One error from each of the two banners so far. Reading the errors also empties them, so the
    // count below starts anew.
    EXPECT_EQ(game.errors(), Texts(2, "Admob banner failed to load: No fill"));

    fail_once();
    AdManager::set_AdsEnabled(false);
    EXPECT_FALSE(appears_within(6));
    EXPECT_EQ(count_holding(game.errors(), "No fill"), 1);
}

}  // namespace
