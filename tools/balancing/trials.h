#pragma once

#include <string>

#include "playtest/runs.h"

struct Outcome {
    enum class End { won, crashed, out_of_fuel };

    End end = End::won;
    float distance = 0;
    float seconds = 0;
    float longest_jump = 0;  ///< Seconds.

    bool is_win() const { return end == End::won; }
    /// The time of a win, or else where and how it ended: "83s", "412c" or "790f".
    std::string summary() const;
};

/// Lets the pilot finish the run that is under way.
Outcome pilot_to_the_end(Playtest& game);

// Each of these plays in a fresh game, and so needs a process of its own.

Outcome try_pilot(const RunSetup& setup);
Outcome try_gas_only(const RunSetup& setup);

struct Hollows {
    int count = 0, traps = 0;
    float first_trap_x = 0;
};

/// Starts from a standstill at the bottom of each hollow up to the last flag, to see if it can be left.
Hollows try_hollows(const RunSetup& setup);
