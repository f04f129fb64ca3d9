/*
 * Reads the command line into the engine's options, creates the engine, loads the content and runs
 * the game. An exception on the way is logged and shown, and the process returns 1.
 */
#include "content/content.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "options.h"

int main(int argc, char** argv) try {
    EngineOptions options;
    options.window_icon = "ui/pictures/app_icon";

    CLI::App app("Gritwheel: two pedals and nitro over the hills.", "gritwheel");
    add_common_options(app, options, Application::has_development_mode());
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.set_version_flag("--version", Application::product_name() + " " + Application::version());
    // This macro returns from main by itself after --help, --version or a bad option, so no engine
    // is created then.
    CLI11_PARSE(app, argc, argv);

    Engine engine(options);
    load_content();
    engine.run();
    return 0;
} catch (const std::exception& error) {
    Log::error(error.what());
    Application::show_failure(error.what());
    return 1;
}
