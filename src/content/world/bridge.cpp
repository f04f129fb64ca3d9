/*
 * Hangs a bridge across a gorge as a chain of planks between two fixed posts. The line of hinges
 * is worked out first and everything else is placed from it: a post at each end, then one plank
 * between each two neighbouring hinges, joined to the part before it. Posts and planks both carry
 * a child named "knot", and the hand ropes are strung from knot to knot. The planks are also
 * handed to the `RopeBridge`, from the near end to the far one.
 */
#include "content/world/draw_order.h"
#include "content/world/parts.h"
#include "core/run/rope_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace {

constexpr Vec2 plank_size{1.05f, 0.34f};
constexpr float plank_mass = 1.2f;
constexpr float rail_height = 1.75f;
/// As a share of the span.
constexpr float resting_sag = 0.035f;

/// The hinges of a bridge that hangs at rest, from edge to edge.
std::vector<Vec2> hinge_line(const Track::Gorge& gorge) {
    const Vec2 span = gorge.far_edge - gorge.near_edge;
    const int planks = round_to_int(span.x / plank_size.x);
    std::vector<Vec2> hinges;
    for (int i = 0; i <= planks; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(planks);
        // A parabola that is 0 at both edges and `resting_sag` of the span in the middle, on top
        // of half a plank's thickness, which brings the tops of the end planks level with the
        // ground. A span 10.5 wide gets 10 planks and 11 hinges, and the middle hinge drops by
        // 0.17 + 0.3675.
        const float drop = plank_size.y / 2 + 4 * share * (1 - share) * resting_sag * span.x;
        hinges.push_back(gorge.near_edge + span * share - Vec2{0, drop});
    }
    return hinges;
}

void tie_rope(Object& from, Object& to, float width) {
    add_link(from, to, Sprite::load("world/rope"), width, draw_order::hand_ropes);
}

/// `outwards` is -1 at the near end and 1 at the far one.
Body& add_post(Object& bridge, Vec2 hinge, float outwards) {
    Object& post = add_child_at(bridge, "post", hinge);
    add_sprite(add_child_at(post, "picture", {0.35f * outwards, -0.1f}), Sprite::load("world/bridge_post"),
               draw_order::bridge_posts, bottom_center);
    add_child_at(post, "knot", {0.35f * outwards, rail_height + 0.2f});
    auto& body = post.add<Body>();
    body.set_type(Body::Type::Static);
    return body;
}

Body& add_plank(Object& bridge, Vec2 from, Vec2 to, float friction) {
    Object& plank = add_child_at(bridge, "plank", (from + to) / 2);
    plank.set_tag("rope2D");
    plank.set_local_angle((to - from).angle());
    add_sprite(plank, Sprite::load("world/plank"), draw_order::planks);
    tie_rope(add_child_at(plank, "knot", {0, rail_height}), plank, 0.09f);

    auto& body = plank.add<Body>();
    body.set_type(Body::Type::Static);
    body.set_linear_drag(2);
    body.set_angular_drag(2);
    auto& collider = plank.add<BoxCollider>();
    collider.layer = Layer::bridge;
    // Neighbours overlap, so that no ray slips through a bent joint.
    collider.size = {(to - from).length() + 0.1f, plank_size.y};
    // Derived from the enlarged collider, so that a plank weighs `plank_mass` whatever its length:
    // 1.15 by 0.34 gives a density of about 3.07.
    collider.density = plank_mass / (collider.size.x * collider.size.y);
    collider.set_material({"Plank", friction, 0});
    return body;
}

// Both bodies need their "knot" child by now, and `far` must already have its final place and
// angle, because `point` is converted into its own space.
void hinge_together(Body& near, Body& far, Vec2 point) {
    auto& hinge = far.object().add<HingeJoint>();
    hinge.connected_body = near;
    hinge.anchor = far.object().to_world().inverse(point);
    tie_rope(*near.object().find_child("knot"), *far.object().find_child("knot"), 0.16f);
}

/// A chain of hinges stretches under a vehicle, which is the sag. These ropes say how far.
void limit_sag(Body& plank, Body& post) {
    constexpr float stretch = 1.012f;
    auto& rope = plank.object().add<RopeJoint>();
    rope.connected_body = post;
    // Measured in the resting pose, so the planks must not have moved yet. A plank 10 from the
    // post may get 10.17 away.
    rope.length = (plank.object().position() - post.object().position()).length() * stretch + 0.05f;
}

}  // namespace

void build_bridge(Object& bridge, const Track::Gorge& gorge, float friction) {
    const std::vector<Vec2> hinges = hinge_line(gorge);
    Body& near_post = add_post(bridge, hinges.front(), -1);
    Body& far_post = add_post(bridge, hinges.back(), 1);
    auto& rope_bridge = bridge.add<RopeBridge>();
    rope_bridge.from_x = gorge.near_edge.x;
    rope_bridge.to_x = gorge.far_edge.x;
    Body* previous = &near_post;
    for (std::size_t i = 1; i < hinges.size(); ++i) {
        Body& plank = add_plank(bridge, hinges[i - 1], hinges[i], friction);
        hinge_together(*previous, plank, hinges[i - 1]);
        limit_sag(plank, near_post);
        limit_sag(plank, far_post);
        rope_bridge.planks.emplace_back(plank);
        previous = &plank;
    }
    // The loop joins each plank only to the part before it, so the far post still has to be tied
    // to the last plank.
    hinge_together(*previous, far_post, hinges.back());
    // Comes last because it finds only the drawables that have been added by now.
    for (Drawable* part : bridge.find_all_below<Drawable>()) part->reach = 2 * rail_height;
}
