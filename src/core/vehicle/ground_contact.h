#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

/// On a wheel: whether it touches anything solid.
class GroundCheck : public Component {
public:
    int collisions = 0;
    bool isColliding = false;

private:
    void on_create() override { set_collisions(0); }
    void on_collision_begin(Collider& /*other*/) override { set_collisions(collisions + 1); }
    void on_collision_end(Collider& /*other*/) override { set_collisions(collisions - 1); }

    void set_collisions(int count);
};

/// On a vehicle's body: times how long the wheels "Drive_Wheel" and "Wheel_1" have been up or down, and
/// pays the reward for a long jump. Times are seconds of game time.
class ground_trigger_v1 : public Component {
public:
    static constexpr double offTimeAtStart = 2.5;  ///< Until then the vehicle counts as on the ground.
    static constexpr float ignoreFlyTime = 0.4f;   ///< A shorter hop leaves a wheel's ground time alone.
    static constexpr float minShowEffectTime = 1, minShowSpecialEffectTime = 2;

    static inline Ref<ground_trigger_v1> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    bool IsSetUp() const { return isSetUp; }
    bool Flying() const { return flying; }
    float HangTime() const { return hangTime; }
    bool BackWheelFlying() const { return backWheelFlying; }
    bool FrontWheelFlying() const { return frontWheelFlying; }
    float BackWheelGroundTime() const { return backWheelGroundTime; }
    float FrontWheelGroundTime() const { return frontWheelGroundTime; }
    float BackWheelFlyTime() const { return backWheelFlyTime; }
    float FrontWheelFlyTime() const { return frontWheelFlyTime; }

    void PassOffTime() { offTimePassed = true; }

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void reward_air_time() const;

    Ref<GroundCheck> backWheel, frontWheel;
    bool flying = false, backWheelFlying = false, frontWheelFlying = false;
    float backWheelGroundTime = 3, frontWheelGroundTime = 3;
    float backWheelFlyTime = 0, frontWheelFlyTime = 0;
    bool offTimePassed = false;
    float hangTime = 0;
    bool isSetUp = false;
};

/// On a trigger copy of a wheel, its child: lifts the wheel when its centre has sunk into the ground.
class wheel_under_ground_detect : public Component {
private:
    void on_frame() override;
    void on_trigger_begin(Collider& other) override;
};

/// Multiplies the mass that its body gets from its colliders.
class multi_auto_mass : public Component {
public:
    float rate = 2;

private:
    void on_start() override;
};
