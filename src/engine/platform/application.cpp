/*
 * Tells which program this is, on what device and in which mode it runs, and shows errors in a
 * message box. The device's names are read from Linux's firmware files at each call, while the
 * development flag lives in the engine's state.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <fstream>
#include <stdexcept>

#include "engine/engine_state.h"

namespace Application {
namespace {

// A file that is missing or unreadable leaves the line empty.
std::string firmware_field(const std::string& name) {
    std::string line;
    std::getline(std::ifstream("/sys/class/dmi/id/" + name), line);
    return line;
}

}  // namespace

std::string identifier() { return "com.velmora.gritwheel"; }
std::string product_name() { return "Gritwheel"; }
std::string version() { return GRITWHEEL_VERSION; }
std::string device_manufacturer() { return firmware_field("sys_vendor"); }
std::string device_model() { return firmware_field("product_name"); }
bool is_development() { return engine_state().is_development; }
bool has_development_mode() { return !GRITWHEEL_SHIPPING; }

void set_development(bool development) {
    // Only switching on is refused.
    if (development && !has_development_mode())
        throw std::runtime_error("A shipping build has no development mode.");
    engine_state().is_development = development;
}

void show_failure(const std::string& message) {
    // Without a parent window, the box also works before SDL has been initialised.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, product_name().c_str(), message.c_str(), nullptr);
}

}  // namespace Application
