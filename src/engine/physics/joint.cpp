/*
 * Joins two Box2D bodies as a wheel on a suspension, a hinge or a rope. Enabling only lists the
 * joint with the Simulation; build needs both bodies to exist and to stand where they are to be
 * joined.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation.h"

void Joint::on_enable() { Simulation::instance().joints.push_back(this); }

void Joint::on_disable() {
    Simulation& simulation = Simulation::instance();
    std::erase(simulation.joints, this);
    if (joint_.value) simulation.world.DestroyJoint(std::exchange(joint_.value, nullptr));
}

b2Joint* WheelJoint::build(b2Body& own, b2Body& connected) {
    const b2Vec2 axis = own.GetWorldVector(to_box2d(Vec2{1, 0}.rotated(suspension.angle)));
    b2WheelJointDef definition;
    definition.Initialize(&own, &connected, connected.GetPosition(), axis);
    definition.enableLimit = true;
    // Translation counts along the axis, so the axis must point the way the wheel moves when the
    // suspension is compressed.
    definition.lowerTranslation = -max_extension;
    definition.upperTranslation = max_compression;
    return own.GetWorld()->CreateJoint(&definition);
}

void WheelJoint::prepare_step(b2Joint& joint) {
    auto& wheel = static_cast<b2WheelJoint&>(joint);
    wheel.EnableMotor(use_motor);
    wheel.SetMotorSpeed(motor.speed * radians_per_degree);
    wheel.SetMaxMotorTorque(motor.max_torque);
    // Worked out anew each step because the masses may change.
    float stiffness = 0, damping = 0;
    // Masses 2 and 2 act as 2 * 2 / (2 + 2) = 1. At frequency 1 and damping ratio 0.5 the
    // stiffness is (2 pi)^2, about 39.5, and the damping 2 * 0.5 * 2 pi, about 6.3.
    b2LinearStiffness(stiffness, damping, suspension.frequency, suspension.damping_ratio, wheel.GetBodyA(),
                      wheel.GetBodyB());
    wheel.SetStiffness(stiffness);
    wheel.SetDamping(damping);
}

b2Joint* HingeJoint::build(b2Body& own, b2Body& connected) {
    b2RevoluteJointDef definition;
    definition.Initialize(&own, &connected, own.GetWorldPoint(to_box2d(anchor)));
    return own.GetWorld()->CreateJoint(&definition);
}

b2Joint* RopeJoint::build(b2Body& own, b2Body& connected) {
    b2DistanceJointDef definition;
    definition.bodyA = &own;
    definition.bodyB = &connected;
    definition.length = definition.maxLength = length;
    // Closer than the length the bodies move freely; the joint holds them only at full stretch.
    definition.minLength = 0;
    return own.GetWorld()->CreateJoint(&definition);
}
