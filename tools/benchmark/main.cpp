// Measures the game against a bare window and prints the table. Start it with tools/bench.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "benchmark/meters.h"
#include "benchmark/stages.h"
#include "content/catalog.h"
#include "engine/platform/log.h"

namespace fs = std::filesystem;

namespace {

/// Every value reported under each name.
using Figures = std::map<std::string, std::vector<double>>;

// Runs a program and files the pairs of name and number that it prints, adding to what earlier
// runs left under the same names. exec puts the program in the shell's place, so the status that
// pclose returns is the program's own.
void collect(Figures& figures, const fs::path& program, const std::string& arguments) {
    FILE* output = popen(fmt::format("exec '{}' {}", program.string(), arguments).c_str(), "r");
    std::array<char, 64> name{};
    // The width of 63 leaves room in the array for the closing zero. Reading ends at the first
    // thing that is not a name and a number.
    for (double value = 0; std::fscanf(output, "%63s %lf", name.data(), &value) == 2;)
        figures[name.data()].push_back(value);
    if (pclose(output) != 0)
        throw std::runtime_error(fmt::format("{} {} failed", program.string(), arguments));
}

// Sets the game's worst figure against the floor's median, except for the start, where both are
// medians. at throws if a stage failed to report a name that is needed here.
void print_table(const Figures& game, const Figures& floor) {
    const auto median = [](const Figures& figures, const char* name) {
        return percentile(figures.at(name), 0.5);
    };
    const auto worst = [&](const char* name) { return percentile(game.at(name), 1); };
    const auto row = [](const char* what, double own, double base, const char* unit, double limit) {
        // The limit applies to the ratio and is itself allowed: 24 ms against 16 ms is 1.50x and
        // meets a limit of 1.5.
        fmt::print("{:<50}{:>8.2f}{:>8.2f} {:<3}{:>7.2f}x{:>7.2f}x  {}\n", what, own, base, unit, own / base,
                   limit, own / base <= limit ? "met" : "MISSED");
    };
    // Also the yardstick for loads and popups, which the bare window does not have. If it starts
    // in 200 ms, a load may take 120 ms and a popup's frame 20 ms.
    const double first_frame = median(floor, "start");
    fmt::print("{:<50}{:>8}{:>8}    {:>8}{:>8}\n", "", "game", "floor", "ratio", "limit");
    row("start to home", median(game, "start"), first_frame, "ms", 1.5);
    row("main-thread CPU for a frame of a run", worst("main_thread"), median(floor, "main_thread"), "ms", 2);
    row("process CPU for such a frame", worst("process"), median(floor, "process"), "ms", 7);
    row("process CPU for a frame of the home screen, idle", worst("home_process"), median(floor, "process"),
        "ms", 4);
    row("peak memory over home and a run", worst("memory"), median(floor, "memory"), "MB", 1.55);
    row("99th-percentile frame interval", worst("interval"), median(floor, "interval"), "ms", 1.2);
    row("slowest load of a level", worst("load"), first_frame, "ms", 0.6);
    row("longest frame on opening a popup", worst("popup"), first_frame, "ms", 0.1);
    // Already a ratio when it is reported, so its base is 1.
    row("a frame near the end, to one near the start", worst("end_to_start"), 1, "", 1.2);
    fmt::print("a run without drawing: {:.0f}x real time, to reach 300x  {}\n", worst("simulation"),
               worst("simulation") >= 300 ? "met" : "MISSED");
}

/// Each figure under the name, as the median of what the runs reported in its place. A run is a process of
/// its own, so that every first time counts in each, but a stall of the machine in one run is not taken for
/// the game's.
std::vector<double> medians(const std::vector<Figures>& runs, const std::string& name) {
    // The runs must all report the name equally often. Figures of 10 and 30, 12 and 90, and 11 and
    // 31 give 11 and 31, so the stall of 90 drops out.
    std::vector<double> figures(runs.front().at(name).size());
    for (std::size_t place = 0; place < figures.size(); ++place) {
        std::vector<double> in_place(runs.size());
        std::ranges::transform(runs, in_place.begin(),
                               [&](const Figures& run) { return run.at(name).at(place); });
        figures[place] = percentile(in_place, 0.5);
    }
    return figures;
}

// Starts this same program again for each stage and the floor program beside it, then prints the
// table from what they reported. The stages share one save directory, which is emptied once at the
// beginning.
void run_all() {
    const fs::path self = fs::read_symlink("/proc/self/exe"),
                   floor_program = self.parent_path() / "gritwheel-floor";
    const fs::path save = self.parent_path() / "bench-save";
    fs::remove_all(save);
    Figures game, floor;
    // Figures go to the game's own unless the caller wants them apart, to take medians over
    // several runs first.
    const auto stage = [&](const char* name, double argument = 0, Figures* into = nullptr) {
        collect(into ? *into : game, self, fmt::format("{} '{}' {:f}", name, save.string(), argument));
    };
    const auto append = [&](const std::string& name, const std::vector<double>& figures) {
        std::ranges::copy(figures, std::back_inserter(game[name]));
    };
    constexpr int runs = 3;

    fmt::print(stderr, "Measuring, for about seven minutes...\n");
    std::vector<Figures> simulations(runs);
    for (Figures& run : simulations) stage("simulation", 0, &run);
    append("simulation", medians(simulations, "simulation"));
    // Launches of the floor and the game take turns, so both meet the same state of the machine.
    // The floor draws 300 frames on rounds 0, 4 and 8. With 0 frames it reports its start and
    // nothing else.
    for (int i = 0; i < 9; ++i) {
        collect(floor, floor_program, fmt::format("{:f} {}", wall_ms(), i % 4 == 0 ? 300 : 0));
        stage("start", wall_ms());
    }
    for (std::size_t map = 0; map < catalog().maps.size(); ++map) {
        std::vector<Figures> loads(runs);
        // This stage has to report the load along with the CPU costs, as it supplies the first of
        // the three loads that the median is taken from.
        stage("map", static_cast<double>(map), &loads[0]);
        for (int run = 1; run < runs; ++run) stage("load", static_cast<double>(map), &loads[run]);
        for (const char* name : {"map_main_thread", "map_process"}) append(name, loads[0].at(name));
        append("load", medians(loads, "load"));
    }
    const std::vector<double>& costs = game.at("map_process");
    // The position in the list is used as the number of the map, so the map stage must report this
    // cost exactly once and the maps must be measured in order.
    const auto busiest = std::max_element(costs.begin(), costs.end()) - costs.begin();
    fmt::print("The busiest map is {}.\n", catalog().maps[busiest].name);
    stage("visit", static_cast<double>(busiest));
    stage("home");
    std::vector<Figures> visits(runs), ends(runs);
    for (Figures& visit : visits) stage("popups", static_cast<double>(busiest), &visit);
    append("popup", medians(visits, "popup"));
    // A ratio of two stretches of seconds, each open to what else the machine does meanwhile.
    for (Figures& run : ends) stage("ends", 0, &run);
    append("end_to_start", medians(ends, "end_to_start"));
    print_table(game, floor);
}

// The child's side of stage in run_all: the names here must match the ones passed there. An
// unknown name measures nothing and still ends well.
void run_stage(std::string_view stage, const std::string& data_dir, double argument) {
    Log::set_quiet(true);
    if (stage == "simulation") measure_simulation(data_dir);
    if (stage == "start") measure_start(data_dir, argument);
    if (stage == "map") measure_map(data_dir, static_cast<int>(argument));
    if (stage == "load") measure_load(data_dir, static_cast<int>(argument));
    if (stage == "home") measure_home(data_dir);
    if (stage == "visit") measure_visit(data_dir, static_cast<int>(argument), Visit::run);
    if (stage == "popups") {
        // SDL takes its hints from the environment, and this one outranks what the game asks for.
        setenv("SDL_RENDER_VSYNC", "0", 1);
        // The same visit as above, but for the popups, and with the environment set before the
        // game starts.
        measure_visit(data_dir, static_cast<int>(argument), Visit::popups);
    }
    if (stage == "ends") measure_track_ends(data_dir);
}

}  // namespace

int main(int argc, char** argv) try {
    // Three arguments, which are a stage, its save directory and a number, make this process a
    // child that measures one thing. Anything else starts the whole measurement.
    argc == 4 ? run_stage(argv[1], argv[2], std::atof(argv[3])) : run_all();
    return 0;
} catch (const std::exception& error) {
    // The status of 1 is what makes collect in the parent throw, so one failed stage ends the
    // whole measurement.
    Log::error(error.what());
    return 1;
}
