#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Entity;

/// The table behind `Ref`. A slot's generation moves on when its entity is destroyed.
namespace handles {

struct Handle {
    std::uint32_t slot = 0, generation = 0;
    friend bool operator==(Handle, Handle) = default;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
    Handle copy;  ///< While a subtree is being copied: the handle of this entity's copy.
};

/// One for each engine.
struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free_slots;
    bool is_copying = false;
};

Table& table();
Entity* find(Handle handle);

Handle reserve();
void release(Handle handle);
Handle copy_of(Handle handle);
[[noreturn]] void throw_empty();

}  // namespace handles

/// What a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// False once destroyed. The memory stays valid until the end of that frame.
    bool is_alive() const { return handles::find(handle_) != nullptr; }
    handles::Handle handle() const { return handle_; }

protected:
    Entity();
    Entity(const Entity& original);

private:
    handles::Handle handle_;
};

/// A reference that reads as empty once its target is destroyed. Following an empty one throws, which
/// ends the running callback with a logged error. When a subtree is copied, references to things inside
/// it (also those captured by listeners) come out pointing at the copies.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : handle_(target.handle()) {}
    Ref(T* target) : handle_(target ? target->handle() : handles::Handle{}) {}
    // An empty one needs no engine, so a static one can be copied before there is one.
    Ref(const Ref& other)
        : handle_(other.handle_.generation != 0 && handles::table().is_copying
                      ? handles::copy_of(other.handle_)
                      : other.handle_) {}
    Ref& operator=(const Ref&) = default;

    T* get() const { return static_cast<T*>(handles::find(handle_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) handles::throw_empty();
        return *target;
    }
    explicit operator bool() const { return handles::find(handle_) != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return handles::find(a.handle_) == handles::find(b.handle_);
    }

private:
    handles::Handle handle_;
};

/// Run-time state of a component that its copies must not share: a copy starts from the default.
template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) = delete;
};
