#pragma once

#include "engine/scene/renewal.h"

/// The distances of the current run, which the run controller writes and the results screen reads.
class game_play_controller {
public:
    static inline float map_distance = 0;  ///< The x of the three-star flag.
    static inline int distance = 0;        ///< Stands still once it has been saved.
    static inline bool is_new_record = false;
    static inline const bool renewed_ = renew_with_each_engine(map_distance, distance, is_new_record);

    static void reset_data(float new_map_distance);
    static void save_best_distance();
    /// The share of the map driven. Never below 0, but above 1 beyond the last flag.
    static float percent_complete();

    static int best_distance(int level);
};
