#pragma once

#include <concepts>
#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Object;

/// A piece of behaviour on an object. Add one with `Object::add`, and override the hooks it needs.
///
/// A frame runs: input; pending starts; the fixed steps that are due (`on_fixed_step`, physics, contacts);
/// `on_frame`; routines, delayed calls and tweens; starts that those caused; `on_late_frame`; drawing;
/// end-of-frame routines; the store's commit; a scene change. Within a phase, components run in the order
/// in which they were added. An exception that leaves a hook is logged and ends only that call.
class Component : public Entity {
public:
    Object& object() const { return *object_; }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool is_active() const { return active_; }

    /// Runs the routine at once, up to its first wait. Deactivating or destroying the object, or
    /// destroying this component, stops it at its next wait; merely disabling the component does not.
    RoutineHandle start(Routine routine);
    /// Calls `action` after that much game time. It lives and dies like a routine.
    RoutineHandle call_after(double seconds, std::function<void()> action);

protected:
    Component() = default;
    Component(const Component& original)
        : Entity(original), phases_(original.phases_), enabled_(original.enabled_) {}

    /// Once, when the object first is active: after its whole scene or template is built, and before any
    /// `on_enable` there. For a component added to a live object, inside `add`.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, before the first step or frame; late enough for whoever added it to have set its fields.
    virtual void on_start() {}
    // Only a component whose type overrides one of these is called for its phase.
    virtual void on_fixed_step() {}
    virtual void on_frame() {}
    virtual void on_late_frame() {}
    virtual void on_disable() {}
    /// Only for a component that was created.
    virtual void on_destroy() {}
    virtual void on_focus(bool /*has_focus*/) {}

    // Contacts of the colliders on the same object, after the physics step, once for each pair.
    virtual void on_collision_begin(Collider& /*other*/) {}
    virtual void on_collision_end(Collider& /*other*/) {}
    virtual void on_trigger_begin(Collider& /*other*/) {}
    virtual void on_trigger_end(Collider& /*other*/) {}

    /// Code moved this object or one above it. Only after `Object::report_moves`.
    virtual void on_moved() {}

private:
    friend class Contacts;
    friend class Object;
    friend class Scheduler;
    friend class Stage;

    enum Phase : unsigned { fixed_step_phase = 1, frame_phase = 2, late_frame_phase = 4 };

    /// The phases whose hook `T`, or a class between it and `Component`, overrides. A hook that a class
    /// below declares private or protected cannot be named from here, which tells of an override too.
    template <class T>
    static constexpr unsigned phases_of() {
        using Hook = void (Component::*)();
        constexpr bool inherits_step = requires {
            { &T::on_fixed_step } -> std::same_as<Hook>;
        };
        constexpr bool inherits_frame = requires {
            { &T::on_frame } -> std::same_as<Hook>;
        };
        constexpr bool inherits_late = requires {
            { &T::on_late_frame } -> std::same_as<Hook>;
        };
        return (inherits_step ? 0u : fixed_step_phase) | (inherits_frame ? 0u : frame_phase) |
               (inherits_late ? 0u : late_frame_phase);
    }

    Object* object_ = nullptr;
    Component* (*clone_)(const Component&) = nullptr;
    std::uint64_t serial_ = 0;
    unsigned phases_ = 0;         ///< Decided when the component is added.
    unsigned routine_epoch_ = 0;  ///< Routines started in an earlier epoch are over.
    bool enabled_ = true, active_ = false, created_ = false, started_ = false, dying_ = false;
};

/// Takes effect at once: the hooks run, and no lookup, callback or `Ref` sees the component again.
void destroy(Component& component);

/// A listener that calls a member of `target`, and does nothing once `target` is destroyed.
template <class T, class Result, class Owner, class... Parameters, class... Arguments>
std::function<void()> bind(T& target, Result (Owner::*method)(Parameters...), Arguments... arguments) {
    return [target = Ref<T>(target), method, arguments...] {
        if (T* alive = target.get()) (alive->*method)(arguments...);
    };
}
