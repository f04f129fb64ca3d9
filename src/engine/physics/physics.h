#pragma once

#include "engine/physics/collider.h"

/// All zero when the ray found nothing.
struct RayHit {
    Collider* collider = nullptr;
    Vec2 point, normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

namespace Physics {

Vec2 gravity();
/// Holds until it is set again, also across scene loads.
void set_gravity(Vec2 gravity);

/// The nearest solid collider along the ray. One that starts inside a collider hits it at distance 0.
RayHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = default_layers);

/// For the engine's loop: runs the fixed steps that this frame's game time makes due.
void advance();

}  // namespace Physics
