#pragma once

#include "content/catalog.h"
#include "core/vehicle/car_controller.h"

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

    float total_mass() const;

    static VehicleDesign read(const DataNode& file);
};

/// `folder` holds the vehicle's pictures.
VehicleLook read_vehicle_look(const DataNode& file, const std::string& folder);
