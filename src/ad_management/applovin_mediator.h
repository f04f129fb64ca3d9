/*
 * Fits AppLovin into the common mediator cycle: the manager asks for ads and shows them through
 * the overrides, and the class listens to an AppLovinEvents object for what becomes of them.
 * Failures and rewards are handed on to the base class, which logs, retries and pays.
 */
#pragma once

#include "ad_management/mediator.h"

namespace Velmora::AdManagement {

class AppLovinEvents;

class AppLovinMediator final : public Mediator {
public:
    static constexpr std::string_view provider = "applovin";

    AppLovinMediator() : Mediator("AppLovin") {}

    void Initialize(const std::string& sdkKey, const std::string& interstitial_zone,
                    const std::string& rewarded_zone, bool interstitialEnabled, bool rewardedEnabled);

    std::string_view Provider() const override { return provider; }
    bool CanShowInterstitial() const override;
    bool CanShowRewarded() const override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void RequestInterstitial() override;
    void RequestRewarded() override;

    // The empty reason makes the log line end in "failed to load!". A retry follows only while the
    // manager still holds this mediator.
    void OnInterstitialFailed() { interstitial_failed({}); }
    void OnRewardedFailed() { rewarded_failed({}); }
    void OnRewardEarned(double amount);

private:
    void listen_to(AppLovinEvents& events);

    std::string interstitialZone, rewardedZone;  ///< Not passed on: the SDK's default zone serves both.
    Ref<AppLovinEvents> listener;
};

}  // namespace Velmora::AdManagement
