/*
 * Adds the advertising and analytics services to a scene and fills the AdManager from the
 * settings. The Flurry component is added first, then the manager with its settings, and last the
 * shroud, a hidden child of the manager's object. Banners are apart from this: each page that
 * wants one gets its own.
 */
#include "content/ads.h"

#include "ad_management/ad_manager.h"
#include "ad_management/admob_banner.h"
#include "analytics/analytics.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

using Velmora::AdManagement::AdManager;
using Velmora::AdManagement::LoggingMode;
using Velmora::AdManagement::PageBanner;

namespace {

// The names must match exactly, so "basic" is refused. The call to fail does not return, which is
// why no mode follows it.
LoggingMode read_logging(const DataNode& setting) {
    const std::string name = setting.text();
    if (name == "Disabled") return LoggingMode::Disabled;
    if (name == "Basic") return LoggingMode::Basic;
    if (name == "Detailed") return LoggingMode::Detailed;
    setting.fail("must be Disabled, Basic or Detailed");
}

void read_settings(AdManager& manager, const DataNode& settings) {
    // These reads name no fallback, unlike those of the mediation server's answer, so the settings
    // have to hold the values for both platforms, whichever one is running.
    manager.adsEnabled = settings["adsEnabled"].boolean();
    manager.logging = read_logging(settings["logging"]);
    manager.serverURL = settings["serverURL"].text();
    manager.version = settings["version"].text();
    manager.androidKey = settings["androidKey"].text();
    manager.androidSecret = settings["androidSecret"].text();
    manager.iosKey = settings["iosKey"].text();
    manager.iosSecret = settings["iosSecret"].text();
    manager.pauseWhenShowingAd = settings["pauseWhenShowingAd"].boolean();
    manager.muteWhenShowingAd = settings["muteWhenShowingAd"].boolean();
    manager.overrideFirstInterstitialTime = settings["overrideFirstInterstitialTime"].boolean();
    manager.firstInterstitialOverrideTime = settings["firstInterstitialOverrideTime"].number();

    const DataNode admob = settings["admob"], applovin = settings["appLovin"],
                   chartboost = settings["chartboost"];
    manager.admob.androidAppID = admob["androidAppID"].text();
    manager.admob.iosAppID = admob["iosAppID"].text();
    manager.appLovin.interstitialZone = applovin["interstitialZone"].text();
    manager.appLovin.rewardedZone = applovin["rewardedZone"].text();
    manager.chartboost.androidAppID = chartboost["androidAppID"].text();
    manager.chartboost.androidSignature = chartboost["androidSignature"].text();
    manager.chartboost.iosAppID = chartboost["iosAppID"].text();
    manager.chartboost.iosSignature = chartboost["iosSignature"].text();
}

/// Hides the game, and keeps taps from it, in the moments in which an ad opens and closes.
Object& add_shroud(Object& parent) {
    // An object of its own, so that switching the shroud on and off leaves the manager active.
    Object& shroud = parent.add_child("shroud");
    // Switched off before it gets its components, so it does not cover the game while the scene is
    // being built.
    shroud.set_active(false);
    shroud.add<Canvas>(UiLayer::reward);  // Over the popups, and under the ad itself.
    shroud.add<Image>().color = Color::rgb(0x161B24);
    shroud.add<Blocker>();
    return shroud;
}

}  // namespace

void add_ad_services(Object& scene) {
    // The key is set only after add has returned, so this relies on on_create running later: that
    // is where the key is handed to Flurry.
    scene.add_child("FlurryInit").add<FlurryInit>().apiKey = Settings::of("FlurryInit")["apiKey"].text();

    auto& manager = scene.add_child("AdManager").add<AdManager>();
    read_settings(manager, Settings::of("AdManager"));
    manager.shroud = add_shroud(manager.object());
}

// As a child, the banner follows the active state of its page, and the caller need not show or
// hide it.
void add_banner(Object& page) { page.add_child("banner").add<PageBanner>(); }
