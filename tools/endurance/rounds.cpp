#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <limits>

#include "endurance/passes.h"
#include "endurance/require.h"
#include "endurance/watched_game.h"
#include "engine/scene/random.h"
#include "playtest/pilot.h"
#include "playtest/run_steps.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#ifdef __SANITIZE_ADDRESS__
/// A popup's name gains a digit with its uses, and the fonts remember each new pair of digits.
constexpr long heap_noise = 512;

long heap_bytes() { return static_cast<long>(__sanitizer_get_current_allocated_bytes()); }

/// The sanitizer holds freed blocks back for a while, so what the process holds tells nothing.
constexpr long resident_noise = std::numeric_limits<long>::max();
#else
/// The C library counts the freed blocks that it keeps at hand as in use.
constexpr long heap_noise = 64 << 10;

long heap_bytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

/// The allocator keeps up to 4 MB free before it gives memory back, and the threads that read pictures come
/// and go with their stacks.
constexpr long resident_noise = 8 << 10;
#endif

long resident_kilobytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 10;
}

struct Gauge {
    std::string_view name;
    long value = 0, noise = 0;
};

using Census = std::array<Gauge, 6>;

Census take_census(Playtest& game) {
    // A worker that has ended keeps its thread's blocks until it is joined.
    game.engine().finish_decoding();
    return {{{"objects", Scenes::object_count()},
             {"components", Scenes::component_count()},
             {"textures", game.engine().texture_count()},
             {"sound sources", game.engine().voice_count()},
             {"heap bytes", heap_bytes(), heap_noise},
             {"kB resident", resident_kilobytes(), resident_noise}}};
}

void print(int round, const Census& census) {
    fmt::print("After round {}:", round);
    for (const Gauge& gauge : census)
        fmt::print(" {} {}{}", gauge.value, gauge.name, &gauge == &census.back() ? "\n" : ",");
}

/// Takes back the player's progress, which changes what the pages hold. So each round also brings a new
/// record, a new ghost and a new XP level.
void rewind(WatchedGame& game, int kind, std::uint64_t seed) {
    preselect(kind, kind);
    for (const char* key : {"Coins", "UnclaimedCoins", "PlayerLevel"}) game.set(key, 0);
    game.set("Experience", 300);
    game.set(fmt::format("BestDistance{}", kind), 0);
    GameManager::set_level_stars(kind, 0);
    GameManager::set_count_play_finish(0);
    game.set_date("2026-01-01 12:00:00");
    Random::seed(seed);
}

void play_round(WatchedGame& game, bool is_won) {
    start_run(game);
    Pilot(game).drive(10);
    WatchedGame::draw();
    const RunState run = current_run().value();
    if (!run.ended) is_won ? win_run(game) : crash_at(game, run.position.x);
    collect_chest(game);
    WatchedGame::draw();
    leave_results(game);
    game.choose("collect_btn");
    game.go_to_map_page();
    game.wait(5);  // For the last coins to land and the last sounds to end.
    WatchedGame::draw();
}

}  // namespace

bool rounds_pass(std::uint64_t seed, int rounds, int variety) {
    const int settled_round = 2 * variety;
    require(rounds > settled_round && rounds % variety == 0,
            "The rounds must be three or more whole turns of the variety");
    fmt::print("{} rounds on {} maps and vehicles\n", rounds, variety);
    // With one physics step a frame, a round plays just as its like did before. Otherwise some buffer would
    // now and then meet a busier frame than ever, and grow.
    WatchedGame game({.width = 640, .height = 360, .fps = 50});
    game.open_sound();
    prepare_veteran(game, variety);
    game.go_to_map_page();

    Census settled, last;
    for (int round = 1; round <= rounds; ++round) {
        const int kind = round % variety;
        rewind(game, kind, seed);
        play_round(game, kind % 2 == 0);
        last = take_census(game);
        if (round == settled_round) settled = last;
        if (round % settled_round == 0 || round == rounds) print(round, last);
    }
    bool is_sound = true;
    for (std::size_t i = 0; i < last.size(); ++i) {
        const long growth = last[i].value - settled[i].value;
        if (growth <= last[i].noise) continue;
        fmt::print("FAILED: {} more {} than after round {}\n", growth, last[i].name, settled_round);
        is_sound = false;
    }
    return is_sound;
}
