/*
 * Takes Chartboost ads through their round of caching, showing, closing and caching again.
 * Initialize creates the SDK, subscribes to its events and then requests the first ads; after that
 * the handlers and the base class keep the round going.
 */
#include "ad_management/chartboost_mediator.h"

#include <fmt/core.h>

#include "ad_management/ad_log.h"

namespace Velmora::AdManagement {

void ChartboostMediator::Initialize(bool interstitialEnabled, bool rewardedEnabled) {
    AdLog::detail("Initializing Chartboost...");
    Sdk::Chartboost::create();
    // The subscriptions come before begin_loading, which requests ads at once: an answer that
    // found no listener would be lost, and neither a load nor a retry would follow from it.
    subscribe(Sdk::Chartboost::interstitial_cached, &ChartboostMediator::OnInterstitialLoaded);
    subscribe(Sdk::Chartboost::interstitial_failed, &ChartboostMediator::OnInterstitialFailed);
    subscribe(Sdk::Chartboost::rewarded_video_cached, &ChartboostMediator::OnRewardedLoaded);
    subscribe(Sdk::Chartboost::rewarded_video_failed, &ChartboostMediator::OnRewardedFailed);
    subscribe(Sdk::Chartboost::rewarded_video_completed, &ChartboostMediator::OnRewardEarned);
    subscribe(Sdk::Chartboost::interstitial_closed, &ChartboostMediator::OnInterstitialClosed);
    subscribe(Sdk::Chartboost::rewarded_video_closed, &ChartboostMediator::OnRewardedClosed);
    begin_loading(interstitialEnabled, rewardedEnabled);
}

void ChartboostMediator::ShowInterstitial() {
    // With nothing cached, begin_show logs an error and returns false, so the game is not held for
    // an ad that cannot open.
    if (begin_show("interstitial", CanShowInterstitial())) Sdk::Chartboost::show_interstitial(location);
}

void ChartboostMediator::ShowRewarded() {
    if (begin_show("rewarded", CanShowRewarded())) Sdk::Chartboost::show_rewarded_video(location);
}

void ChartboostMediator::RequestInterstitial() {
    log_request("interstitial");
    Sdk::Chartboost::cache_interstitial(location);
}

void ChartboostMediator::RequestRewarded() {
    log_request("rewarded");
    Sdk::Chartboost::cache_rewarded_video(location);
}

void ChartboostMediator::OnRewardEarned(const Location& at, int reward) {
    AdLog::detail(fmt::format("Chartboost reward earned: {} ({})", reward, at));
    // The base class may still refuse this, for a negative amount or while another Chartboost
    // mediator has its ad on screen. The line above is logged either way.
    RewardEarned(reward);
}

}  // namespace Velmora::AdManagement
