/*
 * Holds the current run's figures and stores the best distance of each level under its own
 * preference key.
 */
#include "core/run/game_play_controller.h"

#include "core/run/game_manager.h"
#include "engine/storage/prefs.h"

namespace {

std::string best_distance_key(int level) { return "BestDistance" + std::to_string(level); }

}  // namespace

void game_play_controller::reset_data(float new_map_distance) {
    map_distance = new_map_distance;
    distance = 0;
    is_new_record = false;
}

int game_play_controller::best_distance(int level) {
    return std::max(Prefs::get_int(best_distance_key(level)), 0);
}

void game_play_controller::save_best_distance() {
    const int level = GameManager::selected_level();
    // Compared before the new best is written, which would hide the record. Matching the old best
    // is no record: 120 after 120 stays false.
    is_new_record = best_distance(level) < distance;
    if (is_new_record) Prefs::set_int(best_distance_key(level), distance);
}

float game_play_controller::percent_complete() {
    return distance > 0 ? static_cast<float>(distance) / map_distance : 0;
}
