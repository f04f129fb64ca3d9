/*
 * Keeps named recipes in the engine state and turns them into live object trees. Every build
 * follows one path: an object is begun under construction, filled, adjusted, then handed to
 * `Stage::finish_construction`, which lets its hooks run. A load only records its target;
 * `change_scene_if_due` later tears down the old scene, builds the new one under a fresh root and
 * raises `on_loaded`.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/engine_state.h"
#include "engine/scene/game_time.h"
#include "engine/scene/stage.h"

namespace {

Scenes::State& state() { return engine_state().scenes; }

const Template& look_up(const decltype(Scenes::State::templates)& recipes, std::string_view name) {
    const auto found = recipes.find(name);
    if (found == recipes.end()) throw std::out_of_range("no scene or template named " + std::string(name));
    return found->second;
}

// Expects an object still under construction. If either step throws, the half-filled object is
// destroyed and the exception goes on to the caller.
Object& bring_to_life(Object& object, const Builder& build, const Builder& prepare) {
    try {
        if (build) build(object);
        if (prepare) prepare(object);
    } catch (...) {
        destroy(object);
        throw;
    }
    Stage::finish_construction(object);
    return object;
}

// Depth first, with a parent tested before its children. An inactive child hides its whole
// subtree, and `parent` itself is not tested.
Object* find_in(const Object& parent, const std::function<bool(const Object&)>& matches) {
    for (int i = 0; i < parent.child_count(); ++i) {
        Object& child = parent.child(i);
        if (!child.is_active()) continue;
        if (matches(child)) return &child;
        if (Object* found = find_in(child, matches)) return found;
    }
    return nullptr;
}

// Leaves out `parent` itself: two children, one of which has three of its own, give 2 + 3 = 5.
int count_below(const Object& parent) {
    int count = parent.child_count();
    for (int i = 0; i < parent.child_count(); ++i) count += count_below(parent.child(i));
    return count;
}

}  // namespace

void Templates::add(const std::string& path, Builder build) {
    // "props/crate" is named "crate". Without a slash, `rfind` gives `npos`, which wraps to 0 when
    // 1 is added, so the whole path is the name.
    state().templates[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

const Template& Templates::get(std::string_view path) { return look_up(state().templates, path); }

Object& instantiate(const Template& recipe, Object& parent, const Builder& prepare) {
    return bring_to_life(Stage::begin_construction(recipe.name + "(copy)", parent), recipe.build, prepare);
}

Object& duplicate(const Object& original, Object& parent, const Builder& prepare) {
    Object& copy = Stage::begin_copy(original, parent);
    copy.set_name(original.name() + "(copy)");
    return bring_to_life(copy, {}, prepare);
}

namespace Scenes {

Event<std::string>& on_loaded() { return state().on_loaded; }

void add(const std::string& name, Builder build) { state().scenes[name] = {name, std::move(build)}; }

void load(std::string_view name) {
    // An unknown name throws before the pending load is touched. The pointer survives later
    // additions because a `std::map` does not move its nodes.
    state().next_scene = &look_up(state().scenes, name);
    state().frames_until_load = 0;
}

void load_async(std::string_view name) {
    state().next_scene = &look_up(state().scenes, name);
    // The first check lowers this to 0 and declines; the second one loads.
    state().frames_until_load = 1;
}

const std::string& active_name() { return state().active_scene; }
Object& root() { return Stage::scene_root(); }
Object& kept_root() { return Stage::kept_root(); }
void keep_across_loads(Object& object) { object.set_parent(kept_root()); }

Object* find_object(const std::function<bool(const Object&)>& matches) {
    Object* found = find_in(root(), matches);
    return found ? found : find_in(kept_root(), matches);
}

Object* find_by_name(std::string_view name) {
    return find_object([name](const Object& object) { return object.name() == name; });
}

Object* find_by_tag(std::string_view tag) {
    return find_object([tag](const Object& object) { return object.tag() == tag; });
}

int object_count() { return count_below(root()) + count_below(kept_root()); }

int component_count() {
    return static_cast<int>(root().find_all_below<Component>().size() +
                            kept_root().find_all_below<Component>().size());
}

}  // namespace Scenes

bool is_scene_change_due() { return state().next_scene && state().frames_until_load == 0; }

bool change_scene_if_due() {
    if (!state().next_scene || state().frames_until_load-- > 0) return false;
    // The request is cleared before any hook or builder runs, so a load that one of them asks for
    // stays pending instead of being wiped.
    const Template& scene = *std::exchange(state().next_scene, nullptr);
    Stage::clear_scene();
    state().active_scene = scene.name;
    Time::mark_scene_load();
    Object& root = Stage::scene_root();
    root.set_name(scene.name);
    guarded(nullptr, [&] { scene.build(root); });
    Stage::finish_construction(root);
    // By now the create and enable hooks have run, while the starts still wait in the queue for
    // `Stage::run_starts`.
    Scenes::on_loaded()(state().active_scene);
    return true;
}

void end_all_scenes() {
    Stage::clear_all();
    // Comes after the last hooks, which may have asked for a load, and before the map that this
    // points into is emptied.
    state().next_scene = nullptr;
    state().active_scene.clear();
    state().scenes.clear();
    state().templates.clear();
}
