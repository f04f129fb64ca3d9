#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ad_management/common/mediation_data.h"
#include "ad_management/common/network_settings.h"
#include "ad_management/common/reward.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/event.h"
#include "engine/scene/renewal.h"

namespace Velmora::AdManagement {

class AdmobBanner;
class Mediator;

enum class LoggingMode { Disabled, Basic, Detailed };

/// Decides which advertising network shows the next ad. The first one lives as long as the process.
///
/// It fetches the networks' order from the mediation server and builds a `Mediator` for each. Those report
/// their loaded ads, and a show takes the first ready one in the server's order. Reports only mark and queue:
/// retries start, time and sound come back and rewards are paid in the manager's next frame.
class AdManager : public Component {
public:
    static constexpr float retryInterval = 5;  ///< Real seconds from a failed load to the next try.
    /// The age at which the configuration is fetched again when the game regains focus.
    static constexpr std::chrono::minutes minUpdateInterval{30};

    static inline Ref<AdManager> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Event<int> OnRewardEarnedEvent;  ///< With the sum of a frame's rewards, which is never negative.
    Event<> OnAdsEnabled, OnAdsDisabled, OnAdsReady;

    bool adsEnabled = true;  ///< Once the manager is live, switch it with `set_AdsEnabled`.
    LoggingMode logging = LoggingMode::Basic;
    std::string serverURL, version = "1";
    std::string androidKey, androidSecret, iosKey, iosSecret;
    bool pauseWhenShowingAd = true, muteWhenShowingAd = true;
    bool overrideFirstInterstitialTime = true;
    float firstInterstitialOverrideTime = 10;  ///< Real seconds, from each configuration.
    Ref<Object> shroud;                        ///< Active while an ad is on screen.
    Common::AdmobData admob;
    Common::AppLovinData appLovin;
    Common::ChartboostData chartboost;

    AdManager() = default;
    AdManager(const AdManager&) = delete;

    // For the screens. The static ones are safe to call when there is no manager.

    static bool AdsEnabled() { return Instance && Instance->adsEnabled; }
    static void set_AdsEnabled(bool value);
    static bool AdsReady() { return AdsEnabled() && Instance->mediationData; }
    /// What a page change ends with: shows an interstitial if ads are on and one can be shown.
    static void offer_interstitial();
    /// Whether a video button should be on screen.
    static bool has_video() { return AdsEnabled() && Instance->CanShowRewarded(); }

    bool CanShowInterstitial() const { return interstitialTimeLeft <= 0 && !interstitials.empty(); }
    bool CanShowRewarded() const { return !rewardedAds.empty(); }
    void ShowInterstitial();
    void ShowRewarded();
    bool IsShowingAd() const { return isShowingAd; }
    bool IsShowingShroud() const;

    LoggingMode Logging() const { return logging; }
    const Common::AdmobData& AdmobData() const { return admob; }
    const Common::AppLovinData& AppLovinData() const { return appLovin; }
    const Common::ChartboostData& ChartboostData() const { return chartboost; }

    // For the mediators and banners.

    void OnInterstitialLoaded(const std::shared_ptr<Mediator>& mediator);
    void OnRewardedLoaded(const std::shared_ptr<Mediator>& mediator);
    bool IsValidMediator(const std::shared_ptr<Mediator>& mediator) const;
    void EarnReward(const std::shared_ptr<Mediator>& mediator, int amount);
    void OnAdShowing(const std::shared_ptr<Mediator>& mediator);
    void OnAdClosing(const std::shared_ptr<Mediator>& mediator);
    /// Whose ad is on screen, or null.
    const Mediator* showing_mediator() const { return showing_.get(); }
    /// The routine starts in the next frame, and outlives scene changes.
    void QueueCoroutine(Routine routine);
    void RegisterBanner(AdmobBanner& banner);
    void UnregisterBanner(AdmobBanner& banner);
    bool BannerExists() const { return !banners.empty(); }

    // The configuration.

    void GetMediationInfo();
    void ClearMediationInfo();
    void OnMediationInfoRecieved(std::int64_t code, std::string_view body);
    /// Joins the two with exactly one "/".
    static std::string CreateURL(std::string_view base, std::string_view path);

private:
    using ReadyAds = std::map<std::string, std::shared_ptr<Mediator>, std::less<>>;  ///< By network key.

    void on_create() override;
    void on_frame() override;
    void on_focus(bool has_focus) override;
    void OnSceneLoaded();

    void switch_on();
    void switch_off();
    /// One ad at a time: the first to close would set the game going behind the other.
    bool may_show() const { return adsEnabled && !isShowingAd; }
    void show_first(ReadyAds& ready, const std::vector<std::string>& order, std::string_view kind,
                    void (Mediator::*show)());
    void hold_game(bool is_held) const;
    void pay_rewards();

    /// It holds the secret, so it must never be logged.
    std::string request_url() const;
    /// For logging the server's words, which may quote the request.
    std::string without_secrets(std::string_view answer) const;
    Routine fetch();
    void apply_configuration();
    void build_mediators();
    void drop_mediators();

    RoutineHandle mediationInfoRoutine;
    std::optional<Common::MediationData> mediationData;
    std::vector<std::shared_ptr<Mediator>> mediators;
    ReadyAds interstitials, rewardedAds;
    double interstitialTimeLeft = 0;  ///< Real seconds.
    LocalTime lastMediationUpdate = std::chrono::local_days{std::chrono::year{2000} / 1 / 1};
    std::vector<Routine> queuedRoutines;
    bool isShowingAd = false, handleUnpause = false;
    std::vector<Common::Reward> rewards;
    std::vector<Ref<AdmobBanner>> banners;
    std::shared_ptr<Mediator> showing_;  ///< Keeps even a dropped mediator alive until its ad has closed.
};

}  // namespace Velmora::AdManagement
