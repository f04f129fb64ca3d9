/*
 * Presents Chartboost as a Mediator that uses one fixed location throughout. Whether an ad is
 * ready is asked of the SDK at each call and not remembered here. The handlers drop the location
 * and pass each event to the base class, which reports loads, retries failures and requests the
 * next ad after a close.
 */
#pragma once

#include "ad_management/mediator.h"
#include "sdk/chartboost.h"

namespace Velmora::AdManagement {

class ChartboostMediator final : public Mediator {
public:
    using Location = Sdk::Chartboost::Location;
    using ImpressionError = Sdk::Chartboost::ImpressionError;

    static constexpr std::string_view provider = "chartboost";

    ChartboostMediator() : Mediator("Chartboost") {}

    void Initialize(bool interstitialEnabled, bool rewardedEnabled);

    std::string_view Provider() const override { return provider; }
    bool CanShowInterstitial() const override { return Sdk::Chartboost::has_interstitial(location); }
    bool CanShowRewarded() const override { return Sdk::Chartboost::has_rewarded_video(location); }
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void RequestInterstitial() override;
    void RequestRewarded() override;

    // The game uses one location, so it does not matter which one an answer names.
    void OnInterstitialLoaded(const Location&) { Mediator::OnInterstitialLoaded(); }
    // A handler of this name hides the base class's own, so the call has to name Mediator:
    // unqualified, it would find only the version that takes a location.
    void OnRewardedLoaded(const Location&) { Mediator::OnRewardedLoaded(); }
    void OnInterstitialClosed(const Location&) { Mediator::OnInterstitialClosed(); }
    void OnRewardedClosed(const Location&) { Mediator::OnRewardedClosed(); }
    // The error only supplies the reason in the log. The retry is the same for each error.
    void OnInterstitialFailed(const Location&, ImpressionError error) { interstitial_failed(name_of(error)); }
    void OnRewardedFailed(const Location&, ImpressionError error) { rewarded_failed(name_of(error)); }
    void OnRewardEarned(const Location& at, int reward);

private:
    static inline const Location location = Sdk::Chartboost::default_location;
};

}  // namespace Velmora::AdManagement
