#pragma once

#include "content/world/track.h"
#include "engine/render/drawable.h"

struct MapEntry;
struct MapLook;
struct VehicleEntry;

// The builders that the files of this folder share.

/// The camera sees as far as `vehicle` needs.
void build_level(Object& scene, const MapEntry& map, const VehicleEntry& vehicle);
void build_bridge(Object& bridge, const Track::Gorge& gorge, float friction);
/// Leaves room around each x of `markers`.
void build_scenery(Object& scenery, const MapLook& look, const Track& track,
                   const std::vector<float>& markers);

/// The root's origin is on the ground under the vehicle. Its dust is the colour of `map`.
void build_vehicle(Object& root, const VehicleEntry& vehicle, const MapEntry& map);
void build_ghost(Object& root, const VehicleEntry& vehicle);

inline constexpr Vec2 bottom_center{0.5f, 0};

inline Object& add_child_at(Object& parent, std::string name, Vec2 local_position) {
    return parent.add_child(std::move(name), {.offset = local_position});
}

SpriteRenderer& add_sprite(Object& object, Sprite sprite, int order, Vec2 pivot = {0.5f, 0.5f});
SpriteLink& add_link(Object& from, Object& to, Sprite sprite, float width, int order);
