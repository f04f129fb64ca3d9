#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

/// Fills an empty object with components and children. No hook runs until it has returned.
using Builder = std::function<void(Object& root)>;

/// A recipe for a subtree, and the name of its root.
struct Template {
    std::string name;
    Builder build;
};

namespace Templates {

/// The root is named after the last word of the path.
void add(const std::string& path, Builder build);
/// Throws for a path that nobody added.
const Template& get(std::string_view path);

}  // namespace Templates

/// Builds the template under `parent` as "NAME(copy)". `prepare` may adjust it before it comes to life.
Object& instantiate(const Template& recipe, Object& parent, const Builder& prepare = {});

/// Copies a live subtree under `parent` as "NAME(copy)", with references inside it remapped. The copies
/// start their lives afresh, hooks included. `prepare` may adjust them before that.
Object& duplicate(const Object& original, Object& parent, const Builder& prepare = {});

/// One scene is loaded at a time. Beside it live the objects that are kept across loads.
namespace Scenes {

void add(const std::string& name, Builder build);

/// Replaces the scene at the end of this frame. The old one runs all its disable and destroy hooks before
/// the new one is built.
void load(std::string_view name);
/// The same, one frame later, which lets the screen show what is going on first.
void load_async(std::string_view name);

const std::string& active_name();
/// The parent of the scene's top-level objects.
Object& root();
/// The parent of the objects that are kept across loads.
Object& kept_root();
/// Moves the object out of its scene, to live until it is destroyed or the game ends.
void keep_across_loads(Object& object);

/// Raised with the scene's name after its objects were created and before they start.
Event<std::string>& on_loaded();

// Searches of the active objects: the scene's first, then the kept ones. Null when nothing matches.
Object* find_object(const std::function<bool(const Object&)>& matches);
Object* find_by_name(std::string_view name);
Object* find_by_tag(std::string_view tag);

template <class T>
T* find() {
    const Object* holder = find_object([](const Object& object) { return object.get<T>() != nullptr; });
    return holder ? holder->get<T>() : nullptr;
}

int object_count();
int component_count();

/// The scenes and templates that were added, and the load that is due. One for each engine.
struct State {
    std::map<std::string, Template, std::less<>> templates, scenes;
    std::string active_scene;
    const Template* next_scene = nullptr;
    int frames_until_load = 0;
    Event<std::string> on_loaded;
};

}  // namespace Scenes
