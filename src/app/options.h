#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

/// The options that the game and the playtest tool share. `Options` has the fields of those names. A build
/// that has no development mode still takes `--development`, to refuse it with a reason, but does not offer
/// it.
template <class Options>
void add_common_options(CLI::App& app, Options& options, bool offers_development) {
    app.add_option("--data-dir", options.data_dir, "Where the save and the ghosts are kept")
        ->type_name("DIR");
    app.add_option("--settings", options.settings_file, "Settings to merge over assets/settings.json")
        ->type_name("FILE");
    CLI::Option* development =
        app.add_flag("--development", options.development, "Allow the cheats and write the development log");
    if (!offers_development) development->group("");  // An option in no group is left out of --help.

    const auto read_size = [&options](const std::string& size) {
        char rest = 0;
        const bool is_pair =
            std::sscanf(size.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
        if (!is_pair || std::min(options.width, options.height) < 100 ||
            std::max(options.width, options.height) > 8192) {
            throw CLI::ValidationError("--size", "must be like 1280x720, each side from 100 to 8192");
        }
    };
    app.add_option_function<std::string>("--size", read_size, "The window's size in pixels")
        ->type_name("WxH");
}
