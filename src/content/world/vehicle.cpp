/*
 * Builds the objects of a vehicle that is driven, or of a ghost that replays one. Both begin with
 * `add_pictures`, which makes the body, wheels and struts and returns the moving parts in a fixed
 * order, so that recorder and ghost agree on which is which. A driven vehicle then gets its
 * colliders, sensors, controller and wheel joints hung on those parts, while a ghost gets no
 * physics here. The design's axles and the look's wheels are matched by index, rear wheel first.
 */
#include "content/world/draw_order.h"
#include "content/world/map_design.h"
#include "content/world/parts.h"
#include "content/world/vehicle_design.h"
#include "core/ghost/ghost.h"
#include "core/run/game_manager.h"
#include "core/vehicle/ground_contact.h"
#include "engine/render/particle_emitter.h"

namespace {

constexpr float pi = 180 * radians_per_degree;

// A tint and a set of draw orders, the only things in which the pictures of a vehicle and its
// ghost differ.
struct Paint {
    Color color;
    int struts, body, wheels;
};

constexpr Paint solid{{}, draw_order::struts, draw_order::body, draw_order::wheels};
constexpr Paint ghostly{Color::rgb(0xd8f0ff, 0.55f), draw_order::ghost_struts, draw_order::ghost_body,
                        draw_order::ghost_wheels};

/// The objects that move, which a recording knows by their place in this order: the body, then the wheels.
using Parts = std::vector<Ref<Object>>;

/// The controller finds the outer two by name, and leaves the springs of any others as they are.
const char* wheel_name(std::size_t index, std::size_t count) {
    // Three wheels become Drive_Wheel, Wheel_Ignore and Wheel_1, from rear to front.
    if (index == 0) return "Drive_Wheel";
    return index + 1 == count ? "Wheel_1" : "Wheel_Ignore";
}

/// The wheels stand on the root's origin, and the body is `lift` higher than at rest.
Parts add_pictures(Object& root, const VehicleLook& look, const Paint& paint, float lift) {
    // The look's places count from the centre of the body's picture. If its lowest point is at y =
    // -1.2, everything moves up by 1.2.
    const Vec2 origin{0, -look.bounds().min.y};
    Object& body = add_child_at(root, "Body", origin + Vec2{0, lift});
    add_sprite(body, look.body, paint.body).color = paint.color;

    Parts parts{body};
    Object& wheels = root.add_child("Wheels");
    for (std::size_t i = 0; i < look.wheels.size(); ++i) {
        const VehicleLook::Wheel& drawn = look.wheels[i];
        Object& wheel = add_child_at(wheels, wheel_name(i, look.wheels.size()), origin + drawn.position);
        add_sprite(wheel, drawn.sprite, paint.wheels).color = paint.color;
        // The strut's top is a child of the body and its other end is the wheel, so it follows
        // both as the spring works.
        Object& mount = add_child_at(body, "strut", drawn.strut_top);
        SpriteLink& strut = add_link(mount, wheel, look.strut, VehicleLook::strut_width, paint.struts);
        strut.color = paint.color;
        strut.max_length = (drawn.position - drawn.strut_top).length() + 0.9f;  // Wheels come off in a crash.
        // Wheel i must land at place i + 1, where `build_vehicle` looks for it.
        parts.emplace_back(wheel);
    }
    return parts;
}

/// How far the body sinks on its springs under ordinary gravity. It is built that much higher, so that it
/// comes to rest as it was drawn.
float resting_sag(const VehicleDesign& design) {
    // 2 * pi times the mean of the first and last level's frequency. Levels of 2 and 4 give about
    // 18.8.
    const float omega = pi * (design.upgrades.suspensionMin + design.upgrades.suspensionMax);
    float stiffness = 0;
    for (const VehicleDesign::Axle& axle : design.axles) stiffness += 0.8f * axle.mass * omega * omega;
    // Weight over the springs' joint stiffness. At that omega, a body of 10 on two axles of 2 each
    // sinks by 150 / 1137, about 0.13. The gravity is the plan's default and not the track's, so a
    // vehicle is built alike for every track.
    return design.body_mass * TrackPlan().gravity / stiffness;
}

template <class Shape>
Shape& add_collider(Object& object) {
    auto& collider = object.add<Shape>();
    collider.layer = Layer::vehicle;
    return collider;
}

void add_hull(Object& body, const VehicleDesign& design) {
    auto& rigid = body.add<Body>();
    rigid.set_linear_drag(design.drag);
    rigid.set_angular_drag(design.angular_drag);

    float area = 0;
    // The whole area is needed before any density can be set. Boxes of area 2 and 3 under a body
    // mass of 20 get a density of 2, so they weigh 4 and 6, half the body mass however the hull is
    // divided.
    for (const Bounds& box : design.hull) area += box.size().x * box.size().y;
    for (const Bounds& box : design.hull) {
        auto& collider = add_collider<BoxCollider>(body);
        collider.offset = box.center();
        collider.size = box.size();
        collider.density = design.body_mass / 2 / area;  // The controller doubles the mass.
        collider.set_material({"Hull", design.hull_friction, 0});
    }
}

void add_head(Object& body, const VehicleDesign& design) {
    Object& head = add_child_at(body, "Head", design.head);
    auto& sensor = add_collider<CircleCollider>(head);
    sensor.radius = design.head_radius;
    sensor.set_trigger(true);
    head.add<DeadTrigger>();

    // What an overturned vehicle rests on. It lies within the sensor, so it never saves the driver.
    auto& helmet = add_collider<CircleCollider>(add_child_at(body, "Helmet", design.head));
    helmet.radius = design.head_radius - 0.1f;
    // Weightless, so that the hull alone makes up the body's mass.
    helmet.density = 0;
}

void add_collector(Object& body, const VehicleLook& look) {
    Object& collector = add_child_at(body, "CoinTrigger", look.bounds().center());
    collector.set_tag("CoinTrigger");
    auto& trigger = add_collider<BoxCollider>(collector);
    // Replaces the vehicle layer that `add_collider` has just set.
    trigger.layer = Layer::collector;
    trigger.size = look.bounds().size();
    trigger.set_trigger(true);
}

// The index picks the axle, the wheel's picture and its part alike, so the design and the look
// must list the same wheels in the same order.
WheelJoint& add_wheel(Object& body, Object& wheel, const VehicleEntry& vehicle, std::size_t index) {
    const VehicleDesign& design = *vehicle.design;
    const VehicleDesign::Axle& axle = design.axles[index];
    auto& joint = body.add<WheelJoint>();
    joint.connected_body = wheel.add<Body>();
    joint.connected_body->set_angular_drag(design.wheel_angular_drag);
    // Only the rear motor is on from the start. A driven front wheel just gets its torque here,
    // and `build_vehicle` hands its joint to the controller.
    joint.use_motor = index == 0;
    joint.motor.max_torque = axle.torque;
    // Only a middle wheel keeps this. It is soft, so that a bump under it does not lift the outer ones.
    joint.suspension = {design.upgrades.suspensionMin * design.middle_spring, design.upgrades.dampingMax};
    // At rest the spring is already compressed by the sag, while travel counts from the rest
    // position. A travel of 0.4 and a sag of 0.13 therefore need 0.53.
    joint.max_compression = design.travel + resting_sag(design);
    joint.max_extension = design.extension;

    auto& tyre = add_collider<CircleCollider>(wheel);
    tyre.radius = vehicle.look.wheels[index].radius;
    // Mass over the circle's area, so the tyre weighs what its axle says whatever its radius.
    tyre.density = axle.mass / (pi * tyre.radius * tyre.radius);
    wheel.add<GroundCheck>();
    return joint;
}

ParticleEmitter& add_puffs(Object& object, const Puffs& preset, Color color) {
    auto& puffs = object.add<ParticleEmitter>();
    puffs.order = draw_order::puffs;
    puffs.sprite = Sprite::load("world/puff");
    // Silent until something switches it on; here it is only set up.
    puffs.is_emitting = false;
    puffs.rate = preset.rate;
    puffs.lifetime = preset.lifetime;
    puffs.speed = preset.speed;
    puffs.direction = preset.direction;
    puffs.spread = preset.spread;
    puffs.acceleration = preset.acceleration;
    puffs.drag = preset.drag;
    puffs.start_size = preset.start_size;
    puffs.end_size = preset.end_size;
    puffs.start_color = color;
    // The same colour at zero alpha, so the puffs fade out without shifting in hue.
    puffs.end_color = color.with_alpha(0);
    return puffs;
}

void add_dust(CarController& car, const VehicleEntry& vehicle, const MapEntry& map) {
    const VehicleLook::Wheel& rear = vehicle.look.wheels.front();
    // Marks a spot low behind the rear wheel. For a wheel at (-1, -0.5) with radius 0.5 it is
    // (-1.25, -0.9). The emitter itself sits on a separate child.
    car.particlePosition =
        add_child_at(car.object(), "DustPosition", rear.position - Vec2{0.5f, 0.8f} * rear.radius);
    car.wheelParticle =
        add_puffs(car.object().add_child("Dust"), vehicle.design->dust, map.design->look.dust);
}

// Reads the exhaust without testing it, so call this only for a design that has one.
void add_smoke(CarController& car, const VehicleDesign& design) {
    car.smoke =
        add_puffs(add_child_at(car.object(), "Smoke", *design.exhaust), design.smoke, design.smoke.color);
    car.useSmoke = true;
}

CarController& add_controller(Object& body, const VehicleEntry& vehicle, const MapEntry& map) {
    const VehicleDesign& design = *vehicle.design;
    auto& engine = body.add<AudioSource>();
    engine.clip = design.engine_sound;
    engine.loop = true;
    // It starts as the run does, and decoding it would hold up that frame.
    engine.prepare();

    auto& car = body.add<CarController>();
    car.data = design.upgrades;
    car.centerOfMass = add_child_at(body, "CenterOfMass", design.center_of_mass);
    // Unlike the centre of mass, this mark is not stored in the controller here, so its name is
    // the only handle on it.
    add_child_at(body, "NO2_port", design.nitro_port);
    add_dust(car, vehicle, map);
    if (design.exhaust) add_smoke(car, design);
    return car;
}

}  // namespace

void build_vehicle(Object& root, const VehicleEntry& vehicle, const MapEntry& map) {
    const VehicleDesign& design = *vehicle.design;
    const Parts parts = add_pictures(root, vehicle.look, solid, resting_sag(design));
    Object& body = *parts.front();
    body.set_tag("Car");
    add_hull(body, design);
    add_head(body, design);
    add_collector(body, vehicle.look);

    CarController& car = add_controller(body, vehicle, map);
    for (std::size_t i = 0; i < design.axles.size(); ++i) {
        WheelJoint& joint = add_wheel(body, *parts[i + 1], vehicle, i);
        // The first wheel is left out because its own motor already drives it. `read_axles` lets
        // no wheel but the front one pass this test, so the field is set at most once.
        if (i > 0 && design.axles[i].torque > 0) car.motorWheel2 = joint;
    }
    root.add<GhostRecorder>().targets = parts;
}

void build_ghost(Object& root, const VehicleEntry& vehicle) {
    // No lift, because a ghost has no springs to sink on.
    const Parts parts = add_pictures(root, vehicle.look, ghostly, 0);
    for (const Ref<Object>& part : parts) part->add<StepSmoothing>();
    root.add<Ghost>().targets = parts;
}
