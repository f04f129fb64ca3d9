#pragma once

#include <string>

namespace Application {

std::string identifier();
std::string product_name();
std::string version();

/// The development-build flag, which `--development` sets.
bool is_development();
/// False in a shipping build.
bool has_development_mode();
/// Throws when a shipping build is asked to switch it on.
void set_development(bool development);

/// Shows why the game has to end in a window of its own, since a game started from the desktop has no
/// terminal to read. Returns when the player closes it, or at once when there is no display.
void show_failure(const std::string& message);

// The device's build information; empty where the system does not tell.
std::string device_manufacturer();
std::string device_model();

}  // namespace Application
