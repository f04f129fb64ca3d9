/*
 * Advances the Box2D world in fixed steps and tells components which contacts began or ended. For
 * each step that is due, the scene's fixed step runs first, then the joints are prepared and the
 * world moves. `Contacts` only counts touches while the world steps, and its hooks run afterwards,
 * when Box2D allows bodies to be changed again.
 */
#include "engine/physics/simulation.h"

#include "engine/engine_state.h"
#include "engine/scene/game_time.h"
#include "engine/scene/stage.h"

// Finds the pair in either order, or adds it with no touches. The reference holds only until the
// list next grows.
Contacts::Pair& Contacts::pair_of(b2Contact& contact) {
    const Ref<Collider> a = collider_of(*contact.GetFixtureA()), b = collider_of(*contact.GetFixtureB());
    const bool is_trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    for (Pair& pair : pairs_) {
        const bool same_colliders = (pair.a == a && pair.b == b) || (pair.a == b && pair.b == a);
        if (same_colliders && pair.is_trigger == is_trigger) return pair;
    }
    return pairs_.emplace_back(Pair{a, b, is_trigger});
}

void Contacts::deliver() {
    // A hook that switches a collider off ends contacts, so the list may change under this loop.
    for (std::size_t i = 0; i < pairs_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Touches going 0, 2, 1, 0 over four deliveries give one beginning at 2 and one end at the
        // last 0. A touch that comes and goes between two deliveries is not told.
        if ((pairs_[i].touches > 0) == pairs_[i].was_touching) continue;
        pairs_[i].was_touching = pairs_[i].touches > 0;
        // A copy, since a hook may make the list grow and move its elements.
        const Pair pair = pairs_[i];
        tell(pair.a, pair.b, pair);
        tell(pair.b, pair.a, pair);
    }
    // A pair whose end is still to be told stays for the next delivery.
    std::erase_if(pairs_, [](const Pair& pair) { return pair.touches <= 0 && !pair.was_touching; });
}

void Contacts::tell(const Ref<Collider>& receiver, const Ref<Collider>& other, const Pair& pair) {
    if (!receiver || !receiver->is_active()) return;
    const auto begin = pair.is_trigger ? &Component::on_trigger_begin : &Component::on_collision_begin;
    const auto end = pair.is_trigger ? &Component::on_trigger_end : &Component::on_collision_end;
    const auto hook = pair.was_touching ? begin : end;
    for (Component* component : receiver->object().get_all<Component>()) {
        // Asked anew for each component, as an earlier hook may have removed the other collider.
        if (component->is_active() && other) guarded(component, [&] { (component->*hook)(*other); });
    }
}

Simulation& Simulation::instance() { return *engine_state().simulation; }

void Simulation::advance(float seconds) {
    constexpr double rounding = 1e-6;
    unspent_seconds_ += seconds;
    // Frame times that should add up to a whole step can fall just short of it, and would
    // otherwise delay the step by a frame.
    while (unspent_seconds_ + rounding >= Time::fixed_step) {
        unspent_seconds_ -= Time::fixed_step;
        show(1);
        Stage::run_fixed_step();
        step();
        show(1);
        contacts_.deliver();
    }
    // A quarter of a step left over shows the movers at 0.25. The clamp catches the tiny negative
    // rest that `rounding` can leave.
    show(clamp01(static_cast<float>(unspent_seconds_ / Time::fixed_step)));
}

void Simulation::step() {
    constexpr int velocity_iterations = 10, position_iterations = 4;
    std::erase_if(joints, [this](Joint* joint) { return !prepare(*joint); });
    world.Step(Time::fixed_step, velocity_iterations, position_iterations);
    for (StepSmoothing* mover : movers) mover->finish_step();
}

bool Simulation::prepare(Joint& joint) {
    b2Joint*& built = joint.joint_.value;
    if (!built) {
        const Body* own = joint.object().get<Body>();
        const Body* connected = joint.connected_body.get();
        // Stays in the list and is tried again before the next step.
        if (!own || !connected || !own->body_.value || !connected->body_.value) return true;
        built = joint.build(*own->body_.value, *connected->body_.value);
        built->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&joint);
    }
    joint.prepare_step(*built);
    // A joint that needs no tuning leaves the list here, once it is built and prepared.
    return joint.is_tuned_;
}

void Simulation::show(float fraction) {
    for (StepSmoothing* mover : movers) mover->show(fraction);
}
