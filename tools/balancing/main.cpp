/*
 * Measures how hard the game is and how its prices pace a player, and prints the figures beside
 * the goals of the design. The command line picks among three parts: a table of every vehicle on
 * every map, the last vehicle's trials on each map, and whole campaigns. Each part builds a list
 * of setups or seeds, has them played in parallel, and reads the results back in the same order.
 * The verdicts of the last two parts are gathered into the exit status, and a missed goal does not
 * keep the later ones from being printed.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <functional>

#include "balancing/campaign.h"
#include "content/catalog.h"
#include "core/progress/game_data.h"
#include "engine/platform/log.h"
#include "playtest/parallel.h"

namespace {

// Levels count from 0, so a heading shows one more than the level it is given.
constexpr int top_level = game_data::top_upgrade_level;

int map_count() { return static_cast<int>(catalog().maps.size()); }
int vehicle_count() { return static_cast<int>(catalog().vehicles.size()); }

RunSetup to_last_flag(int map, int vehicle, int level) { return {map, vehicle, all_upgrades_at(level), 2}; }

/// Prints a goal of the game's design, and whether it is met.
bool goal(bool is_met, const std::string& text) {
    // The verdict is handed back as it came, so that a caller can print a goal and gather it in
    // one expression.
    fmt::print("  {}  {}\n", is_met ? "ok    " : "MISSED", text);
    return is_met;
}

/// A goal that the last vehicle is to meet on every map. A miss names the vehicle and the maps.
template <class Result>
bool goal_on_each_map(const std::vector<Result>& results, auto is_met, const std::string& text) {
    // The results must be in the catalog's order with one for each map, because the index alone
    // names the map that missed.
    std::vector<std::string> missed;
    for (std::size_t map = 0; map < results.size(); ++map) {
        // std::invoke takes a member function such as Outcome::is_win as well as a lambda.
        if (!std::invoke(is_met, results[map])) missed.push_back(catalog().maps[map].id);
    }
    if (missed.empty()) return goal(true, text);
    return goal(false, fmt::format("{}: not with {} on {}", text, catalog().vehicles.back().id,
                                   fmt::join(missed, ", ")));
}

// The setups are listed map by map with the vehicles in catalog order, which is what lets the
// results be printed straight through as rows under the heading.
void print_table(int level) {
    std::vector<RunSetup> runs;
    for (int map = 0; map < map_count(); ++map) {
        for (int vehicle = 0; vehicle < vehicle_count(); ++vehicle)
            runs.push_back(to_last_flag(map, vehicle, level));
    }
    const std::vector<Outcome> outcomes = in_parallel(runs, try_pilot);

    fmt::print("\nThe pilot's run to the last flag, with all upgrades at {}/20\n", level + 1);
    fmt::print("(83s: won in that time; 412c: crashed there; 790f: out of fuel there)\n{:10}", "");
    for (const VehicleEntry& vehicle : catalog().vehicles) fmt::print("{:>8}", vehicle.id);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Vehicle 0 opens the block of a map, so this is where a new row begins.
        if (runs[i].vehicle == 0) fmt::print("\n{:10}", catalog().maps[runs[i].map].id);
        fmt::print("{:>8}", outcomes[i].summary());
    }
    fmt::print("\n");
}

/// With the last vehicle, fully upgraded: the dearest, which the player saves for longest and ends the game
/// with, as a campaign does. It is the one that has to reach every last flag and leave every hollow, and with
/// which the gas alone must still not be enough.
bool check_maps() {
    // The same setups go through three kinds of trial, so one index finds a map's figures in all
    // of them.
    std::vector<RunSetup> runs(map_count());
    for (int map = 0; map < map_count(); ++map) runs[map] = to_last_flag(map, vehicle_count() - 1, top_level);
    const std::vector<Outcome> piloted = in_parallel(runs, try_pilot);
    const std::vector<Outcome> gas_only = in_parallel(runs, try_gas_only);
    const std::vector<Hollows> hollows = in_parallel(runs, try_hollows);
    // A single default setup, in a list of one because it too needs a process of its own.
    const Outcome beginner = in_parallel(std::vector{RunSetup{}}, try_gas_only).front();

    fmt::print("\nThe last vehicle, fully upgraded\n");
    constexpr auto row = "{:10}{:>8}{:>14}{:>10}{:>9}  {}\n";
    fmt::print(row, "", "pilot", "longest jump", "gas only", "hollows", "");
    for (std::size_t map = 0; map < runs.size(); ++map) {
        fmt::print(row, catalog().maps[map].id, piloted[map].summary(),
                   fmt::format("{:.1f}s", piloted[map].longest_jump), gas_only[map].summary(),
                   hollows[map].count,
                   hollows[map].traps ? fmt::format("trapped at {:.0f}", hollows[map].first_trap_x) : "");
    }
    // Counts the maps not won. With 10 maps of which 2 are won on the gas alone, that is 8, and
    // the goal of 7 is met.
    const auto gas_failures = map_count() - std::ranges::count_if(gas_only, &Outcome::is_win);
    bool is_met = goal(beginner.is_win(), "the gas alone earns the first star: " + beginner.summary());
    is_met &= goal(gas_failures >= 7, fmt::format("the gas alone fails on 7 maps or more: {}", gas_failures));
    // The jump is in seconds, and exactly one second is not enough.
    const auto has_air_time = [](const Outcome& run) { return run.longest_jump > 1; };
    const auto can_be_left = [](const Hollows& map) { return map.traps == 0; };
    is_met &= goal_on_each_map(piloted, &Outcome::is_win, "the pilot reaches every last flag");
    is_met &= goal_on_each_map(piloted, has_air_time, "every map has a jump that pays air time");
    // The goal stands before the && so that it is printed even if an earlier one was missed. The
    // &= above has the same effect, as it does not short-circuit.
    return goal_on_each_map(hollows, can_be_left, "every hollow can be left from rest") && is_met;
}

void print_campaign(const Campaign& campaign) {
    fmt::print("\nThe campaign: {} runs, {} won, {} stars, {:.1f} hours at the wheel\n", campaign.runs,
               campaign.wins, campaign.stars, campaign.hours_driven);
    constexpr auto row = "{:10}{:>10}{:>10}{:>9}{:>10}{:>12}{:>14}\n";
    fmt::print(row, "", "after run", "XP level", "vehicle", "upgrades", "first flag", "longest jump");
    for (int map = 0; map < map_count(); ++map) {
        const Campaign::Opening& opening = campaign.maps.at(map);
        // The first map is owned from the start and has no purchase to record, so its level is
        // still 0 and is shown as 1.
        fmt::print(row, catalog().maps[map].id, opening.bought_after_run, std::max(opening.xp_level, 1),
                   catalog().vehicles[opening.vehicle].id, opening.upgrades, opening.first_run.summary(),
                   fmt::format("{:.1f}s", opening.first_run.longest_jump));
    }
    // Starts at 1 because the first vehicle is not bought. A 0 in the column is a vehicle that the
    // campaign never got.
    for (int vehicle = 1; vehicle < vehicle_count(); ++vehicle) {
        fmt::print("{:10}{:>10}\n", catalog().vehicles[vehicle].id,
                   campaign.vehicle_bought_after_run.at(vehicle));
    }
}

bool check_campaign(const Campaign& campaign) {
    // Both ends are included. Where 0 means never, a minimum of 1 turns it into a miss.
    const auto within = [](int value, int min, int max, std::string_view what) {
        return goal(min <= value && value <= max, fmt::format("{} ({} to {}): {}", what, min, max, value));
    };
    // A default Outcome counts as won, so without the check of the seconds a map that was never
    // driven would pass.
    const auto has_won_at_once = [](const Campaign::Opening& map) {
        return map.first_run.seconds > 0 && map.first_run.is_win();
    };
    bool is_met = within(campaign.first_purchase_after_run, 1, 1, "runs to the first purchase");
    is_met &= within(campaign.longest_wait, 0, 6, "runs in a row with no purchase");
    is_met &= within(campaign.maps[1].bought_after_run, 1, 8, "runs to the second map");
    is_met &= within(campaign.vehicle_bought_after_run[1], 1, 15, "runs to the second vehicle");
    // A campaign that ran into the limit without owning everything is entered as 0, which falls
    // below 150 and misses.
    is_met &= within(campaign.owns_everything ? campaign.runs : 0, 150, 300, "runs to own everything");
    // The array has room for more maps than the game has, so the search stops at the real count.
    // The entries beyond it were never driven and would fail.
    return goal(std::all_of(campaign.maps.begin(), campaign.maps.begin() + map_count(), has_won_at_once),
                "each map's first flag is reached in the first run on it") &&
           is_met;
}

// Seeds run from 1 to the count, so asking for more campaigns keeps the earlier seeds and adds new
// ones.
bool check_campaigns(int count) {
    std::vector<std::uint64_t> seeds;
    for (int seed = 1; seed <= count; ++seed) seeds.push_back(seed);
    bool is_met = true;
    // The campaigns are all played before the first is printed, so their reports do not mix.
    for (const Campaign& campaign : in_parallel(seeds, play_campaign)) {
        print_campaign(campaign);
        is_met &= check_campaign(campaign);
    }
    return is_met;
}

}  // namespace

// The status is 0 when all goals are met, 1 when one is missed and 2 when an exception ends the
// work. Help and bad arguments leave earlier, with the status that CLI11 gives.
int main(int argc, char** argv) try {
    CLI::App app("Measures the game's difficulty and prices. Exits with 1 when a goal is missed.");
    // Serves as the default and as the list of allowed names. The check gets a copy, since parsing
    // replaces the contents with what the user chose.
    std::vector<std::string> parts{"table", "maps", "campaign"};
    std::vector<int> levels{0, top_level};
    int campaigns = 1;
    app.add_option("parts", parts,
                   "What to measure: table, every vehicle on every map; maps, the last vehicle on each, "
                   "fully upgraded; campaign, a whole game")
        ->check(CLI::IsMember(std::vector(parts)))
        ->capture_default_str();
    app.add_option("--levels", levels, "A table for each of these upgrade levels")
        ->check(CLI::Range(0, top_level));
    app.add_option("--campaigns", campaigns, "How many, each with a seed of its own")
        ->check(CLI::Range(1, 64));
    // Calls set_process_limit during parsing, and so before any trial is started.
    app.add_option_function<unsigned>("--jobs", set_process_limit, "Processes at once; one a core by default")
        ->check(CLI::Range(1, 256));
    CLI11_PARSE(app, argc, argv);

    const auto wants = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };
    Log::set_quiet(true);
    bool is_met = true;
    // The tables have no goals and leave the exit status alone.
    if (wants("table")) std::ranges::for_each(levels, print_table);
    if (wants("maps")) is_met &= check_maps();
    if (wants("campaign")) is_met &= check_campaigns(campaigns);
    return is_met ? 0 : 1;
} catch (const std::exception& error) {
    Log::error(error.what());
    return 2;
}
