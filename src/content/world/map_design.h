#pragma once

#include "content/world/data_checks.h"
#include "content/world/track_plan.h"
#include "engine/render/backdrop.h"

/// A picture that stands behind the track.
struct Prop {
    Sprite sprite;
    float weight = 1;  ///< How often it is chosen, against the map's other props.
    Range scale;
    float foot = 0;      ///< The width of its base, in the picture's pixels.
    bool leans = false;  ///< It tilts with the slope. The others need about level ground.
};

/// The "look" of a file in assets/maps.
struct MapLook {
    static constexpr float pixels_per_unit = 50;

    std::vector<Color> sky;
    std::vector<Backdrop::Layer> layers;
    Sprite ground, crust;
    Color dust;
    Range scenery_gap;
    std::vector<Prop> scenery;

    /// `folder` holds the map's pictures.
    static MapLook read(const DataNode& look, const std::string& folder);
};

struct MapDesign {
    MapLook look;
    TrackPlan track;
};
