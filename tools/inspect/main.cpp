// Reads and checks the game's data as the game does when it starts. The build runs it, so that a mistake in
// the data stops the build with one message, rather than failing every test that plays the game with it.

#include <fmt/core.h>

#include "content/catalog.h"
#include "engine/engine_state.h"
#include "engine/storage/settings.h"

int main() try {
    const EngineState engine;
    Settings::load("");
    catalog();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
