#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/renewal.h"

/// Chartboost: ads are cached by location, and every answer goes to callbacks that the whole process shares.
/// It reads its ids from settings of its own.
namespace Sdk::Chartboost {

using Location = std::string;
inline const Location default_location = "Default";

enum class ImpressionError { Internal, NoAdFound };

constexpr std::string_view name_of(ImpressionError error) {
    return error == ImpressionError::NoAdFound ? "NoAdFound" : "Internal";
}

inline Event<const Location&> interstitial_cached, interstitial_closed;
inline Event<const Location&> rewarded_video_cached, rewarded_video_closed;
inline Event<const Location&, ImpressionError> interstitial_failed, rewarded_video_failed;
inline Event<const Location&, int> rewarded_video_completed;  ///< With the reward.
inline const bool renewed = renew_with_each_engine(
    interstitial_cached, interstitial_closed, rewarded_video_cached, rewarded_video_closed,
    interstitial_failed, rewarded_video_failed, rewarded_video_completed);

/// Harmless to repeat.
void create();

void cache_interstitial(const Location& location);
bool has_interstitial(const Location& location);
void show_interstitial(const Location& location);

void cache_rewarded_video(const Location& location);
bool has_rewarded_video(const Location& location);
void show_rewarded_video(const Location& location);

}  // namespace Sdk::Chartboost
