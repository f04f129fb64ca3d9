#pragma once

#include <array>
#include <vector>

#include "engine/storage/data_node.h"

/// A piece of ground that only rises or only falls.
struct Stretch {
    enum class Curve {
        straight,
        eased,       ///< Level at both ends.
        steepening,  ///< Level at its start.
        flattening,  ///< Level at its end.
    };

    float length = 0, rise = 0;
    Curve curve = Curve::straight;
    int ripples = 0;  ///< Small bumps on top of the curve.
    float ripple_height = 0;
    bool is_bridge = false;

    /// Above its start, at a share of its length.
    float height_at(float share) const;
};

/// A file in assets/tracks, read and checked. The README there describes the format.
///
/// World units are metres. The course starts at the origin and runs to the right.
struct TrackPlan {
    /// The ground that must follow the last flag, where a fuel can may still be placed.
    static constexpr float run_out = 450;

    float gravity = 15;
    float friction = 1, bounciness = 0;
    std::array<float, 3> flags{};
    std::vector<Stretch> course;

    static TrackPlan read(const DataNode& file);
};
