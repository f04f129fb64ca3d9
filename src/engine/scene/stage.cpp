/*
 * Carries objects and components through construction, copying, hooks and destruction. A change of
 * state flows down the tree through `update_flags`, after which each affected component is
 * created, enabled or disabled to match. Newly active components queue until `run_starts` starts
 * them and enters them in the lists that the phases walk. Destruction runs the last hooks and
 * releases the handles, but only moves the memory to a list, so raw pointers in use stay valid
 * until `free_destroyed`.
 */
#include "engine/scene/stage.h"

#include "engine/engine_state.h"

namespace {

Stage::State& state() { return engine_state().stage; }

// Moves ownership to the list of destroyed things. An entity that `owners` does not hold is left
// alone.
template <class T>
void bury(std::vector<std::unique_ptr<T>>& owners, const T& entity) {
    const auto owner =
        std::find_if(owners.begin(), owners.end(), [&](auto& p) { return p.get() == &entity; });
    if (owner == owners.end()) return;
    state().destroyed.push_back(std::move(*owner));
    owners.erase(owner);
}

}  // namespace

std::unique_ptr<Object> Stage::make_root() {
    std::unique_ptr<Object> root(new Object(""));
    // Set by hand, since a root has no parent to take it from and is not refreshed here.
    root->in_hierarchy_ = true;
    return root;
}

Object& Stage::scene_root() {
    if (!state().scene_root) state().scene_root = make_root();
    return *state().scene_root;
}

Object& Stage::kept_root() {
    if (!state().kept_root) state().kept_root = make_root();
    return *state().kept_root;
}

std::uint64_t Stage::next_serial() { return ++state().serial; }

Object& Stage::begin_construction(std::string name, Object& parent) {
    Object& object = *parent.children_.emplace_back(new Object(std::move(name)));
    object.parent_ = &parent;
    // Keeps the object out of the live hierarchy, so components attached meanwhile get no hooks
    // until `finish_construction`.
    object.under_construction_ = true;
    return object;
}

void Stage::finish_construction(Object& object) {
    object.under_construction_ = false;
    refresh(object);
}

void Stage::for_each_entity(const Object& object, const std::function<void(const Entity&)>& visit) {
    visit(object);
    for (const auto& component : object.components_) visit(*component);
    for (const auto& child : object.children_) for_each_entity(*child, visit);
}

Object& Stage::begin_copy(const Object& original, Object& parent) {
    // Every copy gets its handle first, so that a `Ref` can be remapped before its target is copied.
    for_each_entity(original, [](const Entity& entity) {
        const handles::Handle copy = handles::reserve();
        handles::table().slots[entity.handle().slot].copy = copy;
    });
    handles::table().is_copying = true;
    std::unique_ptr<Object> copy = copy_tree(original);
    handles::table().is_copying = false;
    for_each_entity(original, [](const Entity& entity) {
        const handles::Handle reserved = std::exchange(handles::table().slots[entity.handle().slot].copy, {});
        // A copied entity has taken its reserved handle by now. One without a `clone_` was
        // skipped, so nothing resolves and its slot goes back.
        if (!handles::find(reserved)) handles::release(reserved);
    });

    copy->parent_ = &parent;
    copy->under_construction_ = true;
    return *parent.children_.emplace_back(std::move(copy));
}

std::unique_ptr<Object> Stage::copy_tree(const Object& original) {
    std::unique_ptr<Object> copy(new Object(original));
    for (const auto& component : original.components_) {
        if (component->clone_) copy->attach(*component->clone_(*component), component->clone_);
    }
    for (const auto& child : original.children_) {
        copy->children_.emplace_back(copy_tree(*child))->parent_ = copy.get();
    }
    return copy;
}

// The serial records the order of attachment, which later decides the order of hooks. Outside the
// live hierarchy both calls do nothing, and the object's own refresh catches up later.
void Stage::adopt(Component& component, Object& object) {
    component.object_ = &object;
    component.serial_ = next_serial();
    create(component);
    refresh(component);
}

void Stage::update_flags(Object& object, std::vector<Component*>& affected) {
    const bool live = object.active_ && !object.under_construction_ && !object.dying_ &&
                      (!object.parent_ || object.parent_->in_hierarchy_);
    // An unchanged flag ends the descent, because nothing that the children take from this object
    // has changed.
    if (live == object.in_hierarchy_) return;
    object.in_hierarchy_ = live;
    if (live) object.shown_at_ = next_serial();
    for (const auto& component : object.components_) {
        // Ends the routines started under the old epoch; showing the object again does not revive
        // them.
        if (!live) ++component->routine_epoch_;
        affected.push_back(component.get());
    }
    for (const auto& child : object.children_) update_flags(*child, affected);
}

