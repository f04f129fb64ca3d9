/*
 * Small developer helpers for trying things in a running scene. Apart from the overlay, which is
 * built hidden on request by `load`, they do their work once, when their object starts.
 */
#include "frontend/debug/debug_tools.h"

#include "core/economy/shop_gui.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "frontend/popup/share_gui.h"

void dev_screen_log::load() { share_GUI::load_cached("dev/track_test_txt").set_active(false); }

void auto_bound_test::on_start() {
    parent = object().parent();
    std::vector<Collider*> colliders = parent->find_all_below<Collider>();
    std::erase_if(colliders, [](const Collider* c) { return !c->object().is_active_in_hierarchy(); });
    // Begins with an empty box at the first collider, so that the world origin is not drawn into
    // the union.
    if (!colliders.empty()) bounds_collider2D = Bounds::around(colliders.front()->object().position(), {});
    for (const Collider* collider : colliders) {
        bounds_collider2D = bounds_collider2D.joined(collider->bounds());
    }

    // A collider takes its shape when it is enabled, which on a live object is inside `add`.
    auto& box = object().add<BoxCollider>();
    box.set_enabled(false);
    box.size = bounds_collider2D.size();
    box.offset = bounds_collider2D.center() - object().position();
    box.set_trigger(true);
    box.set_enabled(true);
}

// Casts a ray down over at most 1000 units: from y 12 onto ground at y 2 it logs 10.
void test::on_start() {
    const Vec2 position = object().position();
    Log::info("{}: {}", object().name(), position.y - Physics::raycast(position, {0, -1}, 1000).point.y);
}

void test_1::on_start() { Log::info(object().get<shop_GUI>() ? object().name() + " (shop_GUI)" : "null"); }

void test_2::on_start() {
    if (auto* counter = object().get<shop_GUI>()) destroy(*counter);
}

// Needs a first child that has a Body.
void test_3::on_start() { object().child(0).require<Body>().set_mass(30); }
