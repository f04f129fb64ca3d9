#pragma once

#include <array>
#include <optional>

#include "engine/scene/geometry.h"

class Playtest;

/// The run under way, as the tools see it.
struct RunState {
    Vec2 position, velocity;
    float angle = 0;  ///< From -180 to 180.
    float spin = 0;   ///< Degrees a second.
    float fuel = 0;
    bool grounded = false, ended = false, won = false;
    std::array<float, 3> flags{};
    std::optional<Vec2> ghost;
};

/// Empty outside a run, and until its vehicle exists.
std::optional<RunState> current_run();

struct RunSetup {
    int map = 0, vehicle = 0;
    /// Engine, wheels, suspension and control. Empty keeps the stored levels.
    std::optional<std::array<int, 4>> upgrades;
    /// Already earned, so 2 makes it a run to the last flag. Empty keeps the stored ones.
    std::optional<int> stars;
    float start_x = 0;  ///< The ground there should be about level.
};

constexpr std::array<int, 4> all_upgrades_at(int level) { return {level, level, level, level}; }

/// Goes straight to the start line from wherever the game is, past the menus.
void begin_run(Playtest& game, const RunSetup& setup);
