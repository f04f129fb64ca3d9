#pragma once

#include <vector>

#include "engine/scene/geometry.h"

struct TrackPlan;

/// The ground of a level, composed from its plan when the scene loads.
struct Track {
    /// A gap for a rope bridge to span.
    struct Gorge {
        Vec2 near_edge, far_edge;
    };

    std::vector<Vec2> points;  ///< In increasing x, from well behind the start, down through the gorges.
    std::vector<Gorge> gorges;

    explicit Track(const TrackPlan& plan);

    Vec2 point_at(float x) const;
    /// The angle of the line between the ground's points half this width to either side.
    float slope_at(float x, float width) const;
    bool has_gorge_within(float x, float distance) const;
};
