/*
 * Turns the pedals and the keyboard into motor speeds, forces and torques once per physics step.
 * `throttle` reduces both inputs to one direction, and `isGrounded` then decides between driving
 * on the ground and steering in the air; balance, engine pitch and the limit on spin follow in
 * either case. `isGrounded` is refreshed in `on_frame` and `speed` in `on_late_frame`, so a step
 * works with values from the latest frame.
 */
#include "core/vehicle/car_controller.h"
#include "core/vehicle/ground_contact.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_time.h"

namespace {

constexpr int gas = 1, brake = -1;
constexpr float pedal_dead_zone = 0.1f;
constexpr float motor_response = 1.4f;  ///< The share of the way to its top speed that a motor goes a second.
constexpr float dust_speed = 4.3f;      ///< Faster than this, the wheels no longer spin.
constexpr float pull_angle = 92;        ///< From the ground's normal: along the ground, and a little into it.

bool is_pressed(int direction, float pedal) {
    // The product makes one test serve both directions: a pedal at -0.6 with the brake's -1 gives
    // 0.6, which counts as pressed.
    return pedal * static_cast<float>(direction) >= pedal_dead_zone;
}

}  // namespace

int CarController::throttle() const {
    const float axis = Input::horizontal();
    if (axis > 0 || HoriTemp > 0) return gas;
    return axis < 0 || HoriTemp < 0 ? brake : 0;
}

void CarController::on_fixed_step() {
    if (isDead) return;
    const int direction = throttle();
    if (isGrounded) {
        drive_on_ground(direction);
    } else {
        steer_in_air(direction);
    }
    if (AutoBalanceAllowed()) RotateBalance();
    update_engine_pitch();
    if (!isMobile) HoriTemp = Input::horizontal();
    if (useSmoke && smoke) smoke->is_emitting = throttle() == gas && speed < smokeTargetSpeed;

    const float spin = body->angular_velocity();
    // Caps the spin but keeps its direction: with a limit of 350, a spin of -500 becomes -350.
    // This holds on the ground as well.
    if (std::abs(spin) > airRotateMax) body->set_angular_velocity(std::copysign(airRotateMax, spin));
}

void CarController::drive_on_ground(int direction) {
    // `speed` is negative while braking, so the product is positive in reverse too: -18 * -1 = 18
    // is over a limit of 17. Over the limit, motors and pull are cut but the vehicle is not
    // braked.
    const bool is_over = direction != 0 && speed * static_cast<float>(direction) >= maxSpeed;
    spin_motors(direction);
    // The dust outlives the gas only while reversing: a vehicle at rest throws none.
    if (direction != brake) show_dust(direction == gas && speed < dust_speed);

    const float axis = Input::horizontal();
    const bool is_gas = is_pressed(gas, HoriTemp) || is_pressed(gas, axis);
    const bool is_brake = is_pressed(brake, HoriTemp) || is_pressed(brake, axis);
    engage_motors((is_gas || is_brake) && !is_over);
    if (!is_over) {
        pull_along_ground(direction);
        if (is_gas) body->add_torque(liftPower);
        if (is_brake) body->add_torque(-liftPower);
    }
    if (ground_->FrontWheelFlying() && ground_->BackWheelFlying()) body->add_force({0, -downForce});
    if (std::abs(HoriTemp) < pedal_dead_zone) resist_motion();
    canRotate = false;
}

void CarController::spin_motors(int direction) {
    const float top_speed = -motorPower * static_cast<float>(direction);
    // A negative motor speed drives forwards. The speed closes in on its goal by a share of the
    // remaining gap: with a step of 0.02 s and a power of 1400, the first step from rest reaches
    // 1400 * 0.028 = 39.2. Without a direction it drops to 0 at once.
    motorBack.speed =
        direction == 0 ? 0 : blend(motorBack.speed, top_speed, Time::fixed_step * motor_response);
    if (motorWheel2) motorFront.speed = motorBack.speed;
}

void CarController::engage_motors(bool is_wanted) {
    const auto engage = [&](WheelJoint& joint, const JointMotor& motor, float ground_time) {
        joint.motor = motor;
        joint.use_motor = is_wanted && enginePower != 0 && ground_time >= torqueDelay;
    };
    engage(*motorWheel, motorBack, ground_->BackWheelGroundTime());
    if (motorWheel2) engage(*motorWheel2, motorFront, ground_->FrontWheelGroundTime());
}

void CarController::pull_along_ground(int direction) {
    if (direction == 0 || pullPower == 0) return;
    // On flat ground the normal is (0, 1), and gas turns it by -92 degrees to about (1, -0.03);
    // the brake mirrors that to the left.
    const Vec2 normal = Physics::raycast(object().position(), {0, -1}, 30, raycastMask).normal;
    body->add_relative_force(normal.rotated(-pull_angle * static_cast<float>(direction)) * pullPower);
}

void CarController::show_dust(bool is_shown) {
    if (is_shown) wheelParticle->object().set_position(particlePosition->position());
    wheelParticle->is_emitting = is_shown;
}

void CarController::steer_in_air(int direction) {
    if (direction != brake) show_dust(false);
    resist_motion();
    // The wait keeps a short bump from letting the pedals turn the vehicle. A positive torque,
    // from gas, lifts the nose.
    canRotate = ground_->IsSetUp() && ground_->HangTime() >= minControlFlyTime;
    if (canRotate) body->add_torque(airRotateForce * static_cast<float>(direction));
}

void CarController::resist_motion() {
    // More than stops the body within the step would push it back, and a standing vehicle would shiver.
    const Vec2 velocity = body->velocity();
    // The force that would bring the body to rest in exactly one step. With a mass of 10, a speed
    // of 0.1 and a step of 0.02 s it is 50, so a brake force of 200 is cut to 50.
    const float stopping_force = body->mass() * velocity.length() / Time::fixed_step;
    body->add_force(-velocity.normalized() * std::min(brakeForce, stopping_force));
}

bool CarController::AutoBalanceAllowed() const {
    return (ground_->IsSetUp() && !ground_->BackWheelFlying()) || !ground_->FrontWheelFlying();
}

void CarController::RotateBalance() {
    // Acts only while exactly one of the two wheels is down. A positive force presses the raised
    // end down and a negative one lifts it further: with the default range of -300 to 400, level 8
    // gives -20 and level 9 gives 15.
    if (!ground_->IsSetUp() || ground_->FrontWheelFlying() == ground_->BackWheelFlying()) return;
    body->add_torque(ground_->FrontWheelFlying() ? -balanceRotateForce : balanceRotateForce);
}

void CarController::update_engine_pitch() {
    const float rate = gasPressed || brakePressed ? decelerationSpeed : -decelerationSpeed;
    gasPitch = clamp01(gasPitch + Time::fixed_step * rate);
    EngineSoundS->pitch = blend(minP, maxP, gasPitch);
}

void CarController::on_frame() {
    balance_nitro();
    isGrounded = !ground_->Flying();
}

void CarController::on_late_frame() {
    const bool is_braking = Input::horizontal() < 0 || HoriTemp < 0;
    speed = body->velocity().length() * (is_braking ? -1.0f : 1.0f);
}
