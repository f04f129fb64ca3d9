#pragma once

#include <array>
#include <string>

#include "engine/scene/renewal.h"

/// How much content there is, and where each vehicle's upgrade levels are stored.
struct game_data {
    enum class Upgrade { engine, wheel, suspension, control };
    static constexpr std::array upgrades{Upgrade::engine, Upgrade::wheel, Upgrade::suspension,
                                         Upgrade::control};

    static constexpr int maxUpgradeLevel = 20;  ///< The number of levels, which are stored from 0.
    static constexpr int top_upgrade_level = maxUpgradeLevel - 1;

    // Set when the content is loaded.
    static inline int map_count = 0;
    static inline int vehicle_count = 0;
    static inline const bool renewed_ = renew_with_each_engine(map_count, vehicle_count);

    static std::string upgrade_key(Upgrade kind, int vehicle);
    /// From 0 to `top_upgrade_level`. A stored level outside that range is repaired.
    static int upgrade_level(Upgrade kind, int vehicle);
    static void set_upgrade_level(Upgrade kind, int vehicle, int level);
};
