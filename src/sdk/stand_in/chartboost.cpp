/*
 * Implements the Chartboost interface with one `SampleAd` for each pair of ad kind and location,
 * made when that pair is first mentioned. The public functions find the ad and pass the call on.
 * Its answers fire the process-wide events, with the location as their first argument.
 */
#include "sdk/chartboost.h"

#include <map>

#include "engine/scene/renewal.h"
#include "sdk/stand_in/sample_ad.h"

namespace Sdk::Chartboost {
namespace {

using StandIn::AdKind;
using StandIn::SampleAd;

constexpr StandIn::AdNetwork network{"chartboost", "Chartboost"};

// Each answer copies the location, because it runs after the caller's reference may be gone. The
// events are fired by name, so listeners added after the ad was made are reached too.
SampleAd::Answers answers_for(AdKind kind, const Location& at) {
    if (kind == AdKind::interstitial) {
        return {[at] { interstitial_cached(at); },
                [at] { interstitial_failed(at, ImpressionError::NoAdFound); },
                [at] { interstitial_closed(at); }};
    }
    return {[at] { rewarded_video_cached(at); },
            [at] { rewarded_video_failed(at, ImpressionError::NoAdFound); },
            [at] { rewarded_video_closed(at); }, [at] { rewarded_video_completed(at, SampleAd::reward); }};
}

// The kind is part of the key, so one location can hold an interstitial and a rewarded video, each
// with its own state.
std::map<std::pair<AdKind, Location>, std::shared_ptr<SampleAd>> ads;
const bool renewed = renew_with_each_engine(ads);

SampleAd& ad(AdKind kind, const Location& location) {
    // A new key gets an empty pointer, which is filled through this reference; later calls find
    // the same ad.
    std::shared_ptr<SampleAd>& found = ads[{kind, location}];
    if (!found) found = std::make_shared<SampleAd>(network, kind, answers_for(kind, location));
    return *found;
}

}  // namespace

void create() {}

void cache_interstitial(const Location& location) { ad(AdKind::interstitial, location).load(); }
// Asking about an unknown location also adds its entry to the map.
bool has_interstitial(const Location& location) { return ad(AdKind::interstitial, location).is_loaded(); }
void show_interstitial(const Location& location) { ad(AdKind::interstitial, location).show(); }

void cache_rewarded_video(const Location& location) { ad(AdKind::rewarded, location).load(); }
bool has_rewarded_video(const Location& location) { return ad(AdKind::rewarded, location).is_loaded(); }
void show_rewarded_video(const Location& location) { ad(AdKind::rewarded, location).show(); }

}  // namespace Sdk::Chartboost
