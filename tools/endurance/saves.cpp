#include <fmt/core.h>

#include <fstream>
#include <random>
#include <set>

#include "content/catalog.h"
#include "endurance/passes.h"
#include "endurance/require.h"
#include "endurance/watched_game.h"
#include "engine/engine_state.h"
#include "engine/storage/files.h"
#include "playtest/parallel.h"
#include "playtest/pilot.h"
#include "playtest/run_steps.h"

namespace {

struct Nonsense {
    std::string_view name;
    Prefs::Value value;
};

/// Whatever type a key has, some of these are of another.
const std::array nonsense{Nonsense{"a text", "{0} %s \xFF"},
                          Nonsense{"a huge text", std::string(1 << 20, '9')},
                          Nonsense{"a fraction", 0.5},
                          Nonsense{"a negative real", -1e300},
                          Nonsense{"a huge real", 1e300},
                          Nonsense{"minus one", std::int64_t{-1}},
                          Nonsense{"the lowest integer", INT64_MIN},
                          Nonsense{"the highest integer", INT64_MAX}};

struct Case {
    std::vector<std::string> keys;
    const Nonsense* nonsense;
};

void visit_pages(WatchedGame& game) {
    for (const char* name :
         {"item_level", "item_shop", "SwitchToCoinPanel", "PurchaseCoins", "ok_btn", "item_map",
          "rewardScreenButton", "Close", "SettingPanel", "music_switch", "close_btn", "item_garage",
          "upgrade_btn_0", "upgrade_btn_1", "upgrade_btn_2", "upgrade_btn_3", "buy_NO2"}) {
        // What the player can afford, and so what a tap leads to, depends on the save.
        if (game.can_tap(name)) game.choose(name);
    }
}

/// From the launch through every page, a run and its results.
void play_tour(WatchedGame& game) {
    game.go_to_map_page();
    visit_pages(game);
    game.go_to_map_page();
    game.choose("item_garage");
    while (!game.can_tap("StartGame")) game.choose("previous_btn");
    game.choose("StartGame");
    require(game.wait_until([] { return current_run() && the_run().Started; }), "The run did not start");
    const float start_x = current_run()->position.x;
    Pilot(game).drive(3);
    require(current_run()->position.x > start_x + 3, "The vehicle does not drive");
    win_run(game);
    collect_chest(game);
    leave_results(game);
    game.wait(0.6);
    if (game.can_tap("collect_btn")) game.choose("collect_btn");
    game.go_to_map_page();
}

/// Of the map or the vehicle that the key is about; else 0.
int number_in(const std::string& key) {
    const std::size_t digits = key.find_last_not_of("0123456789") + 1;
    return digits < key.size() ? std::atoi(key.c_str() + digits) : 0;
}

/// Leaves a sound save in the directory, and a list of every key that the game asked for or wrote.
void make_sound_save(const std::string& directory) {
    static std::set<std::string> keys;
    Prefs::on_read = [](std::string_view key) { keys.emplace(key); };
    WatchedGame game({.data_dir = directory});
    prepare_veteran(game, static_cast<int>(std::max(catalog().maps.size(), catalog().vehicles.size())));
    game.set("Coins", 50'000);
    game.set("Bars", 200);
    play_tour(game);
    for (const auto& entry : Prefs::all()) keys.insert(entry.first);
    std::ofstream list(directory + "/keys");
    for (const std::string& key : keys) list << key << '\n';
}

struct SoundSave {
    Prefs::Values values;
    std::vector<std::string> keys;
};

SoundSave learn_save() {
    const ScratchDirectory directory;
    require(in_own_process([&] { make_sound_save(directory.path()); }), "A sound save cannot be played");
    SoundSave save;
    {
        const EngineState engine;  // Only for the store.
        Prefs::open(directory.path() + "/save.db");
        save.values = Prefs::all();
        Prefs::close();
    }
    std::ifstream list(directory.path() + "/keys");
    for (std::string key; std::getline(list, key);) save.keys.push_back(key);
    return save;
}

void play_case(const SoundSave& save, const Case& damage) {
    const ScratchDirectory directory;
    {
        const EngineState engine;  // Only for the store, and gone before the game starts.
        Prefs::open(directory.path() + "/save.db");
        for (const auto& [key, value] : save.values) Prefs::set(key, value);
        preselect(number_in(damage.keys.front()), number_in(damage.keys.front()));
        for (const std::string& key : damage.keys) Prefs::set(key, damage.nonsense->value);
        Prefs::close();
    }

    // A day later, so that the daily reward is due.
    WatchedGame game({.data_dir = directory.path(), .date = "2026-01-02 18:00:00"});
    // The tutorial would put the choice of map and vehicle right.
    if (damage.keys.size() > 1) skip_first_launch(game);
    play_tour(game);
}

}  // namespace

bool saves_pass(std::uint64_t seed, int max_cases) {
    const SoundSave save = learn_save();
    std::vector<Case> cases, singles;
    for (const Nonsense& kind : nonsense) {
        cases.push_back({save.keys, &kind});
        for (const std::string& key : save.keys) singles.push_back({{key}, &kind});
    }
    std::ranges::sample(singles, std::back_inserter(cases), max_cases, std::mt19937_64(seed));

    const auto outcomes = try_in_parallel(cases, [&](const Case& damage) {
        play_case(save, damage);
        return true;
    });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [keys, kind] = cases[i];
        if (!outcomes[i])
            fmt::print("FAILED: {} in {}\n", kind->name, keys.size() > 1 ? "every key" : keys[0]);
    }
    const auto passed = std::count(outcomes.begin(), outcomes.end(), true);
    fmt::print("{} of {} saves could be played, out of {} keys with {} kinds of nonsense\n", passed,
               cases.size(), save.keys.size(), nonsense.size());
    return passed == std::ssize(cases);
}
