#pragma once

#include <string>

#include "engine/storage/prefs.h"

/// Something that the player is invited to do outside the game, with a stored mark for having done it.
struct social_mark_v2 {
    static constexpr const char* TAG_NAME_FIELD = "social_mark";

    std::string name;  ///< The start of the mark's key.
    std::string action;
    float bonus_usd = 0;

    bool is_reward() const { return Prefs::get_int(name + TAG_NAME_FIELD) == 1; }
    void set_is_reward(bool is_done) const { Prefs::set_int(name + TAG_NAME_FIELD, is_done ? 1 : 0); }
    /// It promises no reward.
    bool is_non_incentive() const { return bonus_usd == 0; }
};
