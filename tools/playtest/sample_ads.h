#pragma once

#include "playtest/loopback_server.h"

/// A mediation answer with 30 s between interstitials. The two orders are the insides of JSON lists.
inline std::string configuration(std::string_view interstitial, std::string_view rewarded) {
    return fmt::format(R"({{"interstitial_timer": 30, "interstitial": [{}], "rewarded": [{}],
        "applovin": {{"sdk_key": "hidden-sdk-key"}}, "chartboost": {{"app_signature": "hidden-signature"}},
        "admob": {{"interstitial_ad_unit_id": "i", "rewarded_video_ad_unit_id": "r", "smart_banner": "b"}}}})",
                       interstitial, rewarded);
}

/// Settings that switch ads on against that server.
inline std::string ads_on(const LoopbackServer& server, std::string_view logging = "Detailed") {
    return fmt::format(R"({{"AdManager": {{"adsEnabled": true, "logging": "{}", "serverURL": "{}",
        "androidKey": "key", "androidSecret": "hidden secret", "admob": {{"androidAppID": "app"}}}}}})",
                       logging, server.url());
}