// Settles the flags of the whole subtree before any hook runs, then works in two passes, so that
// an enable hook finds its neighbours created: for A and B the order is create A, create B, enable
// A, enable B. A hook may destroy a component further down the list; its memory remains, and both
// passes check `dying_`.
void Stage::refresh(Object& object) {
    std::vector<Component*> affected;
    update_flags(object, affected);
    std::sort(affected.begin(), affected.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
    for (Component* component : affected) create(*component);
    for (Component* component : affected) refresh(*component);
}

void Stage::create(Component& component) {
    if (component.created_ || component.dying_ || !component.object_->in_hierarchy_) return;
    // Set before the hook, so that a refresh from inside it cannot run it twice.
    component.created_ = true;
    guarded(&component, [&] { component.on_create(); });
}

void Stage::refresh(Component& component) {
    const bool active =
        component.enabled_ && component.created_ && !component.dying_ && component.object_->in_hierarchy_;
    if (active == component.active_) return;
    component.active_ = active;
    // A component switched off and on before its start is queued twice; `run_starts` skips the
    // second entry.
    if (active && !component.started_) state().pending_starts.emplace_back(component);
    guarded(&component, [&] { active ? component.on_enable() : component.on_disable(); });
}

void Stage::destroy(Component& component) {
    if (component.dying_) return;
    // Makes the refresh below see an inactive component, which runs the disable hook if it was
    // active, and turns a repeated destroy from a hook into a no-op.
    component.dying_ = true;
    refresh(component);
    if (component.created_) guarded(&component, [&] { component.on_destroy(); });
    handles::release(component.handle());
    bury(component.object_->components_, component);
}

void Stage::destroy(Object& object) {
    if (object.dying_) return;
    std::vector<Component*> components = object.find_all_below<Component>();
    // Those already dying are left to the call that is destroying them, which would otherwise run
    // their hooks a second time.
    std::erase_if(components, [](const Component* component) { return component->dying_; });
    std::sort(components.begin(), components.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
    // Marked before the first hook, so a hook that destroys another component of this subtree has
    // no effect. Every disable hook then comes before the first destroy hook.
    for (Component* component : components) component->dying_ = true;
    const auto condemn = [](const auto& self, Object& victim) -> void {
        victim.dying_ = true;
        victim.in_hierarchy_ = false;
        for (const auto& child : victim.children_) self(self, *child);
    };
    condemn(condemn, object);

    for (Component* component : components) refresh(*component);
    for (Component* component : components) {
        if (component->created_) guarded(component, [&] { component->on_destroy(); });
    }
    // Released only after the last hook, so references between parts of the subtree still resolve
    // while they say goodbye.
    for_each_entity(object, [](const Entity& entity) { handles::release(entity.handle()); });
    // A root has no parent to own it; `clear_scene` and `clear_all` move it to the list
    // themselves.
    if (object.parent_) bury(object.parent_->children_, object);
}

void Stage::clear_scene() {
    destroy(scene_root());
    state().destroyed.push_back(std::exchange(state().scene_root, make_root()));
    state().scene_root->in_hierarchy_ = false;
    // The new root stays under construction until `change_scene_if_due` has filled it, which holds
    // back the hooks of everything below.
    state().scene_root->under_construction_ = true;
}

void Stage::clear_all() {
    destroy(scene_root());
    destroy(kept_root());
    state().destroyed.push_back(std::move(state().scene_root));
    state().destroyed.push_back(std::move(state().kept_root));
    state().pending_starts.clear();
}

void Stage::run_starts() {
    // By index, because a start may add more.
    for (std::size_t i = 0; i < state().pending_starts.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = state().pending_starts[i].get();
        // Null if destroyed since it was queued. One that is merely inactive is dropped too, and
        // queued again when it is next enabled.
        if (!component || !component->active_ || component->started_) continue;
        component->started_ = true;
        for (auto [list, phase] : {std::pair{&state().fixed_step, Component::fixed_step_phase},
                                   {&state().frame, Component::frame_phase},
                                   {&state().late_frame, Component::late_frame_phase}}) {
            if ((component->phases_ & phase) == 0) continue;
            // Keeps each list sorted by serial whatever the order of starts: 5 goes between 3 and
            // 7.
            const auto later = std::upper_bound(list->begin(), list->end(), component,
                                                [](auto* a, auto* b) { return a->serial_ < b->serial_; });
            list->insert(later, component);
        }
        guarded(component, [&] { component->on_start(); });
    }
    state().pending_starts.clear();
}

void Stage::run_phase(const std::vector<Component*>& list, void (Component::*hook)()) {
    for (Component* component : list) {
        // Disabled components stay in the lists, so activity is checked at each call, also because
        // an earlier hook may have just changed it.
        if (component->active_) guarded(component, [&] { (component->*hook)(); });
    }
}

void Stage::run_fixed_step() { run_phase(state().fixed_step, &Component::on_fixed_step); }

void Stage::run_frame() { run_phase(state().frame, &Component::on_frame); }

void Stage::run_late_frame() { run_phase(state().late_frame, &Component::on_late_frame); }

void Stage::announce_focus(bool has_focus) {
    for (const Object* root : {&kept_root(), &scene_root()}) {
        for (Component* component : root->find_all_below<Component>()) {
            if (component->active_) guarded(component, [&] { component->on_focus(has_focus); });
        }
    }
}

void Stage::free_destroyed() {
    if (state().destroyed.empty()) return;
    // The phase lists hold raw pointers, so the dying must leave them before their memory goes.
    for (auto* list : {&state().fixed_step, &state().frame, &state().late_frame}) {
        std::erase_if(*list, [](const Component* component) { return component->dying_; });
    }
    // Empties the member first, so a destructor that destroys something else adds to a fresh list
    // and not to the one being cleared.
    std::exchange(state().destroyed, {}).clear();
}
