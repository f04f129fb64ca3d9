#pragma once

#include <string>

namespace Network {

/// Whether any interface besides the loopback is up. Sends nothing, and is cheap enough for every frame.
bool is_reachable();

/// Hands an address to the desktop's opener, with no shell involved, and does not wait for it.
void open_url(const std::string& url);
/// With this off, `open_url` only writes to the `Journal`.
void set_opens_urls(bool opens);

/// One for each engine.
struct State {
    bool opens_urls = true;
    bool is_reachable = false;  ///< As last looked at.
    double next_look = 0;       ///< Real time.
};

}  // namespace Network
