#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

/// A callback list. It is called over a copy of itself, so a listener may add and remove listeners, and an
/// exception ends only the listener that threw.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    /// Returns a number for `remove`.
    int add(Listener listener) { return append({}, std::move(listener)); }
    /// A listener that lasts until `remove(owner)` or until its owner is destroyed.
    int add(Component& owner, Listener listener) { return append(owner, std::move(listener)); }
    /// Makes this the only listener.
    void set(Listener listener) {
        clear();
        add(std::move(listener));
    }

    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void remove(const Component& owner) {
        std::erase_if(entries_, [&owner](const Entry& entry) { return entry.owner.get() == &owner; });
    }
    void clear() { entries_.clear(); }

    int size() const {
        int count = 0;
        for (const Entry& entry : entries_) count += entry.is_orphan() ? 0 : 1;
        return count;
    }

    void operator()(Arguments... arguments) const { raise(nullptr, arguments...); }

    /// The same call, naming `source` in the log when a listener throws.
    void raise(const Component* source, Arguments... arguments) const {
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            if (entry.is_orphan()) continue;
            guarded(entry.has_owner ? entry.owner.get() : source, [&] { entry.listener(arguments...); });
        }
    }

private:
    struct Entry {
        int id;
        bool has_owner;
        Ref<Component> owner;
        Listener listener;

        bool is_orphan() const { return has_owner && !owner; }
    };

    int append(const Ref<Component>& owner, Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.is_orphan(); });
        entries_.push_back({++last_id_, static_cast<bool>(owner), owner, std::move(listener)});
        return last_id_;
    }

    std::vector<Entry> entries_;
    int last_id_ = 0;
};
