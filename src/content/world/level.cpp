/*
 * Assembles the scene of a run from a map and a vehicle's design. The track is generated first,
 * and the start position, flags, ground, wall, sign and scenery all take their heights from that
 * one `Track`, so they agree with each other. The terrain also builds a bridge for each gorge and
 * passes its renderer on to the backdrop. Scenery comes last and is told where the markers stand,
 * so that it leaves them in view.
 */
#include <fmt/core.h>

#include "content/catalog.h"
#include "content/world/draw_order.h"
#include "content/world/map_design.h"
#include "content/world/parts.h"
#include "content/world/vehicle_design.h"
#include "core/run/game_manager.h"
#include "core/run/smooth_follow_2d.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/terrain_renderer.h"
#include "engine/ui/canvas.h"
#include "frontend/audio/settings_loader.h"

namespace {

// The course starts at x = 0, so the wall stands behind the start and the sign ahead of it.
constexpr float wall_x = -8.5f, start_sign_x = 7;

void add_camera(Object& scene, const VehicleEntry& vehicle) {
    Object& camera = add_child_at(scene, "Camera", {7, 2});
    // A reference into the camera, so the assignment below changes the component itself. A
    // `zoom_out` of 1.5 makes both sides of the smallest view half as long again.
    Vec2& view = camera.add<Camera>().min_view;
    view = view * vehicle.design->zoom_out;
    camera.add<SmoothFollow2D>();
}

void add_backdrop(Object& scene, const MapLook& look, TerrainRenderer& ground) {
    auto& backdrop = scene.add_child("Backdrop").add<Backdrop>();
    backdrop.order = draw_order::backdrop;
    backdrop.sky = look.sky;
    backdrop.layers = look.layers;
    backdrop.ground = ground;
}

TerrainRenderer& add_terrain(Object& scene, const MapDesign& design, const Track& track) {
    Object& terrain = scene.add_child("Terrain");
    terrain.set_tag("Ground");

    auto& collider = terrain.add<TerrainCollider>();
    // The track with its straight stretches joined, to within what the crust is drawn to, so that a wheel
    // meets a few edges at a time rather than a dozen. Every bend that a wheel could feel is kept.
    collider.points = simplified_line(track.points, {.tolerance = TerrainRenderer::unseen_error,
                                                     .longest = TerrainRenderer::longest_segment,
                                                     .max_turn = 0.25f});
    collider.set_material({"Ground", design.track.friction, design.track.bounciness});

    auto& renderer = terrain.add<TerrainRenderer>();
    renderer.order = draw_order::terrain;
    renderer.points = track.points;
    renderer.fill = design.look.ground;
    renderer.crust = design.look.crust;
    renderer.pixels_per_unit = MapLook::pixels_per_unit;
    // Each gorge's two edges bound both the bare span and the bridge, so the two cannot drift
    // apart. The planks get the same friction as the ground.
    for (const Track::Gorge& gorge : track.gorges) {
        renderer.bare_spans.push_back({gorge.near_edge.x, gorge.far_edge.x});
        build_bridge(scene.add_child("Bridge"), gorge, design.track.friction);
    }
    return renderer;
}

/// A picture standing on the track, its foot sunk far enough to hide that the ground is not level.
Object& add_marker(Object& scene, const std::string& picture, const Track& track, float x) {
    // The lower of the heights 0.6 to either side. With 2.0 on the left and 2.3 on the right, the
    // foot goes to 1.9.
    const float ground = std::min(track.point_at(x - 0.6f).y, track.point_at(x + 0.6f).y);
    Object& marker = add_child_at(scene, picture, {x, ground - 0.1f});
    add_sprite(marker, Sprite::load("world/" + picture), draw_order::markers, bottom_center);
    return marker;
}

/// Far taller than its picture and without grip, so that nothing flies or climbs over it.
void add_wall(Object& scene, const Track& track) {
    auto& wall = add_marker(scene, "barrier", track, wall_x).add<BoxCollider>();
    wall.size = {2.2f, GameManager::HIGH_OF_SPAWN - 2};
    // Lifts the box by half its height less 1, so that it begins 1 below the marker's foot and
    // leaves no gap at the ground.
    wall.offset = {0, wall.size.y / 2 - 1};
    wall.set_material({"Wall", 0, 0});
}

void add_run_controller(Object& scene, const TrackPlan& plan, const Track& track) {
    // Indices count from 0 but pictures from 1: flag 0 shows "flag_1". The plan must hold at least
    // three flags.
    const auto add_flag = [&](std::size_t index) -> Object& {
        return add_marker(scene, fmt::format("flag_{}", index + 1), track, plan.flags[index]);
    };
    Object& controller = scene.add_child("GameManager");
    auto& manager = controller.add<GameManager>();
    manager.finish_point_1_star = add_flag(0);
    manager.finish_point_2_star = add_flag(1);
    manager.finish_point_3_star = add_flag(2);

    auto& wind = controller.add<AudioSource>();
    wind.clip = AudioClip::load("wind");
    wind.loop = wind.plays_on_enable = true;
    wind.prepare();
    wind.set_enabled(false);  // Until the sound switch has been read.
    controller.add_child("SettingsLoader").add<SettingsLoader>();
}

}  // namespace

void build_level(Object& scene, const MapEntry& map, const VehicleEntry& vehicle) {
    const MapDesign& design = *map.design;
    const Track track(design.track);
    // The plan gives gravity as a positive strength; here it is turned to point down.
    Physics::set_gravity({0, -design.track.gravity});

    add_camera(scene, vehicle);
    scene.add_child("Canvas").add<Canvas>();
    add_child_at(scene, "StartPosition", track.point_at(0));
    add_run_controller(scene, design.track, track);

    // The terrain is built first, as an argument, because the backdrop needs its renderer.
    add_backdrop(scene, design.look, add_terrain(scene, design, track));
    add_wall(scene, track);
    add_marker(scene, "start_sign", track, start_sign_x);

    // Must list the x of everything placed with `add_marker`, or props may be planted in front of
    // or behind it. The largest value also decides how far the scenery goes on.
    std::vector<float> markers{wall_x, start_sign_x};
    markers.insert(markers.end(), design.track.flags.begin(), design.track.flags.end());
    build_scenery(scene.add_child("Scenery"), design.look, track, markers);
}
