#pragma once

#include "engine/physics/body.h"

class b2Joint;

/// Ties the body on its object to another. Set the public fields before it comes to life.
class Joint : public Component {
public:
    Ref<Body> connected_body;

protected:
    explicit Joint(bool tuned_each_step = false) : is_tuned_(tuned_each_step) {}

    virtual b2Joint* build(b2Body& own, b2Body& connected) = 0;
    /// Hands the settings to the simulation once the joint is made, and before every step after that if
    /// it is `tuned_each_step`.
    virtual void prepare_step(b2Joint& /*joint*/) {}

private:
    friend class Body;
    friend class Simulation;

    void on_enable() override;
    void on_disable() override;

    NotCopied<b2Joint*> joint_;  ///< Made before the first step in which both bodies are active.
    bool is_tuned_;
};

struct JointMotor {
    float speed = 0;  ///< Degrees a second. Negative turns clockwise, which drives to the right.
    float max_torque = 0;
};

struct Suspension {
    /// Hertz, of the wheel alone on its spring: the far heavier body swings much slower.
    float frequency = 5;
    float damping_ratio = 0.7f;
    float angle = 90;  ///< The direction of travel in the body's frame.
};

/// Holds a wheel (`connected_body`) on a spring at the place where it starts, and can drive it.
class WheelJoint : public Joint {
public:
    WheelJoint() : Joint(true) {}

    // These three may change at any time, except for the suspension's angle.
    bool use_motor = false;
    JointMotor motor;
    Suspension suspension;

    /// The bump stops: how far the wheel can move towards the body and away from it.
    float max_compression = 0.4f, max_extension = 0.3f;

private:
    b2Joint* build(b2Body& own, b2Body& connected) override;
    void prepare_step(b2Joint& joint) override;
};

/// Pins two bodies together at one point, like the planks of a bridge.
class HingeJoint : public Joint {
public:
    Vec2 anchor;  ///< In this body's frame.

private:
    b2Joint* build(b2Body& own, b2Body& connected) override;
};

/// Keeps the origins of two bodies no further apart than `length`. From a bridge's ends to each of its
/// planks, it takes the load that would stretch a chain of hinges.
class RopeJoint : public Joint {
public:
    float length = 1;

private:
    b2Joint* build(b2Body& own, b2Body& connected) override;
};
