/*
 * Gives each entity a slot and a generation, and resolves a handle only while both still match. An
 * entity's constructor takes a slot and writes its address there; releasing the slot raises its
 * generation, which turns old handles null, and offers it for reuse.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

#include "engine/engine_state.h"

namespace handles {

Table& table() { return engine_state().handles; }

Entity* find(Handle handle) {
    const std::vector<Slot>& slots = table().slots;
    // A handle that outlived its engine may name a slot that this one has not made yet.
    if (handle.generation == 0 || handle.slot >= slots.size() ||
        slots[handle.slot].generation != handle.generation)
        return nullptr;
    return slots[handle.slot].entity;
}

Handle reserve() {
    Table& handles = table();
    if (handles.free_slots.empty()) {
        handles.free_slots.push_back(static_cast<std::uint32_t>(handles.slots.size()));
        handles.slots.emplace_back();
    }
    const std::uint32_t slot = handles.free_slots.back();
    handles.free_slots.pop_back();
    return {slot, handles.slots[slot].generation};
}

void release(Handle handle) {
    Table& handles = table();
    Slot& slot = handles.slots[handle.slot];
    // A second release of the same handle stops here, so an entity can be released early and again
    // by its destructor without its slot entering the free list twice.
    if (slot.generation != handle.generation) return;
    // Clears the entity and the copy too. After generation 1 becomes 2, a handle of slot 5,
    // generation 1 finds nothing.
    slot = {.generation = slot.generation + 1};
    handles.free_slots.push_back(handle.slot);
}

Handle copy_of(Handle handle) {
    if (!find(handle)) return handle;
    const Handle copy = table().slots[handle.slot].copy;
    return copy.generation != 0 ? copy : handle;
}

void throw_empty() { throw std::logic_error("followed an empty reference"); }

}  // namespace handles

Entity::Entity() : handle_(handles::reserve()) { handles::table().slots[handle_.slot].entity = this; }

Entity::Entity(const Entity& original) : handle_(handles::copy_of(original.handle_)) {
    // An unchanged handle means that no slot was set aside for this copy, so it takes a new one
    // instead of sharing the original's.
    if (handle_ == original.handle_) handle_ = handles::reserve();
    handles::table().slots[handle_.slot].entity = this;
}

Entity::~Entity() { handles::release(handle_); }
