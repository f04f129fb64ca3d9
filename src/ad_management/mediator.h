#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"

namespace Velmora::AdManagement {

/// One advertising network, as the manager sees it. Each kind of ad goes round: requested, loaded and
/// reported, shown, closed, requested again. A failed load is retried for as long as the manager keeps the
/// mediator. Create one with `std::make_shared`.
class Mediator : public std::enable_shared_from_this<Mediator> {
public:
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() { unsubscribe(); }

    bool Initialized() const { return initialized_; }
    bool InterstitialEnabled() const { return interstitial_enabled_; }
    bool RewardedEnabled() const { return rewarded_enabled_; }

    /// The network's key in the configuration.
    virtual std::string_view Provider() const = 0;
    virtual bool CanShowInterstitial() const = 0;
    virtual bool CanShowRewarded() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    /// Each frame while ads are on.
    virtual void Update() {}
    virtual void RequestInterstitial() = 0;
    virtual void RequestRewarded() = 0;

    // The SDK callbacks that are alike for every network.
    void OnInterstitialLoaded();
    void OnRewardedLoaded();
    void OnInterstitialClosed();
    void OnRewardedClosed();

    /// The manager has dropped it. It gives up its subscriptions, once any ad it has on screen has closed.
    void retire();

protected:
    using Request = void (Mediator::*)();

    /// `title` is the network's name in the log.
    explicit Mediator(std::string_view title) : title_(title) {}

    void InterstitialReady();
    void RewardedReady();
    /// Cuts off fractions, stops at the largest int, and refuses what `is_valid_reward` does not pass.
    void RewardEarned(double amount);
    void BeforeAdOpened();
    void AfterAdClosed();
    void Retry(Request action);
    Routine RetryRoutine(Request action);

    /// The last step of an initialisation: requests the first ads.
    void begin_loading(bool interstitial_enabled, bool rewarded_enabled);
    void log_request(std::string_view kind) const;
    /// Holds the game for the ad, if there is one. True when the SDK should now show it.
    bool begin_show(std::string_view kind, bool is_loaded);
    // These log and retry. The reason is empty where the SDK gives none.
    void interstitial_failed(std::string_view reason);
    void rewarded_failed(std::string_view reason);

    /// A member as an SDK callback, which does not keep the mediator alive beyond the call.
    template <class Network, class... Arguments>
    auto handler(void (Network::*method)(Arguments...)) {
        return [weak = weak_from_this(), method](Arguments... arguments) {
            if (const auto self = weak.lock()) (static_cast<Network&>(*self).*method)(arguments...);
        };
    }

    /// Listens until retired or destroyed. An event that can go away first needs the `owner` it goes with.
    template <class Method, class... Arguments>
    void subscribe(Event<Arguments...>& event, Method method, Component* owner = nullptr) {
        subscriptions_.emplace_back([&event, id = event.add(handler(method)), has_owner = owner != nullptr,
                                     holder = Ref<Component>(owner)] {
            if (!has_owner || holder) event.remove(id);
        });
    }

private:
    static Routine retry_later(std::shared_ptr<Mediator> self, Request action);
    bool is_current();
    void log_failure(std::string_view kind, std::string_view reason) const;
    void unsubscribe();

    std::string_view title_;
    bool initialized_ = false, interstitial_enabled_ = false, rewarded_enabled_ = false;
    bool is_retired_ = false;
    std::vector<std::function<void()>> subscriptions_;  ///< Each call ends one.
};

/// Finite and not negative.
bool is_valid_reward(double amount);

}  // namespace Velmora::AdManagement
