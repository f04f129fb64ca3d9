#pragma once

#include <string>

/// The maker's links, from the "constants" block of the settings.
namespace constants {

// The game's own page in each store.
std::string URL_STORE_ANDROID();
std::string URL_STORE_IOS();
std::string URL_STORE_AMAZON();

// The maker's page in each store.
std::string URL_DEVELOPER_ANDROID();
std::string URL_DEVELOPER_IOS();
std::string URL_DEVELOPER_AMAZON();

std::string URL_YOUTUBE_CHANNEL();
/// The short link that goes into a share text.
std::string URL_STORE_FULL();

}  // namespace constants
