/*
 * Answers ray queries against the simulation's world, and passes gravity and stepping on to it. A
 * ray first asks whether it starts inside a solid collider. If it points straight down, it then
 * measures the terrains from their own points. Last it asks Box2D, cut short at the terrain it
 * found, so that only something nearer can replace that hit.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/scene/game_time.h"

namespace {

// One shared bit is enough: a layer of 4 is seen by a mask of 6, but not by one of 3.
bool is_seen(const Collider& collider, LayerMask layers) {
    return !collider.is_trigger() && (static_cast<unsigned>(collider.layer) & static_cast<unsigned>(layers));
}

/// Box2D's rays miss the collider that they start in.
class EnclosingCollider : public b2QueryCallback {
public:
    // Box2D's edges contain no point, so the terrains are asked directly, and the world only if
    // none of them holds the point.
    EnclosingCollider(Vec2 point, LayerMask layers) : point_(point), layers_(layers) {
        Simulation& simulation = Simulation::instance();
        for (TerrainCollider* terrain : simulation.terrains) {
            if (is_seen(*terrain, layers) && terrain->contains(point)) found = terrain;
        }
        // The query compares bounding boxes, which are larger than the shapes, so `ReportFixture`
        // still tests the exact point.
        if (!found) simulation.world.QueryAABB(this, {to_box2d(point), to_box2d(point)});
    }

    Collider* found = nullptr;

private:
    bool ReportFixture(b2Fixture* fixture) override {
        Collider& collider = collider_of(*fixture);
        if (is_seen(collider, layers_) && fixture->TestPoint(to_box2d(point_))) found = &collider;
        // False ends the query at the first match.
        return !found;
    }

    Vec2 point_;
    LayerMask layers_;
};

class NearestHit : public b2RayCastCallback {
public:
    NearestHit(Vec2 origin, LayerMask layers) : origin_(origin), layers_(layers) {}

    RayHit hit;

private:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider& collider = collider_of(*fixture);
        // -1 has Box2D carry on as if this fixture were not there.
        if (!is_seen(collider, layers_)) return -1;
        hit = {&collider, from_box2d(point), from_box2d(normal), (from_box2d(point) - origin_).length()};
        // Cuts the ray off here, so that a later report can only be nearer. Fixtures come in no
        // particular order.
        return fraction;
    }

    Vec2 origin_;
    LayerMask layers_;
};

/// Rounding lets a ray slip between two of Box2D's edges exactly at their shared point, and rays straight
/// down from a whole x do hit such points.
RayHit drop_onto_terrain(Vec2 origin, float distance, LayerMask layers) {
    RayHit hit;
    for (TerrainCollider* terrain : Simulation::instance().terrains) {
        const auto& points = terrain->points;
        if (!is_seen(*terrain, layers) || origin.x < points.front().x || origin.x > points.back().x) continue;
        const float y = height_at(points, origin.x);
        // Each hit shortens `distance`. From y = 10, a surface at 4 leaves 6, so one at 3, which
        // is 7 below, is skipped.
        if (origin.y - y > distance) continue;
        distance = origin.y - y;
        constexpr float reach = 0.05f;
        // The ground runs along (2 * reach, rise), and the normal is that turned a quarter to the
        // left. A rise of 0.1 over 0.1 gives about (-0.71, 0.71).
        const float rise = height_at(points, origin.x + reach) - height_at(points, origin.x - reach);
        hit = {terrain, {origin.x, y}, Vec2{-rise, 2 * reach}.normalized(), distance};
    }
    return hit;
}

}  // namespace

Vec2 Physics::gravity() { return from_box2d(Simulation::instance().world.GetGravity()); }

void Physics::set_gravity(Vec2 gravity) { Simulation::instance().world.SetGravity(to_box2d(gravity)); }

void Physics::advance() { Simulation::instance().advance(Time::delta()); }

RayHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    direction = direction.normalized();
    if (Collider* enclosing = EnclosingCollider(origin, layers).found)
        return {enclosing, origin, -direction, 0};

    NearestHit nearest(origin, layers);
    if (direction == Vec2{0, -1}) nearest.hit = drop_onto_terrain(origin, distance, layers);
    const Vec2 end = origin + direction * (nearest.hit ? nearest.hit.distance : distance);
    // Box2D asserts that a ray has some length, and a terrain hit right at the origin leaves
    // almost none.
    if ((end - origin).length() > b2_linearSlop) {
        Simulation::instance().world.RayCast(&nearest, to_box2d(origin), to_box2d(end));
    }
    return nearest.hit;
}
