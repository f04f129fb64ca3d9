/*
 * Looks up each link by name in the settings at every call and keeps no copy here. Some settings
 * hold a whole address, others a prefix that is completed with the application's identifier.
 */
#include "frontend/social/constants.h"

#include "engine/platform/application.h"
#include "engine/storage/settings.h"

namespace {

std::string address(std::string_view name) { return Settings::of("constants")[name].text(); }

// Nothing is put between the two parts, so the setting must end with its own separator: "x/" and
// "a.b" give "x/a.b".
std::string address_of_this_game(std::string_view prefix_name) {
    return address(prefix_name) + Application::identifier();
}

}  // namespace

std::string constants::URL_STORE_ANDROID() { return address_of_this_game("URL_STORE_ANDROID_PREFIX"); }
std::string constants::URL_STORE_IOS() { return address("URL_STORE_IOS"); }
std::string constants::URL_STORE_AMAZON() { return address_of_this_game("URL_STORE_AMAZON_PREFIX"); }

std::string constants::URL_DEVELOPER_ANDROID() { return address("URL_DEVELOPER_ANDROID"); }
std::string constants::URL_DEVELOPER_IOS() { return address("URL_DEVELOPER_IOS"); }
// Unlike the other two developer links, this one depends on the game's identifier.
std::string constants::URL_DEVELOPER_AMAZON() { return address_of_this_game("URL_DEVELOPER_AMAZON_PREFIX"); }

std::string constants::URL_YOUTUBE_CHANNEL() { return address("URL_YOUTUBE_CHANNEL"); }
std::string constants::URL_STORE_FULL() { return address("URL_STORE_FULL"); }
