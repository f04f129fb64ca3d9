/*
 * Reads a vehicle's file into two results: `VehicleDesign::read` takes what the physics and
 * effects need, and `read_vehicle_look` takes the pictures and where they go. Both walk the same
 * list of wheels in the same order, so an index means the same wheel in each. Numbers are checked
 * against a range as they are read, and optional ones fall back on the value already in the
 * struct.
 */
#include "content/world/vehicle_design.h"

#include "content/world/data_checks.h"

namespace {

/// The nitro steadies the body with an angular drag of 25 less its mass.
constexpr float heaviest_body = 24;
/// Degrees a second: the physics turns nothing by more than a quarter in a step.
constexpr float fastest_wheel = 4500;

// The size is a width and a height, held in a `Range` only for convenience, so either may be the
// larger.
Bounds read_box(const DataNode& box) {
    allow_fields(box, {"center", "size"});
    const Range size = read_range(box["size"], 0.1f, 10);
    return Bounds::around(box["center"].vec2(), {size.first, size.last});
}

// The names of a wheel's fields are checked in `read_vehicle_look`, which therefore has to allow
// mass and torque too.
std::vector<VehicleDesign::Axle> read_axles(const DataNode& list) {
    const std::vector<DataNode> wheels = read_list(list, 2);
    std::vector<VehicleDesign::Axle> axles;
    for (const DataNode& wheel : wheels) {
        const DataNode torque = wheel["torque"];
        // Tells the ends of the list by address, so the loop must keep taking its elements by
        // reference: a copy would match neither.
        const bool is_rear = &wheel == &wheels.front(), is_front = &wheel == &wheels.back();
        if (torque && !is_rear && !is_front) torque.fail("only the rear and the front wheel can be driven");
        // The rear wheel's torque is read even when it is missing, because something has to drive.
        // On any other wheel a missing torque means 0, one that only rolls.
        axles.push_back({wheel["mass"].number(0.5f, 10), torque || is_rear ? torque.number(1, 1000) : 0});
    }
    return axles;
}

// Each pair gives the value at the first and at the last upgrade level.
CarController::UpgradeData read_upgrades(const DataNode& upgrades) {
    allow_fields(upgrades, {"engine", "wheel", "suspension", "control"});
    // Min and Max in the field names mean first and last, not least and most. Nothing here asks
    // for the first to be lower, so a value may fall as the upgrade rises; `read_least_most` is
    // for pairs that must be in order.
    const auto read = [](const DataNode& pair, float& first, float& last, float min, float max) {
        const Range range = read_range(pair, min, max);
        first = range.first;
        last = range.last;
    };
    CarController::UpgradeData data;

    const DataNode engine = upgrades["engine"];
    allow_fields(engine, {"wheel_speed", "pull", "top_speed"});
    read(engine["wheel_speed"], data.engineMin, data.engineMax, 100, fastest_wheel);
    read(engine["pull"], data.pullPowerMin, data.pullPowerMax, 0, 1000);
    read(engine["top_speed"], data.speedMin, data.speedMax, 1, 50);

    const DataNode wheel = upgrades["wheel"];
    allow_fields(wheel, {"grip", "drag"});
    read(wheel["grip"], data.frictionMin, data.frictionMax, 0.1f, 10);
    // The file's words differ from the fields': drag goes to the brake pair, as grip goes to
    // friction and pull to pull power.
    read(wheel["drag"], data.brakeMin, data.brakeMax, 0, 1000);

    const DataNode suspension = upgrades["suspension"];
    allow_fields(suspension, {"frequency", "damping"});
    read(suspension["frequency"], data.suspensionMin, data.suspensionMax, 1, 12);
    read(suspension["damping"], data.dampingMin, data.dampingMax, 0.05f, 5);

    const DataNode control = upgrades["control"];
    allow_fields(control, {"spin_limit", "air_torque", "balance", "lift"});
    read(control["spin_limit"], data.angularSpeedMin, data.angularSpeedMax, 30, 1000);
    read(control["air_torque"], data.airControlMin, data.airControlMax, 0, 5000);
    read(control["balance"], data.balanceMin, data.balanceMax, -1000, 1000);
    read(control["lift"], data.liftPowerMin, data.liftPowerMax, -1000, 1000);
    return data;
}

ParticleEmitter::Range read_least_most(const DataNode& pair, ParticleEmitter::Range fallback, float min,
                                       float max) {
    // A missing pair keeps the fallback. Two equal numbers are accepted and give a constant.
    if (!pair) return fallback;
    const Range range = read_range(pair, min, max);
    if (range.first > range.last) pair.fail("must give the least, then the most");
    return {range.first, range.last};
}

/// Leaves what the file does not give as it was.
void read_puffs(const DataNode& record, Puffs& puffs, bool is_coloured) {
    // With no record at all, the preset stays entirely as the design declares it.
    if (!record) return;
    allow_fields(record, {"rate", "lifetime", "speed", "direction", "spread", "acceleration", "drag", "size",
                          "color"});
    puffs.rate = read_number(record["rate"], puffs.rate, 0, 200);
    puffs.lifetime = read_least_most(record["lifetime"], puffs.lifetime, 0.05f, 5);
    puffs.speed = read_least_most(record["speed"], puffs.speed, 0, 30);
    puffs.direction = read_number(record["direction"], puffs.direction, -360, 360);
    puffs.spread = read_number(record["spread"], puffs.spread, 0, 180);
    if (record["acceleration"]) puffs.acceleration = record["acceleration"].vec2();
    puffs.drag = read_number(record["drag"], puffs.drag, 0, 10);
    // The size at the start and at the end of a puff's life, so puffs may shrink as well as grow
    // and the order is not checked.
    if (const DataNode size = record["size"]) {
        const Range range = read_range(size, 0.05f, 5);
        puffs.start_size = range.first;
        puffs.end_size = range.last;
    }
    if (const DataNode color = record["color"]) {
        // Dust is painted in the colour of the map's look, so one given in the vehicle's file
        // would have no effect.
        if (!is_coloured) color.fail("comes from the map");
        puffs.color = color.color();
    }
}

}  // namespace

