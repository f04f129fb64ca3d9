/*
 * Carries out the steps of an ad's life that networks share: it logs, reports to the AdManager,
 * retries failed loads and requests the next ad after a close. SDK callbacks arrive here and
 * become calls on AdManager::Instance that pass shared_from_this, so the manager must exist and a
 * shared_ptr must own the mediator. A retired mediator requests nothing after a close, and drops
 * its subscriptions at once or when its ad on screen has closed.
 */
#include "ad_management/mediator.h"

#include <fmt/core.h>

#include <cmath>

#include "ad_management/ad_log.h"
#include "ad_management/ad_manager.h"
#include "engine/scene/geometry.h"

namespace Velmora::AdManagement {

// Zero passes. NaN and the infinities do not, nor does -0.5, although it would be cut to zero.
bool is_valid_reward(double amount) { return std::isfinite(amount) && amount >= 0; }

void Mediator::begin_loading(bool interstitial_enabled, bool rewarded_enabled) {
    // The state is set before the requests, so a callback that comes during one of them already
    // sees it.
    initialized_ = true;
    interstitial_enabled_ = interstitial_enabled;
    rewarded_enabled_ = rewarded_enabled;
    if (interstitial_enabled) RequestInterstitial();
    if (rewarded_enabled) RequestRewarded();
}

void Mediator::log_request(std::string_view kind) const {
    AdLog::detail(fmt::format("Requesting {} {}...", title_, kind));
}

void Mediator::OnInterstitialLoaded() {
    AdLog::detail(fmt::format("{} interstitial has been loaded.", title_));
    InterstitialReady();
}

void Mediator::OnRewardedLoaded() {
    AdLog::detail(fmt::format("{} rewarded has been loaded.", title_));
    RewardedReady();
}

void Mediator::InterstitialReady() { AdManager::Instance->OnInterstitialLoaded(shared_from_this()); }

void Mediator::RewardedReady() { AdManager::Instance->OnRewardedLoaded(shared_from_this()); }

void Mediator::interstitial_failed(std::string_view reason) {
    log_failure("interstitial", reason);
    Retry(&Mediator::RequestInterstitial);
}

void Mediator::rewarded_failed(std::string_view reason) {
    log_failure("rewarded", reason);
    Retry(&Mediator::RequestRewarded);
}

void Mediator::log_failure(std::string_view kind, std::string_view reason) const {
    AdLog::error_detail(
        fmt::format("{} {} failed to load{}{}", title_, kind, reason.empty() ? "!" : ": ", reason));
}

bool Mediator::is_current() { return AdManager::Instance->IsValidMediator(shared_from_this()); }

void Mediator::Retry(Request action) {
    if (action && is_current()) AdManager::Instance->QueueCoroutine(RetryRoutine(action));
}

Routine Mediator::RetryRoutine(Request action) { return retry_later(shared_from_this(), action); }

// Static, with the owner as a parameter: a coroutine keeps its parameters but not the object
// behind `this`, so this copy is what keeps the mediator alive during the wait.
Routine Mediator::retry_later(std::shared_ptr<Mediator> self, Request action) {
    co_await real_seconds(AdManager::retryInterval);
    // Asked again, because the manager may have dropped the mediator during the wait.
    if (action && self->is_current()) ((*self).*action)();
}

bool Mediator::begin_show(std::string_view kind, bool is_loaded) {
    if (!is_loaded) {
        AdLog::error_detail(fmt::format("Trying to show {} {}, but it's not loaded!", title_, kind));
        return false;
    }
    AdLog::detail(fmt::format("Showing {} {}...", title_, kind));
    // The manager hears of the ad before the caller asks the SDK to show it.
    BeforeAdOpened();
    return true;
}

void Mediator::BeforeAdOpened() { AdManager::Instance->OnAdShowing(shared_from_this()); }

void Mediator::RewardEarned(double amount) {
    // While a retired mediator's video runs, its successor hears the same process-wide callbacks.
    const Mediator* showing = AdManager::Instance->showing_mediator();
    // The one that is showing still listens and gets this event itself, so counting it here too
    // would pay twice. With no ad showing, the reward is accepted.
    if (showing && showing != this && showing->Provider() == Provider()) return;

    if (is_valid_reward(amount)) {
        // Cutting the fraction first makes 2.9 pay 2, where rounding alone would pay 3.
        AdManager::Instance->EarnReward(shared_from_this(), round_to_int(std::trunc(amount)));
    } else {
        AdLog::error_detail(fmt::format("{} reward failed: the amount is negative or not finite", title_));
    }
}

void Mediator::OnInterstitialClosed() {
    AfterAdClosed();
    if (interstitial_enabled_ && !is_retired_) RequestInterstitial();
}

void Mediator::OnRewardedClosed() {
    AfterAdClosed();
    if (rewarded_enabled_ && !is_retired_) RequestRewarded();
}

void Mediator::AfterAdClosed() {
    AdManager::Instance->OnAdClosing(shared_from_this());
    if (is_retired_) unsubscribe();
}

void Mediator::retire() {
    is_retired_ = true;
    // With its ad on screen it must go on listening, or the reward and the close would go unheard.
    // AfterAdClosed then ends the subscriptions.
    if (AdManager::Instance->showing_mediator() != this) unsubscribe();
}

void Mediator::unsubscribe() {
    // The list is emptied before the calls run, so a second round, as when the destructor follows
    // retire, finds nothing to end.
    for (const auto& end : std::exchange(subscriptions_, {})) end();
}

}  // namespace Velmora::AdManagement
