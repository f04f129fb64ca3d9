#include "engine/scene/ref.h"

#include <stdexcept>

namespace handles {

std::vector<Slot> table;
bool is_copying = false;

namespace {
std::vector<std::uint32_t> free_slots;
}

Handle reserve() {
    if (free_slots.empty()) {
        free_slots.push_back(static_cast<std::uint32_t>(table.size()));
        table.emplace_back();
    }
    const std::uint32_t slot = free_slots.back();
    free_slots.pop_back();
    return {slot, table[slot].generation};
}

void release(Handle handle) {
    Slot& slot = table[handle.slot];
    if (slot.generation != handle.generation) return;
    slot = {.generation = slot.generation + 1};
    free_slots.push_back(handle.slot);
}

Handle copy_of(Handle handle) {
    if (!find(handle)) return handle;
    const Handle copy = table[handle.slot].copy;
    return copy.generation != 0 ? copy : handle;
}

void throw_empty() { throw std::logic_error("followed an empty reference"); }

}  // namespace handles

Entity::Entity() : handle_(handles::reserve()) { handles::table[handle_.slot].entity = this; }

Entity::Entity(const Entity& original) : handle_(handles::copy_of(original.handle_)) {
    if (handle_ == original.handle_) handle_ = handles::reserve();
    handles::table[handle_.slot].entity = this;
}

Entity::~Entity() { handles::release(handle_); }