float VehicleDesign::total_mass() const {
    // Counts the body at its full mass, although the hull's colliders are built with half of it.
    float mass = body_mass;
    for (const Axle& axle : axles) mass += axle.mass;
    return mass;
}

VehicleDesign VehicleDesign::read(const DataNode& file) {
    allow_fields(file, {"name",           "engine_sound", "hull",          "head",
                        "wheels",         "nitro_port",   "exhaust",       "body_mass",
                        "center_of_mass", "travel",       "zoom_out",      "upgrades",
                        "drag",           "angular_drag", "hull_friction", "wheel_angular_drag",
                        "middle_spring",  "extension",    "dust",          "smoke"});
    allow_fields(file["head"], {"center", "radius"});
    // Designated initializers must keep the order in which the struct declares its members, so a
    // new field has to go in at its own place. Everything optional with a default in the struct is
    // read further down, once those defaults exist to fall back on.
    VehicleDesign design{.engine_sound = AudioClip::find("engines/" + file["engine_sound"].text()),
                         .head = file["head"]["center"].vec2(),
                         .head_radius = file["head"]["radius"].number(0.3f, 2),
                         .nitro_port = file["nitro_port"].vec2(),
                         .body_mass = file["body_mass"].number(5, heaviest_body),
                         .center_of_mass = file["center_of_mass"].vec2(),
                         .travel = file["travel"].number(0.1f, 1),
                         .axles = read_axles(file["wheels"]),
                         .upgrades = read_upgrades(file["upgrades"]),
                         .zoom_out = read_number(file["zoom_out"], 1, 1, 1.5f)};
    // The lookup itself lets an unknown name through as an empty clip, so it is caught here.
    if (!design.engine_sound) file["engine_sound"].fail("names no sound in sound/engines");
    for (const DataNode& box : read_list(file["hull"], 1)) design.hull.push_back(read_box(box));
    if (file["exhaust"]) design.exhaust = file["exhaust"].vec2();

    design.drag = read_number(file["drag"], design.drag, 0, 1);
    design.angular_drag = read_number(file["angular_drag"], design.angular_drag, 0, 10);
    design.hull_friction = read_number(file["hull_friction"], design.hull_friction, 0, 2);
    design.wheel_angular_drag = read_number(file["wheel_angular_drag"], design.wheel_angular_drag, 0, 5);
    design.middle_spring = read_number(file["middle_spring"], design.middle_spring, 0.1f, 1.5f);
    design.extension = read_number(file["extension"], design.extension, 0, 1);
    read_puffs(file["dust"], design.dust, false);
    read_puffs(file["smoke"], design.smoke, true);
    // Every design has smoke settings by default, and without an exhaust they simply go unused.
    // Only a file that sets smoke itself must also say where it comes out. The exhaust has to be
    // read before this.
    if (file["smoke"] && !design.exhaust) file["smoke"].fail("needs an exhaust to come out of");
    return design;
}

VehicleLook read_vehicle_look(const DataNode& file, const std::string& folder) {
    // The body and strut pictures have fixed names and no field of their own, so the hull and the
    // wheels stand in as the nodes to report on.
    VehicleLook look{require_picture(file["hull"], folder, "body"),
                     require_picture(file["wheels"], folder, "strut")};
    for (const DataNode& wheel : read_list(file["wheels"], 2)) {
        allow_fields(wheel, {"picture", "position", "radius", "strut_top", "mass", "torque"});
        const Vec2 position = wheel["position"].vec2();
        // Strictly increasing x makes the first wheel the rear one and the last the front one. The
        // driven wheels, the wheels' names and the place of the dust all rest on that. Two wheels
        // at the same x are refused.
        if (!look.wheels.empty() && position.x <= look.wheels.back().position.x) {
            wheel["position"].fail("must lie ahead of the wheel before it");
        }
        look.wheels.push_back({read_picture(wheel["picture"], folder), position,
                               wheel["radius"].number(0.3f, 2), wheel["strut_top"].vec2()});
    }
    return look;
}
