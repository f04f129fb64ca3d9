/*
 * Drives AppLovin's full-screen ads through free SDK functions and one shared text receiver.
 * `Initialize` starts the SDK, makes sure the receiver exists, subscribes to its events and only
 * then begins loading. There are no ad objects here, so whether an ad is ready is asked of the SDK
 * each time.
 */
#include "ad_management/applovin_mediator.h"

#include <fmt/core.h>

#include "ad_management/ad_log.h"
#include "ad_management/applovin_events.h"
#include "engine/scene/scenes.h"

namespace Velmora::AdManagement {

void AppLovinMediator::Initialize(const std::string& sdkKey, const std::string& interstitial_zone,
                                  const std::string& rewarded_zone, bool interstitialEnabled,
                                  bool rewardedEnabled) {
    AdLog::detail("Initializing AppLovin...");
    interstitialZone = interstitial_zone;
    rewardedZone = rewarded_zone;
    // The key goes in first, because `initialize` takes no argument of its own.
    Sdk::AppLovin::set_sdk_key(sdkKey);
    Sdk::AppLovin::initialize();
    if (!AppLovinEvents::instance) {
        Scenes::kept_root().add_child("ApplovinEventListener").add<AppLovinEvents>();
    }
    // Relies on `on_create` having set `instance` by the time `add` returns.
    listener = AppLovinEvents::instance;
    listen_to(*listener);
    // The SDK is given the receiver's object name, read from the live object because an existing
    // receiver may sit on one with another name.
    Sdk::AppLovin::set_receiver(listener->object().name());
    // Loading comes last, or an early answer could arrive before anything listens.
    begin_loading(interstitialEnabled, rewardedEnabled);
}

// The receiver outlives the mediators, so each new mediator has to subscribe again.
void AppLovinMediator::listen_to(AppLovinEvents& events) {
    subscribe(events.OnInterstitialLoaded, &AppLovinMediator::OnInterstitialLoaded, &events);
    subscribe(events.OnInterstitialFailed, &AppLovinMediator::OnInterstitialFailed, &events);
    subscribe(events.OnInterstitialClosed, &AppLovinMediator::OnInterstitialClosed, &events);
    subscribe(events.OnRewardedLoaded, &AppLovinMediator::OnRewardedLoaded, &events);
    subscribe(events.OnRewardedFailed, &AppLovinMediator::OnRewardedFailed, &events);
    subscribe(events.OnRewardedClosed, &AppLovinMediator::OnRewardedClosed, &events);
    subscribe(events.OnRewardEarned, &AppLovinMediator::OnRewardEarned, &events);
}

bool AppLovinMediator::CanShowInterstitial() const { return Sdk::AppLovin::has_preloaded_interstitial(); }

bool AppLovinMediator::CanShowRewarded() const { return Sdk::AppLovin::is_rewarded_interstitial_ready(); }

void AppLovinMediator::ShowInterstitial() {
    if (begin_show("interstitial", CanShowInterstitial())) Sdk::AppLovin::show_interstitial();
}

void AppLovinMediator::ShowRewarded() {
    if (begin_show("rewarded", CanShowRewarded())) Sdk::AppLovin::show_rewarded_interstitial();
}

void AppLovinMediator::RequestInterstitial() {
    log_request("interstitial");
    // The call takes no callback: its outcome arrives later as a text message, which
    // `AppLovinEvents` turns into a loaded or failed event.
    Sdk::AppLovin::preload_interstitial();
}

void AppLovinMediator::RequestRewarded() {
    log_request("rewarded");
    Sdk::AppLovin::load_rewarded_interstitial();
}

void AppLovinMediator::OnRewardEarned(double amount) {
    // The amount has already passed `is_valid_reward` in `amount_in`, so a malformed message does
    // not get this far.
    AdLog::detail(fmt::format("AppLovin reward earned: {}", amount));
    RewardEarned(amount);
}

}  // namespace Velmora::AdManagement
