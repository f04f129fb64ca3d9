#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/renewal.h"
#include "sdk/applovin.h"

namespace Velmora::AdManagement {

/// Turns AppLovin's text messages into events. The first one lives as long as the process.
class AppLovinEvents : public Sdk::AppLovin::Receiver {
public:
    static inline Ref<AppLovinEvents> instance;
    static inline const bool renewed_ = renew_with_each_engine(instance);

    Event<> OnInterstitialLoaded, OnInterstitialFailed, OnInterstitialClosed;
    Event<> OnRewardedLoaded, OnRewardedFailed, OnRewardedClosed;
    Event<double> OnRewardEarned;

    void onAppLovinEventReceived(const std::string& ev) override;

private:
    void on_create() override;
    void raise_reward(std::string_view ev) const;
};

}  // namespace Velmora::AdManagement
