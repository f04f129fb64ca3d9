/*
 * Keeps each vehicle's upgrade levels in the preferences, one integer per kind and vehicle.
 */
#include "core/progress/game_data.h"

#include <algorithm>

#include "engine/storage/prefs.h"

std::string game_data::upgrade_key(Upgrade kind, int vehicle) {
    static constexpr std::array prefixes{"Engine", "Wheel", "Suspension", "Control"};
    return prefixes.at(static_cast<std::size_t>(kind)) + std::to_string(vehicle);
}

int game_data::upgrade_level(Upgrade kind, int vehicle) {
    const int stored = Prefs::get_int(upgrade_key(kind, vehicle));
    // A stored 25 reads as 19 and is written back at once, so the next read finds it in range.
    const int level = std::clamp(stored, 0, top_upgrade_level);
    if (level != stored) set_upgrade_level(kind, vehicle, level);
    return level;
}

void game_data::set_upgrade_level(Upgrade kind, int vehicle, int level) {
    Prefs::set_int(upgrade_key(kind, vehicle), level);
}
