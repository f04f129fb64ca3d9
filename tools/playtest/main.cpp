/*
 * Reads commands from standard input until it ends, passes each to the one game that lives
 * throughout, and prints the answers in the same order. An exception that gets out of a command is
 * logged and ends the program with status 1.
 */
#include <iostream>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "options.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) try {
    PlaytestOptions options;
    CLI::App app("Plays Gritwheel without a window: one command a line in, one line of JSON out.");
    add_common_options(app, options, Application::has_development_mode());
    app.get_option("--data-dir")->required();
    app.add_option("--fps", options.fps, "Frames for each simulated second")->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.seed, "Of the random generator");
    app.add_option("--date", options.date, "The wall clock at the start, as \"YYYY-MM-DD HH:MM:SS\"");
    CLI11_PARSE(app, argc, argv);

    Playtest game(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. `endl` flushes, so a program that waits for each answer gets
        // it at once.
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            std::cout << run_command(game, line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    Log::error(error.what());
    return 1;
}
