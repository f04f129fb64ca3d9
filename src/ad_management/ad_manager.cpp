/*
 * Runs the ad state of the game. Mediators report loaded, showing, closing and earned ads here;
 * `on_frame` then lets time and sound go again, starts queued routines and pays rewards. A loaded
 * report puts the mediator into a map by network key, and a show walks the server's order, takes
 * the first key it finds out of the map and calls that mediator. `isShowingAd` ties these
 * together: it blocks further shows, halts the interstitial countdown and keeps the game held.
 */
#include "ad_management/ad_manager.h"

#include <algorithm>

#include "ad_management/ad_log.h"
#include "ad_management/admob_banner.h"
#include "ad_management/mediator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"

namespace Velmora::AdManagement {

void AdManager::on_create() {
    if (logging == LoggingMode::Detailed) {
        Log::info("AdManager OnRewardEarned event invokations: {}", OnRewardEarnedEvent.size());
    }
    // A later manager removes its own object and returns before it subscribes or fetches, so the
    // first one keeps its state.
    if (Instance) {
        destroy(object());
        return;
    }
    Instance = *this;
    Scenes::keep_across_loads(object());
    Scenes::on_loaded().add(*this, [this](const std::string& /*scene*/) { OnSceneLoaded(); });
    // Called directly, because `set_AdsEnabled(true)` acts only on a change and the flag is
    // already true here.
    if (adsEnabled) switch_on();
    if (shroud) shroud->set_active(false);
}

void AdManager::set_AdsEnabled(bool value) {
    if (!Instance) return;
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    AdLog::detail(fmt::format("Trying to set AdsEnabled to: {}, value was: {}", word(value),
                              word(Instance->adsEnabled)));
    if (value && !Instance->adsEnabled) {
        Instance->switch_on();
    } else if (!value && Instance->adsEnabled) {
        Instance->switch_off();
    }
}

void AdManager::switch_on() {
    adsEnabled = true;
    GetMediationInfo();
    OnAdsEnabled();
}

// The flag and the mediators go before the event, so listeners already see ads as off.
// `isShowingAd` and `showing_` stay as they are: an ad on screen holds the game until its closing
// is reported.
void AdManager::switch_off() {
    adsEnabled = false;
    ClearMediationInfo();
    OnAdsDisabled();
}

void AdManager::on_frame() {
    if (adsEnabled) {
        for (const auto& mediator : mediators) mediator->Update();
        // The count may end a little below 0: 0.010 left less a frame of 0.016 gives -0.006, which
        // `CanShowInterstitial` takes as due.
        if (mediationData && !isShowingAd && interstitialTimeLeft > 0) {
            interstitialTimeLeft -= Time::real_delta();
        }
    }
    // The list is swapped out first, so a routine queued during the loop waits for the next frame
    // instead of growing the vector under it.
    for (Routine& routine : std::exchange(queuedRoutines, {})) {
        if (routine) start(std::move(routine));
    }
    // The exchange clears the mark, so one closing gives one release and later frames leave the
    // time scale alone.
    if (std::exchange(handleUnpause, false)) hold_game(false);
    if (isShowingAd) hold_game(true);  // Leaving a run sets time going, which must wait for the ad.
    if (shroud && shroud->is_active() != isShowingAd) shroud->set_active(isShowingAd);
    if (!rewards.empty()) pay_rewards();
}

void AdManager::QueueCoroutine(Routine routine) { queuedRoutines.push_back(std::move(routine)); }

// Compares pointers, so a mediator from an earlier configuration fails even if its network is
// listed again.
bool AdManager::IsValidMediator(const std::shared_ptr<Mediator>& mediator) const {
    return std::ranges::find(mediators, mediator) != mediators.end();
}

// `emplace` keeps an entry that is already there, so a repeated report changes nothing.
void AdManager::OnInterstitialLoaded(const std::shared_ptr<Mediator>& mediator) {
    if (IsValidMediator(mediator)) interstitials.emplace(mediator->Provider(), mediator);
}

void AdManager::OnRewardedLoaded(const std::shared_ptr<Mediator>& mediator) {
    if (IsValidMediator(mediator)) rewardedAds.emplace(mediator->Provider(), mediator);
}

void AdManager::offer_interstitial() {
    if (Instance) Instance->ShowInterstitial();
}

void AdManager::ShowInterstitial() {
    // The dereference below rests on this check: the maps take only mediators built from a
    // configuration, and `ClearMediationInfo` empties them along with it.
    if (!may_show() || !CanShowInterstitial()) return;
    AdLog::detail("Trying to show interstitial...");
    show_first(interstitials, mediationData->interstitial, "interstitial", &Mediator::ShowInterstitial);
}

void AdManager::ShowRewarded() {
    if (!may_show() || !CanShowRewarded()) return;
    AdLog::detail("Trying to show rewarded...");
    show_first(rewardedAds, mediationData->rewarded, "Rewarded", &Mediator::ShowRewarded);
}

void AdManager::show_first(ReadyAds& ready, const std::vector<std::string>& order, std::string_view kind,
                           void (Mediator::*show)()) {
    // With the order "x", "admob" and only "admob" ready, "x" is passed over and AdMob shows.
    const auto key =
        std::ranges::find_if(order, [&](const std::string& each) { return ready.contains(each); });
    if (key == order.end()) return;
    AdLog::info(fmt::format("Showing {}...", kind), fmt::format("Showing {} {}...", *key, kind));
    // The entry leaves the map before the show, so the network needs a new loaded report to count
    // as ready again. The local pointer keeps the mediator alive through the call.
    const std::shared_ptr<Mediator> mediator = ready.extract(*key).mapped();
    ((*mediator).*show)();
    // A rewarded ad restarts this wait too: with a timer of 60 and 5 seconds left, a video sets it
    // back to 60.
    interstitialTimeLeft = mediationData->interstitial_timer;
}

void AdManager::OnAdShowing(const std::shared_ptr<Mediator>& mediator) {
    if (!mediator) return;
    showing_ = mediator;
    isShowingAd = true;
    handleUnpause = false;  // The ad before may have closed in this very frame.
    hold_game(true);
}

void AdManager::OnAdClosing(const std::shared_ptr<Mediator>& mediator) {
    if (!mediator) return;
    isShowingAd = false;
    handleUnpause = true;
    showing_ = nullptr;
}

void AdManager::hold_game(bool is_held) const {
    if (pauseWhenShowingAd) Time::set_scale(is_held ? 0 : 1);
    if (muteWhenShowingAd) Audio::set_paused(is_held);
}

bool AdManager::IsShowingShroud() const { return shroud && shroud->is_active(); }

void AdManager::EarnReward(const std::shared_ptr<Mediator>& mediator, int amount) {
    // An amount of 0 is queued as well, so listeners can hear of a reward with a sum of 0.
    if (mediator && amount >= 0) rewards.push_back({mediator, amount});
}

void AdManager::pay_rewards() {
    AdLog::detail(fmt::format("Rewards waiting: {}", rewards.size()));
    int sum = 0;
    // Rewards of 10 and 5 in one frame raise the event once, with 15. The list is emptied first,
    // so a reward earned by a listener waits for the next frame.
    for (const Common::Reward& reward : std::exchange(rewards, {})) {
        sum = saturating_add(sum, reward.amount);
        AdLog::info("Reward earned!", fmt::format("Reward earned from {}", reward.mediator->Provider()));
    }
    OnRewardEarnedEvent(sum);
}

void AdManager::RegisterBanner(AdmobBanner& banner) {
    // Removing first leaves one entry however often a banner registers. If no configuration is
    // there yet, `apply_configuration` hands over the id later.
    UnregisterBanner(banner);
    banners.emplace_back(banner);
    if (AdsReady()) banner.Initialize(mediationData->admob.smart_banner);
}

void AdManager::UnregisterBanner(AdmobBanner& banner) { std::erase(banners, Ref<AdmobBanner>(banner)); }

void AdManager::OnSceneLoaded() {
    AdLog::detail("Scene loaded, checking for banners.");
    // `DestroyBanner` drops only the view and leaves `banners` unchanged, so the loop can run over
    // the list itself.
    for (const Ref<AdmobBanner>& banner : banners) {
        if (banner && !banner->IsPersistent()) banner->DestroyBanner();
    }
    AdLog::detail(BannerExists() ? "Scene loaded, all banners destroyed." : "No banners found.");
}

}  // namespace Velmora::AdManagement
