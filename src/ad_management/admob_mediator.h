/*
 * Declares the AdMob mediator, which the manager builds when the configuration lists its
 * `provider` key for at least one kind of ad. The manager shows ads through the overrides, while
 * the callbacks of the two ad objects come back through the handlers.
 */
#pragma once

#include <optional>

#include "ad_management/mediator.h"
#include "sdk/admob.h"

namespace Velmora::AdManagement {

class AdmobMediator final : public Mediator {
public:
    // The key in the server's lists and in the manager's maps; with another spelling the network
    // would not be found in the configuration.
    static constexpr std::string_view provider = "admob";

    AdmobMediator() : Mediator("Admob") {}

    /// Without an application id it stays uninitialised and never reports an ad.
    void Initialize(const std::string& appID, const std::string& interstitial_id,
                    const std::string& rewarded_id, bool interstitialEnabled, bool rewardedEnabled);

    std::string_view Provider() const override { return provider; }
    // The object exists from the request on, so its presence alone does not mean that an ad is
    // ready.
    bool CanShowInterstitial() const override { return interstitial && interstitial->is_loaded(); }
    bool CanShowRewarded() const override { return rewarded && rewarded->is_loaded(); }
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void RequestInterstitial() override;
    void RequestRewarded() override;

    void OnInterstitialFailed(const std::string& message) { interstitial_failed(message); }
    void OnRewardedFailed(const std::string& message) { rewarded_failed(message); }
    void OnRewardEarned(double amount);

private:
    bool begin_request(std::string_view kind, const std::string& id) const;

    std::string interstitialID, rewardedID;
    std::optional<Sdk::Admob::FullScreenAd> interstitial;  ///< Good for one ad: each request makes its own.
    std::optional<Sdk::Admob::FullScreenAd> rewarded;      ///< Made once, and reloaded.
};

}  // namespace Velmora::AdManagement
