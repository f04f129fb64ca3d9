// The trial scene, to be looked at: in a window, or with --playtest through the playtest tool's commands.

#include <iostream>

#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "support/trial_scene.h"

int main(int argc, char** argv) try {
    if (argc > 1 && std::string_view(argv[1]) == "--playtest") {
        Playtest game({.content = load_trial_scene});
        for (std::string line; std::getline(std::cin, line);) std::cout << run_command(game, line) << '\n';
        return 0;
    }
    Engine engine({.data_dir = argc > 1 ? argv[1] : "build/trial"});
    load_trial_scene();
    engine.run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
