#pragma once

#include "engine/scene/scenes.h"

/// The inside of the scene tree: who is active, whose hook is due, and what waits to be freed. Only the
/// engine uses it.
class Stage {
public:
    /// One for each engine.
    struct State {
        std::unique_ptr<Object> scene_root, kept_root;
        std::vector<Ref<Component>> pending_starts;
        std::vector<Component*> fixed_step, frame, late_frame;  ///< In the order of adding.
        std::vector<std::unique_ptr<Entity>> destroyed;
        std::uint64_t serial = 0;
    };

    static Object& scene_root();
    static Object& kept_root();

    /// A child that stays dormant until `finish_construction`.
    static Object& begin_construction(std::string name, Object& parent);
    static Object& begin_copy(const Object& original, Object& parent);
    static void finish_construction(Object& object);

    /// Runs the hooks that a changed flag or parent calls for.
    static void refresh(Object& object);
    static void refresh(Component& component);
    static void adopt(Component& component, Object& object);
    static std::uint64_t next_serial();

    static void destroy(Object& object);
    static void destroy(Component& component);
    /// Ends the scene and leaves an empty, dormant root in its place.
    static void clear_scene();
    static void clear_all();

    static void run_starts();
    static void run_fixed_step();
    static void run_frame();
    static void run_late_frame();
    static void announce_focus(bool has_focus);
    static void free_destroyed();

private:
    static std::unique_ptr<Object> make_root();
    static void update_flags(Object& object, std::vector<Component*>& affected);
    static void create(Component& component);
    static void run_phase(const std::vector<Component*>& list, void (Component::*hook)());
    static void for_each_entity(const Object& object, const std::function<void(const Entity&)>& visit);
    static std::unique_ptr<Object> copy_tree(const Object& original);
};

/// Whether this frame will end with a scene load.
bool is_scene_change_due();
/// Loads the scene that was asked for, if one is due. True when it did.
bool change_scene_if_due();
/// Ends the scene and the kept objects, and forgets all scenes and templates.
void end_all_scenes();
