/*
 * Implements the AppLovin interface with two shared `SampleAd` objects, one for each kind of ad.
 * The calls at the bottom fetch the ad they need, creating it on first use, and pass the request
 * on. Outcomes travel back as text messages to the `Receiver` on the object named by
 * `set_receiver`.
 */
#include "sdk/applovin.h"

#include <fmt/core.h>

#include "engine/scene/renewal.h"
#include "engine/scene/scenes.h"
#include "sdk/stand_in/sample_ad.h"

namespace Sdk::AppLovin {
namespace {

using StandIn::AdKind;
using StandIn::SampleAd;

constexpr StandIn::AdNetwork network{"applovin", "AppLovin"};

std::string receiver_name;
std::shared_ptr<SampleAd> interstitial_ad, rewarded_ad;  // Made when first asked for.
const bool renewed = renew_with_each_engine(receiver_name, interstitial_ad, rewarded_ad);

std::function<void()> message(std::string text) {
    return [text = std::move(text)] {
        // Looked up when the message is sent, not when the ad is made, so the name may be set or
        // changed later. With no such object, or no `Receiver` on it, the message is dropped.
        const Object* object = Scenes::find_by_name(receiver_name);
        if (auto* receiver = object ? object->get<Receiver>() : nullptr) {
            receiver->onAppLovinEventReceived(text);
        }
    };
}

SampleAd& interstitial() {
    if (!interstitial_ad) {
        interstitial_ad = std::make_shared<SampleAd>(
            network, AdKind::interstitial,
            SampleAd::Answers{message("LOADEDINTER"), message("LOADINTERFAILED"), message("HIDDENINTER")});
    }
    return *interstitial_ad;
}

SampleAd& rewarded() {
    if (!rewarded_ad) {
        rewarded_ad = std::make_shared<SampleAd>(
            network, AdKind::rewarded,
            SampleAd::Answers{message("LOADEDREWARDED"), message("LOADREWARDEDFAILED"),
                              message("HIDDENREWARDED"),
                              message(fmt::format("REWARDAPPROVEDINFO|{}|Coins", SampleAd::reward))});
    }
    return *rewarded_ad;
}

}  // namespace

void set_sdk_key(const std::string& /*key*/) {}
void initialize() {}
void set_receiver(const std::string& object_name) { receiver_name = object_name; }

void preload_interstitial() { interstitial().load(); }
// May be the first call of all: it then creates the ad, without asking it to load.
bool has_preloaded_interstitial() { return interstitial().is_loaded(); }
void show_interstitial() { interstitial().show(); }

void load_rewarded_interstitial() { rewarded().load(); }
bool is_rewarded_interstitial_ready() { return rewarded().is_loaded(); }
void show_rewarded_interstitial() { rewarded().show(); }

}  // namespace Sdk::AppLovin
