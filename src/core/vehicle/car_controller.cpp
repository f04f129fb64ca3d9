/*
 * Sets a vehicle up, turns its upgrade levels into driving values, records the pedals and stops or
 * wrecks the vehicle. The start picks the driven joint and gives the wheels their probes before it
 * applies the upgrades, so the new friction reaches the probes' circles too. The pedal methods
 * just set flags and `HoriTemp`, which the physics step reads later. Freezing can be undone; a
 * crash destroys the joints.
 */
#include "core/vehicle/car_controller.h"

#include "core/ghost/ghost.h"
#include "core/progress/game_data.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "core/vehicle/ground_contact.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "frontend/util/small_components.h"

namespace {

/// Strips the copy of a wheel down to its shape, as a trigger.
void make_probe(Object& copy) {
    for (Object* child : copy.children()) destroy(*child);
    for (Component* component : copy.get_all<Component>()) {
        if (!dynamic_cast<CircleCollider*>(component)) destroy(*component);
    }
    copy.require<CircleCollider>().set_trigger(true);
    // The copy is a child of its wheel, so no offset, no angle and a scale of 1 lay its circle
    // exactly over the wheel's own.
    copy.set_local_position({});
    copy.set_local_angle(0);
    copy.set_scale(1);
    copy.add<wheel_under_ground_detect>();
}

}  // namespace

void CarController::on_create() {
    Instance = *this;
    body = object().require<Body>();
    wheels_ = object().parent()->find_child("Wheels");
    if (Camera* camera = Camera::main()) camera->z = -cameraDistance;
    object().require<AudioSource>().set_enabled(false);  // Until the sound switch has been read.
}

void CarController::on_start() {
    for (WheelJoint* joint : object().get_all<WheelJoint>()) {
        // Has to be read here, at the start: `engage_motors` later rewrites `use_motor`, which
        // then no longer marks the driven joint. If several motors are on, the last joint wins.
        if (joint->use_motor) motorWheel = joint;
    }
    add_wheel_probes();
    body->set_center_of_mass(centerOfMass->local_position());
    // A copy, because driving changes just the speed and writes the whole motor back to the joint,
    // which keeps the template's other motor settings.
    motorBack = motorWheel->motor;
    if (motorWheel2) motorFront = motorWheel2->motor;
    start(RaycCast());

    EngineSoundS = object().require<AudioSource>();
    EngineSoundS->pitch = minP;
    show_dust(false);
    if (smoke) smoke->is_emitting = false;

    DEFAULT_ANGULAR_DRAG = body->angular_drag();
    ground_ = object().get_or_add<ground_trigger_v1>();
    object().get_or_add<double_auto_mass>();
    apply_upgrades();
    if (auto* recorder = object().find_above<GhostRecorder>()) GameManager::Instance->OnCarCreated(*recorder);
}

void CarController::add_wheel_probes() {
    for (Object* wheel : wheels_->children()) duplicate(*wheel, *wheel, make_probe);
}

void CarController::apply_upgrades() {
    using Upgrade = game_data::Upgrade;
    // Binds the level of one upgrade, so that the calls below need only a range. At level 4 a
    // friction range of 0.75 to 2.5 gives 0.75 + 1.75 / 20 * 4 = 1.1, and a falling suspension
    // range of 10 to 5 gives 9.
    const auto at_level_of = [](Upgrade kind) {
        const int level = game_data::upgrade_level(kind, vehicle_selector::selected_vehicle());
        return [level](float min, float max) { return UpgradeData::GetValue(min, max, level); };
    };

    const auto engine = at_level_of(Upgrade::engine);
    motorPower = enginePower = engine(data.engineMin, data.engineMax);
    maxSpeed = engine(data.speedMin, data.speedMax);
    pullPower = engine(data.pullPowerMin, data.pullPowerMax);

    const auto suspension = at_level_of(Upgrade::suspension);
    SetSuspension(suspension(data.suspensionMin, data.suspensionMax),
                  suspension(data.dampingMin, data.dampingMax));

    const auto wheel = at_level_of(Upgrade::wheel);
    SetWheelFriction(wheel(data.frictionMin, data.frictionMax));
    brakeForce = wheel(data.brakeMin, data.brakeMax);

    const auto control = at_level_of(Upgrade::control);
    airRotateMax = control(data.angularSpeedMin, data.angularSpeedMax);
    airRotateForce = control(data.airControlMin, data.airControlMax);
    balanceRotateForce = control(data.balanceMin, data.balanceMax);
    liftPower = control(data.liftPowerMin, data.liftPowerMax);
    downForce = control(data.downForceMin, data.downForceMax);
}

void CarController::SetSuspension(float frequency, float damping) {
    for (WheelJoint* joint : object().get_all<WheelJoint>()) {
        if (joint->connected_body->object().name() == "Wheel_Ignore") continue;
        joint->suspension.frequency = frequency;
        joint->suspension.damping_ratio = damping;
    }
}

void CarController::SetWheelFriction(float friction) {
    const std::vector<CircleCollider*> circles = object().root().find_all_below<CircleCollider>();
    // The first circle's bounciness is given to them all. `at` throws if there is no circle
    // collider.
    const PhysicsMaterial tyre{"GeneratedTire", friction, circles.at(0)->material().bounciness};
    for (CircleCollider* circle : circles) circle->set_material(tyre);
}

Routine CarController::RaycCast() {
    while (true) {
        co_await end_of_frame();
        const Vec2 position = object().position();
        fly_distance = std::abs(Physics::raycast(position, {0, -1}, 1000).point.y - position.y);
    }
}

void CarController::Acceleration() {
    gasPressed = true;
    HoriTemp = 1;
}

void CarController::Brake() {
    brakePressed = true;
    HoriTemp = -1;
}

void CarController::ReleaseGas() {
    gasPressed = false;
    HoriTemp = brakePressed ? -1 : 0;
}

void CarController::ReleaseBrake() {
    brakePressed = false;
    // The later press wins, but a release falls back to the pedal still held: gas, then brake,
    // then brake released gives 1 again.
    HoriTemp = gasPressed ? 1 : 0;
}

float CarController::RPM_percent() {
    // Avoids a division by zero by keeping the last reading. A motor speed of -700 with a power of
    // 1400 reads 0.5.
    if (motorPower != 0) last_RPM = std::abs(motorBack.speed) / motorPower;
    return last_RPM;
}

void CarController::CrashCar() {
    // From here on `on_fixed_step` returns at once, so it no longer uses the joints destroyed
    // below. It would not switch the dust off either, hence the call here.
    isDead = true;
    show_dust(false);
    for (WheelJoint* joint : object().get_all<WheelJoint>()) destroy(*joint);
}

void CarController::Freeze() {
    EngineSoundS->stop();
    constrain_bodies(Body::Constraints::FreezeAll);
    set_enabled(false);
}

void CarController::Unfreeze() {
    EngineSoundS->play();
    // The motors that `on_disable` switched off stay off until a step on the ground engages them
    // again.
    set_enabled(true);
    constrain_bodies(Body::Constraints::None);
}

void CarController::constrain_bodies(Body::Constraints constraints) {
    for (Body* part : object().root().find_all_below<Body>()) part->set_constraints(constraints);
}

/// With nobody to switch them off, the wheels of a stopped vehicle would spin and throw dust for ever.
void CarController::on_disable() {
    for (WheelJoint* joint : object().get_all<WheelJoint>()) joint->use_motor = false;
    if (wheelParticle) wheelParticle->is_emitting = false;
}
