/*
 * Turns the command line into one endurance pass and its result into the exit code. Each pass is a
 * subcommand whose callback stores its verdict in is_sound. CLI11 fills in the options first and
 * then runs the callback, still within the parse, so the variables the callbacks refer to must be
 * declared before it. A failed pass and an exception both end in 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "endurance/passes.h"
#include "engine/platform/log.h"
#include "playtest/parallel.h"

int main(int argc, char** argv) try {
    CLI::App app("Tries to break the game. Exits with 1 when it does. The defaults are the full trials.");
    app.option_defaults()->always_capture_default();
    // Set before the subcommands are added, because they inherit it: --seed and --jobs may then
    // follow the name of the pass, as in `monkey --seed 7`.
    app.require_subcommand(1)->fallthrough();
    std::uint64_t seed = 1;
    app.add_option("--seed", seed, "Of the pass's own luck");
    app.add_option_function<unsigned>("--jobs", set_process_limit, "Processes at once; one a core by default")
        ->check(CLI::PositiveNumber);

    bool is_sound = true;
    const auto add_pass = [&](const char* name, const char* purpose, std::function<bool()> run) {
        // `run` is copied, since it ends with this call, while is_sound lives as long as main.
        return app.add_subcommand(name, purpose)->callback([&is_sound, run] { is_sound = run(); });
    };
    const auto add_count = [](CLI::App* pass, const char* name, int& count) {
        pass->add_option(name, count)->check(CLI::PositiveNumber);
    };
    int seeds = 100, frames = 10'000, rounds = 200, variety = 5, kills = 500, cases = 10'000;
    int mutations = 5000;
    std::string directory;

    auto* pass = add_pass("monkey", "Random input", [&] { return monkey_pass(seed, seeds, frames); });
    add_count(pass, "--seeds", seeds);
    add_count(pass, "--frames", frames);
    pass = add_pass("rounds", "Looks for what grows", [&] { return rounds_pass(seed, rounds, variety); });
    add_count(pass, "--rounds", rounds);
    add_count(pass, "--variety", variety);
    pass = add_pass("kills", "SIGKILL while it saves", [&] { return kills_pass(seed, kills); });
    add_count(pass, "--kills", kills);
    pass = add_pass("saves", "Nonsense in every key of the save", [&] { return saves_pass(seed, cases); });
    add_count(pass, "--cases", cases);
    pass = add_pass("mutations", "The fuzz targets without libFuzzer",
                    [&] { return fuzz_pass(seed, mutations); });
    add_count(pass, "--count", mutations);
    app.add_subcommand("samples", "Writes libFuzzer's first inputs")
        ->callback([&] { write_fuzz_samples(directory); })
        ->add_option("directory", directory)
        ->required();

    // Has to come before the parse, which already runs the pass.
    Log::set_quiet(true);
    CLI11_PARSE(app, argc, argv);
    return is_sound ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
