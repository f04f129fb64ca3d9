/*
 * Receives AppLovin's messages as text, looks for a known token in each and raises the matching
 * event, so that listeners need not read the text. Reward messages also carry an amount, which is
 * parsed and checked before the event goes out.
 */
#include "ad_management/applovin_events.h"

#include <charconv>
#include <optional>

#include "ad_management/ad_log.h"
#include "ad_management/mediator.h"
#include "engine/scene/scenes.h"

namespace Velmora::AdManagement {
namespace {

/// The second piece of "TOKEN|AMOUNT|CURRENCY". It has a decimal point in every locale.
std::optional<double> amount_in(std::string_view ev) {
    // "REWARDAPPROVEDINFO|10|X" gives 10. Without a bar there is no amount; without a second bar
    // the rest of the text is the piece.
    const std::size_t bar = ev.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    ev.remove_prefix(bar + 1);
    const std::string_view piece = ev.substr(0, ev.find('|'));
    const char* const end = piece.data() + piece.size();
    double amount = 0;
    const auto [stop, error] = std::from_chars(piece.data(), end, amount);
    // `from_chars` stops at the first character it cannot use, so "10x" fails on `stop != end`,
    // and an empty piece fails with an error.
    if (error != std::errc{} || stop != end || !is_valid_reward(amount)) return std::nullopt;
    return amount;
}

}  // namespace

void AppLovinEvents::on_create() {
    if (instance) {
        destroy(object());
        return;
    }
    instance = *this;
    Scenes::keep_across_loads(object());
}

void AppLovinEvents::onAppLovinEventReceived(const std::string& ev) {
    AdLog::detail("AppLovin event: " + ev);
    // No token here is part of another, so the order of the rows does not matter. A new token that
    // contains one of these must stand before it, because the first match wins.
    const std::pair<std::string_view, const Event<>*> plain_events[] = {
        {"LOADEDINTER", &OnInterstitialLoaded},     {"HIDDENINTER", &OnInterstitialClosed},
        {"LOADINTERFAILED", &OnInterstitialFailed}, {"LOADEDREWARDED", &OnRewardedLoaded},
        {"LOADREWARDEDFAILED", &OnRewardedFailed},  {"HIDDENREWARDED", &OnRewardedClosed},
    };
    for (const auto& [token, event] : plain_events) {
        if (ev.find(token) == std::string::npos) continue;
        event->raise(this);
        return;
    }
    // Without a listener the amount is not read, so a malformed one logs no error either.
    if (ev.find("REWARDAPPROVEDINFO") != std::string::npos && OnRewardEarned.size() > 0) raise_reward(ev);
}

void AppLovinEvents::raise_reward(std::string_view ev) const {
    if (const std::optional<double> amount = amount_in(ev)) {
        OnRewardEarned.raise(this, *amount);
    } else {
        AdLog::error("Something went wrong with AppLovin reward!",
                     "AppLovin reward failed: the message holds no finite amount of 0 or more");
    }
}

}  // namespace Velmora::AdManagement
