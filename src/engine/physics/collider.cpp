/*
 * Turns colliders into Box2D fixtures and keeps them on the right body. Enabling, a new material
 * or trigger flag, and a move relative to the body lead to rebuild, which detaches, picks a
 * holder, works out the placement and calls the subclass's build_shape, which ends in add_fixture.
 * The holder is that of the nearest active body, or else one that the collider owns and must
 * destroy.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

namespace {

Transform pose_of(const Object& object) {
    const Vec2 right = Vec2{1, 0}.rotated(object.angle());
    return {right, {-right.y, right.x}, object.position()};
}

Body* active_body_above(const Object* object) {
    for (; object; object = object->parent()) {
        Body* body = object->get<Body>();
        if (body && body->is_active()) return body;
    }
    return nullptr;
}

constexpr uint16 bits(Layer layer) { return static_cast<uint16>(layer); }

// Box2D lets two fixtures touch only if each one's mask has the other's category, so a pair must
// be listed from both sides: ground has 4, vehicle has 1 | 2 = 3.
uint16 layers_touched_by(Layer layer) {
    switch (layer) {
        case Layer::ground:
        case Layer::bridge: return bits(Layer::vehicle);
        case Layer::vehicle: return bits(Layer::ground) | bits(Layer::bridge);
        case Layer::pickup: return bits(Layer::collector);
        case Layer::collector: return bits(Layer::pickup);
    }
    return 0;
}

}  // namespace

void Collider::on_enable() {
    object().report_moves();
    rebuild();
}

void Collider::on_disable() { detach(); }

void Collider::set_trigger(bool is_trigger) {
    is_trigger_ = is_trigger;
    rebuild();
}

void Collider::set_material(PhysicsMaterial material) {
    material_ = std::move(material);
    rebuild();
}

Transform Collider::placement_in(const Body* body) const {
    Vec2 origin;
    float angle = 0;
    // Each part turns what is gathered so far and then shifts it. From (2, 0), a parent at (1, 0)
    // turned by 90 degrees gives (0, 2) + (1, 0) = (1, 2). Without a body the loop is skipped, as
    // the collider's own holder stands at the object's pose.
    for (const Object* part = &object(); body && part != &body->object(); part = part->parent()) {
        origin = origin.rotated(part->local_angle()) + part->local_position();
        angle += part->local_angle();
    }
    const Vec2 right = Vec2{1, 0}.rotated(angle);
    return {right, {-right.y, right.x}, origin};
}

void Collider::rebuild() {
    detach();
    if (!is_active()) return;
    Attachment& attachment = attachment_.value;
    // The holder must be set before build_shape, since add_fixture creates the fixture on it.
    attachment.body = active_body_above(&object());
    if (attachment.body) {
        attachment.holder = attachment.body->body_.value;
    } else {
        b2BodyDef fixed;
        fixed.position = to_box2d(object().position());
        fixed.angle = object().angle() * radians_per_degree;
        attachment.holder = Simulation::instance().world.CreateBody(&fixed);
    }
    attachment.to_body = placement_in(attachment.body);
    build_shape(attachment.to_body);
    if (attachment.body) attachment.body->apply_mass();
}

void Collider::add_fixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.friction = material_.friction;
    definition.restitution = material_.bounciness;
    definition.density = is_trigger_ ? 0 : density;
    definition.isSensor = is_trigger_;
    definition.filter.categoryBits = bits(layer);
    definition.filter.maskBits = layers_touched_by(layer);
    // CreateFixture copies the shape, so callers may pass a local one.
    attachment_.value.fixture = attachment_.value.holder->CreateFixture(&definition);
}

void Collider::detach() {
    // Emptied first, so that a second call finds nothing to destroy.
    const Attachment old = std::exchange(attachment_.value, {});
    if (old.body) {
        old.holder->DestroyFixture(old.fixture);
        old.body->apply_mass();
    } else if (old.holder) {
        Simulation::instance().world.DestroyBody(old.holder);
    }
}

void Collider::on_moved() {
    const Attachment& attachment = attachment_.value;
    if (!attachment.holder) return;
    if (!attachment.body) {
        attachment.holder->SetTransform(to_box2d(object().position()), object().angle() * radians_per_degree);
        return;
    }
    // Far down a track, a position set in world units comes back a little different.
    constexpr float rounding = 0.005f;
    const Transform now = placement_in(attachment.body);
    const Transform& built = attachment.to_body;
    // Compared with the placement last built, so small shifts add up until they count. A turn of
    // 0.1 degrees moves the axis by about 0.0017 and is ignored; 1 degree moves it by 0.0175 and
    // rebuilds.
    if ((now.origin - built.origin).length() + (now.x_axis - built.x_axis).length() > rounding) rebuild();
}

Bounds CircleCollider::bounds() const {
    return Bounds::around(pose_of(object())(offset), Vec2{radius, radius} * 2);
}

void CircleCollider::build_shape(const Transform& to_body) {
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = to_box2d(to_body(offset));
    add_fixture(circle);
}

Bounds BoxCollider::bounds() const { return (pose_of(object()) * Transform{.origin = offset}).bounds(size); }

void BoxCollider::build_shape(const Transform& to_body) {
    b2PolygonShape box;
    // Box2D takes half sizes; the lower bound keeps a box of no width from collapsing into an
    // invalid polygon.
    box.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop),
                 to_box2d(to_body(offset)), to_body.x_axis.angle() * radians_per_degree);
    add_fixture(box);
}

void TerrainCollider::on_enable() {
    Collider::on_enable();
    Simulation::instance().terrains.push_back(this);
}

void TerrainCollider::on_disable() {
    Collider::on_disable();
    std::erase(Simulation::instance().terrains, this);
}

bool TerrainCollider::contains(Vec2 point) const {
    // The checks of x come first, so height_at is asked only within the line's span.
    return point.x >= points.front().x && point.x <= points.back().x && point.y <= height_at(points, point.x);
}

Bounds TerrainCollider::bounds() const {
    Bounds all{points.front(), points.front()};
    for (const Vec2 point : points) all = all.joined({point, point});
    return all;
}

void TerrainCollider::build_shape(const Transform& /*to_body*/) {
    // A chain is solid on its left, so it runs from right to left.
    std::vector<b2Vec2> vertices(points.size());
    std::transform(points.rbegin(), points.rend(), vertices.begin(), to_box2d);
    b2ChainShape chain;
    // Points at x 0, 5 and 9 become vertices in the order 9, 5, 0. The two extra points, one unit
    // beyond either end, are ghost vertices: they do not collide, but continue the line level for
    // contacts at its ends.
    chain.CreateChain(vertices.data(), static_cast<int>(vertices.size()), vertices.front() + b2Vec2{1, 0},
                      vertices.back() - b2Vec2{1, 0});
    add_fixture(chain);
}
