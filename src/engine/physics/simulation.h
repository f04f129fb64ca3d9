#pragma once

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

inline b2Vec2 to_box2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 from_box2d(b2Vec2 v) { return {v.x, v.y}; }

inline Collider& collider_of(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

inline Joint& joint_of(b2Joint& joint) {
    return *reinterpret_cast<Joint*>(joint.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// Turns Box2D's contacts, one for each touching edge and reported in the middle of a step, into one
/// beginning and one end for each pair of colliders, reported after it.
class Contacts : public b2ContactListener {
public:
    void deliver();

private:
    struct Pair {
        Ref<Collider> a, b;
        bool is_trigger = false;
        int touches = 0;
        bool was_touching = false;
    };

    void BeginContact(b2Contact* contact) override { ++pair_of(*contact).touches; }
    void EndContact(b2Contact* contact) override { --pair_of(*contact).touches; }
    Pair& pair_of(b2Contact& contact);
    static void tell(const Ref<Collider>& receiver, const Ref<Collider>& other, const Pair& pair);

    std::vector<Pair> pairs_;
};

/// The Box2D world and the active components that take part in it. Only the physics folder uses it, and
/// each engine has one.
class Simulation {
public:
    Simulation() { world.SetContactListener(&contacts_); }
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    static Simulation& instance();

    /// Runs the fixed steps that this much game time makes due.
    void advance(float seconds);

    b2World world{{0, -15}};
    std::vector<StepSmoothing*> movers;
    /// Those still to be made in Box2D, and those tuned before every step.
    std::vector<Joint*> joints;
    std::vector<TerrainCollider*> terrains;

private:
    void step();
    /// Whether the joint is to be prepared again before the next step.
    bool prepare(Joint& joint);
    void show(float fraction);

    Contacts contacts_;
    double unspent_seconds_ = 0;
};
