/*
 * Registers builders for everything that a run loads: the level scenes, the vehicles, the pickups
 * and the nitro flame. Registration stores functions, and the selected map and vehicle are looked
 * up when these functions run, not when they are added. The functions refer to entries of the
 * catalog instead of copying them, so those entries must stay in place for as long as a scene or
 * template may be built.
 */
#include "content/world/world.h"

#include "content/catalog.h"
#include "content/world/draw_order.h"
#include "content/world/parts.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "core/run/pickups.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "frontend/popup/resources_controller_v1.h"

namespace {

template <class Build>
std::vector<Template> vehicle_templates(Build build) {
    // Templates keep the order of the catalog, so an index into this list is also a vehicle index.
    // Each lambda copies `build` but refers to the catalog's `vehicle`.
    std::vector<Template> templates;
    for (const VehicleEntry& vehicle : catalog().vehicles) {
        templates.push_back({vehicle.name, [build, &vehicle](Object& root) { build(root, vehicle); }});
    }
    return templates;
}

template <class Item>
void build_pickup(Object& root, std::string_view picture, float reach) {
    add_sprite(root, Sprite::load(picture), draw_order::pickups);
    auto& trigger = root.add<CircleCollider>();
    trigger.layer = Layer::pickup;
    trigger.radius = reach;
    trigger.set_trigger(true);
    root.add<Item>();
}

/// It points left from its origin.
void build_nitro_flame(Object& root) {
    add_sprite(root, Sprite::load("world/nitro_flame"), draw_order::puffs, {1, 0.5f});
    auto& sparks = add_child_at(root, "sparks", {-1.2f, 0}).add<ParticleEmitter>();
    sparks.order = draw_order::puffs;
    sparks.sprite = Sprite::load("world/flame");
    // At this rate and these lifetimes, roughly 11 to 25 sparks are alive at a time.
    sparks.rate = 90;
    sparks.lifetime = {0.12f, 0.28f};
    sparks.speed = {4, 10};
    sparks.direction = 180;
    sparks.spread = 14;
    sparks.start_size = 1.5f;
    sparks.end_size = 0.4f;
    sparks.start_color = Color::rgb(0xffe066);
    sparks.end_color = Color::rgb(0xff5a2a, 0);
}

}  // namespace

void add_world_content() {
    int number = 0;
    for (const MapEntry& map : catalog().maps) {
        // Names count from "Level0" in catalog order. An index outside the vehicle list makes `at`
        // throw when the scene is built.
        Scenes::add("Level" + std::to_string(number++), [&map](Object& scene) {
            build_level(scene, map, catalog().vehicles.at(vehicle_selector::selected_vehicle()));
        });
    }
    // A fresh copy starts each run, when the map selected is the one being driven.
    resources_controller_v1::define_prefab("racing/StartPoint", [](Object& root) {
        const MapEntry& map = catalog().maps.at(GameManager::selected_level());
        root.add<StartPoint>().cars =
            vehicle_templates([&map](Object& vehicle_root, const VehicleEntry& vehicle) {
                build_vehicle(vehicle_root, vehicle, map);
            });
    });
    resources_controller_v1::define_prefab(
        "racing/spawn/coin", [](Object& root) { build_pickup<coin_item>(root, "world/coin", 0.8f); });
    // A missed can ends the run, so a hop over it still counts.
    resources_controller_v1::define_prefab(
        "racing/spawn/fuel", [](Object& root) { build_pickup<fuel_item>(root, "world/fuel_can", 1.5f); });
    resources_controller_v1::define_prefab("effect/NO2_effect", build_nitro_flame);
}

std::vector<Template> ghost_templates() { return vehicle_templates(build_ghost); }
