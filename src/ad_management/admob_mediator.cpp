/*
 * Loads and shows AdMob's full-screen ads. `Initialize` stores the ids and starts the SDK before
 * loading begins; each request checks its id, makes or reuses an ad object and ties its callbacks
 * to this mediator's handlers. A show passes the loaded state to `begin_show` and touches the ad
 * object only if that agrees.
 */
#include "ad_management/admob_mediator.h"

#include <fmt/core.h>

#include "ad_management/ad_log.h"

namespace Velmora::AdManagement {

using Sdk::Admob::AdListener;
using Format = Sdk::Admob::FullScreenAd::Format;

void AdmobMediator::Initialize(const std::string& appID, const std::string& interstitial_id,
                               const std::string& rewarded_id, bool interstitialEnabled,
                               bool rewardedEnabled) {
    if (appID.empty()) {
        AdLog::error_detail("Trying to initialize Admob but the appID is not set!");
        return;
    }
    AdLog::detail("Initializing Admob...");
    // Stored before `begin_loading`, because a request with an empty id is refused.
    interstitialID = interstitial_id;
    rewardedID = rewarded_id;
    Sdk::Admob::initialize(appID);
    begin_loading(interstitialEnabled, rewardedEnabled);
}

// An empty id ends the request here without calling a failure handler.
bool AdmobMediator::begin_request(std::string_view kind, const std::string& id) const {
    if (id.empty()) {
        AdLog::error_detail(fmt::format("Trying to load Admob {}, but the id is not set!", kind));
        return false;
    }
    log_request(kind);
    return true;
}

void AdmobMediator::RequestInterstitial() {
    if (!begin_request("interstitial", interstitialID)) return;
    // A new object replaces the former one, and its callbacks are in place before `load`, so the
    // answer finds them.
    interstitial.emplace(Format::interstitial, interstitialID,
                         AdListener{.loaded = handler(&AdmobMediator::OnInterstitialLoaded),
                                    .failed = handler(&AdmobMediator::OnInterstitialFailed),
                                    .closed = handler(&AdmobMediator::OnInterstitialClosed)});
    interstitial->load({});
}

void AdmobMediator::RequestRewarded() {
    if (!begin_request("rewarded", rewardedID)) return;
    // Later requests skip this block and reload the same object with the callbacks it already has.
    if (!rewarded) {
        rewarded.emplace(Format::rewarded, rewardedID,
                         AdListener{.loaded = handler(&AdmobMediator::OnRewardedLoaded),
                                    .failed = handler(&AdmobMediator::OnRewardedFailed),
                                    .closed = handler(&AdmobMediator::OnRewardedClosed),
                                    .earned = handler(&AdmobMediator::OnRewardEarned)});
    }
    rewarded->load({});
}

void AdmobMediator::ShowInterstitial() {
    // The dereference relies on `begin_show` returning false when the ad was never made or is not
    // loaded.
    if (begin_show("interstitial", CanShowInterstitial())) interstitial->show();
}

void AdmobMediator::ShowRewarded() {
    if (begin_show("rewarded", CanShowRewarded())) rewarded->show();
}

void AdmobMediator::OnRewardEarned(double amount) {
    AdLog::detail(fmt::format("Admob reward earned: {}", amount));
    RewardEarned(amount);
}

}  // namespace Velmora::AdManagement
