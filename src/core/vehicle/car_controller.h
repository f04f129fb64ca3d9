#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/renewal.h"

class ground_trigger_v1;
class ParticleEmitter;

/// Drives the player's vehicle: each physics step turns the pedals into motor speeds, forces and torques.
///
/// It sits on the body, with a `Body`, the `WheelJoint`s and the engine's `AudioSource`. The joint whose
/// motor is on is the driven one. The body has a child "NO2_port" and a sibling "Wheels", whose children
/// are the wheels from the rear to the front.
class CarController : public Component {
public:
    /// What the four upgrades change. A range may fall as well as rise.
    struct UpgradeData {
        // Engine
        float engineMin = 1000, engineMax = 2000;
        float pullPowerMin = 0, pullPowerMax = 0;
        float speedMin = 17, speedMax = 25;
        // Suspension
        float suspensionMin = 10, suspensionMax = 5;
        float dampingMin = 0.5f, dampingMax = 0.9f;
        // Wheel
        float frictionMin = 0.75f, frictionMax = 2.5f;
        float brakeMin = 180, brakeMax = 220;
        // Control
        float angularSpeedMin = 500, angularSpeedMax = 200;
        float airControlMin = 500, airControlMax = 800;
        float balanceMin = -300, balanceMax = 400;
        float liftPowerMin = 0, liftPowerMax = 0;
        float downForceMin = 0, downForceMax = 0;

        /// The top level is 19, so it stops a twentieth short of `max`.
        static constexpr float GetValue(float min, float max, int level) {
            return min + (max - min) / 20 * static_cast<float>(level);
        }
    };

    static constexpr float FORCE_UP = 7500, FORCE_FORWARD = 11250;  ///< Of the nitro, times `MASS_RATE`.
    static constexpr double TIME_WAIT_BALANCE = 0.5;  ///< Between the nitro's attitude corrections.
    static constexpr float minControlFlyTime = 0.2f;  ///< Hang time before the pedals turn the vehicle.
    static constexpr float decelerationSpeed = 2;     ///< The engine note's whole range, a second.

    static inline Ref<CarController> Instance;
    static inline float fly_distance = 0;  ///< The body's height above what lies below it.
    static inline const bool renewed_ = renew_with_each_engine(Instance, fly_distance);

    // Set by the template.
    Ref<Object> centerOfMass;
    Ref<WheelJoint> motorWheel2;  ///< Optional: a second driven wheel.
    Ref<ParticleEmitter> wheelParticle;
    Ref<Object> particlePosition;  ///< Where `wheelParticle` is put while it emits.
    bool useSmoke = false;
    Ref<ParticleEmitter> smoke;   ///< Optional.
    float smokeTargetSpeed = 17;  ///< The exhaust smokes below this speed.
    float cameraDistance = 15;
    UpgradeData data;
    bool isMobile = true;         ///< False: the keyboard's axis replaces the pedals after every step.
    float minP = 1, maxP = 2.4f;  ///< The engine's pitch at rest and at full throttle.
    float torqueDelay = 0;        ///< How long a wheel must have been on the ground before it drives.
    LayerMask raycastMask = default_layers;

    // Set from the upgrades when the vehicle starts.
    float motorPower = 1400;  ///< The wheels' top speed, in degrees a second.
    float enginePower = 0;    ///< 0 keeps the motors off.
    float pullPower = 0;      ///< A force along the ground.
    float maxSpeed = 14;
    float brakeForce = 0;  ///< The rolling brake and the air's drag.
    float airRotateForce = 2000;
    float airRotateMax = 0;  ///< Degrees a second.
    float balanceRotateForce = 0;
    float liftPower = 0;  ///< The pedals' torque on the ground.
    float downForce = 0;

    Ref<Body> body;
    Ref<AudioSource> EngineSoundS;
    Ref<WheelJoint> motorWheel;
    JointMotor motorBack, motorFront;
    float speed = 0;     ///< Never negative, except while the brake is held, when it always is.
    float HoriTemp = 0;  ///< The pedals: 1 gas, -1 brake or reverse, 0 neither.
    bool gasPressed = false, brakePressed = false;
    bool isGrounded = false;  ///< At least one wheel is down.
    bool canRotate = false;
    bool is_nitro_balance = false;

    void Acceleration();
    void Brake();
    void ReleaseGas();
    void ReleaseBrake();
    /// A hop, then a push to the right. For two seconds more, jets keep the vehicle about level.
    void NO2_boot() { start(NO2_work_async()); }

    float RPM_percent();
    float car_rotate_angle() const { return object().local_angle(); }
    float MASS_RATE() const { return body->mass() / 10; }
    bool IsDead() const { return isDead; }
    bool AutoBalanceAllowed() const;

    /// The wheels come off.
    void CrashCar();
    void Freeze();
    void Unfreeze();
    void SetWheelFriction(float friction);
    void SetSuspension(float frequency, float damping);

private:
    void on_create() override;
    void on_start() override;
    void on_fixed_step() override;
    void on_frame() override;
    void on_late_frame() override;
    void on_disable() override;

    void add_wheel_probes();
    void apply_upgrades();
    void constrain_bodies(Body::Constraints constraints);
    Routine RaycCast();

    /// 1 for gas, -1 for brake and 0 for neither, from the pedals and the keyboard. Gas wins.
    int throttle() const;
    void drive_on_ground(int direction);
    void spin_motors(int direction);
    void engage_motors(bool is_wanted);
    void pull_along_ground(int direction);
    void show_dust(bool is_shown);
    void steer_in_air(int direction);
    void resist_motion();
    void RotateBalance();
    void update_engine_pitch();

    // car_controller_nitro.cpp
    Routine NO2_work_async();
    void balance_nitro();
    void fire_jet_at(const Object& wheel);
    Object& rear_wheel() const { return wheels_->child(0); }
    Object& front_wheel() const { return wheels_->child(wheels_->child_count() - 1); }

    Ref<Object> wheels_;
    Ref<ground_trigger_v1> ground_;
    float DEFAULT_ANGULAR_DRAG = 0;
    double time_nitro_balance = 0;
    float gasPitch = 0;
    float last_RPM = 0;
    bool isDead = false;
};
