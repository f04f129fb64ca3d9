#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::AdManagement::Common {

/// The mediation server's answer. The fields are named as its JSON keys.
struct MediationData {
    struct Chartboost {
        std::string app_id, app_signature;
    };
    struct Applovin {
        std::string app_bundle_id_or_package_name, sdk_key;
    };
    struct Admob {
        std::string interstitial_ad_unit_id, rewarded_video_ad_unit_id, smart_banner;
    };
    struct AdColony {
        std::string app_id, interstitial_video_zone_id, rewarded_video_zone_id;
    };

    std::string version;
    Chartboost chartboost;
    Applovin applovin;
    Admob admob;
    AdColony adcolony;
    int interstitial_timer = 0;                       ///< Seconds between interstitials.
    std::vector<std::string> interstitial, rewarded;  ///< Network keys, highest priority first.

    /// A missing key leaves its field empty. Anything else that is amiss throws a `DataError`.
    static MediationData parse(std::string_view json);
    /// The answer as a log may show it: with its keys masked, and not quoted at all unless it parses.
    static std::string loggable(std::string_view json);
};

}  // namespace Velmora::AdManagement::Common
