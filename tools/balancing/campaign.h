#pragma once

#include <array>
#include <cstdint>

#include "balancing/trials.h"

/// What became of a player who starts from a fresh save, lets the pilot drive and spends sensibly, without
/// videos, daily rewards or gold bars. Runs count from 1, and 0 means never.
struct Campaign {
    static constexpr int most_runs = 400;
    static constexpr std::size_t most_items = 64;

    struct Opening {
        int bought_after_run = 0;
        int xp_level = 0;
        int vehicle = 0;
        int upgrades = 0;   ///< The sum of its four levels.
        Outcome first_run;  ///< To the first flag.
    };

    std::array<Opening, most_items> maps;
    std::array<int, most_items> vehicle_bought_after_run{};
    int first_purchase_after_run = 0;
    int longest_wait = 0;  ///< Runs in a row with no purchase.
    int runs = 0, wins = 0, stars = 0;
    bool owns_everything = false;
    float hours_driven = 0;
};

/// Plays in a fresh game, and so needs a process of its own.
Campaign play_campaign(const std::uint64_t& seed);
