#pragma once

#include "content/catalog.h"
#include "core/vehicle/car_controller.h"
#include "engine/render/particle_emitter.h"

/// What an emitter of puffs sheds, in world units and seconds.
struct Puffs {
    float rate = 0;  ///< A second.
    ParticleEmitter::Range lifetime, speed;
    float direction = 0;  ///< Degrees, 180 straight back.
    float spread = 20;
    Vec2 acceleration;
    float drag = 2;
    float start_size = 0, end_size = 0;
    Color color;  ///< Of the smoke: dust takes the map's.
};

/// How a vehicle of assets/vehicles is built and tuned. The README there describes the format. Places are
/// world units from the centre of the body's picture.
struct VehicleDesign {
    struct Axle {
        float mass = 0;
        float torque = 0;  ///< 0 for a wheel that only rolls.
    };

    AudioClip engine_sound;
    std::vector<Bounds> hull;
    Vec2 head;
    float head_radius = 0;
    Vec2 nitro_port;
    std::optional<Vec2> exhaust;

    float body_mass = 0;
    Vec2 center_of_mass;
    float travel = 0;         ///< How far a wheel can rise from where it is drawn at rest.
    std::vector<Axle> axles;  ///< One for each wheel of the `VehicleLook`.
    CarController::UpgradeData upgrades;
    float zoom_out = 1;  ///< Of the camera: a fast vehicle needs to see further ahead.

    // How it rolls and what it sheds. The file may leave out any of these.
    float drag = 0.06f, angular_drag = 1.2f;
    float hull_friction = 0.05f;
    float wheel_angular_drag = 0.2f;
    float middle_spring = 0.75f;  ///< A middle wheel's frequency, as a share of the first level's.
    float extension = 0.15f;      ///< How far a wheel can hang below where its spring is unloaded.
    Puffs dust{.rate = 45,
               .lifetime = {0.45f, 0.9f},
               .speed = {2.5f, 7},
               .direction = 152,
               .acceleration = {0, 1.5f},
               .start_size = 0.45f,
               .end_size = 1.7f};
    Puffs smoke{.rate = 34,
                .lifetime = {0.4f, 0.7f},
                .speed = {1.5f, 3},
                .direction = 140,
                .acceleration = {0, 2.5f},
                .start_size = 0.3f,
                .end_size = 1.2f,
                .color = Color::rgb(0x9aa0aa, 0.8f)};

    float total_mass() const;

    static VehicleDesign read(const DataNode& file);
};

/// `folder` holds the vehicle's pictures.
VehicleLook read_vehicle_look(const DataNode& file, const std::string& folder);
