#pragma once

#include <string>

// The ids that a deployment sets for each network, as opposed to those that the mediation server sends.
namespace Velmora::AdManagement::Common {

struct AdmobData {
    std::string androidAppID, iosAppID;

    const std::string& AppID() const { return androidAppID; }
};

struct AppLovinData {
    std::string interstitialZone, rewardedZone;

    const std::string& InterstitialZone() const { return interstitialZone; }
    const std::string& RewardedZone() const { return rewardedZone; }
};

struct ChartboostData {
    std::string androidAppID, androidSignature, iosAppID, iosSignature;

    const std::string& AppID() const { return androidAppID; }
    const std::string& Signature() const { return androidSignature; }
};

}  // namespace Velmora::AdManagement::Common
