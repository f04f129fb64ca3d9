#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

/// Where an object's rectangle lies in its parent's. Anchors are fractions of the parent's rectangle from
/// its lower left; "engine/ui/layout.h" has the usual ones.
struct Placement {
    Vec2 anchor_min{0.5f, 0.5f}, anchor_max{0.5f, 0.5f};
    Vec2 offset;  ///< From the middle of the anchors to the object's centre: its local position.
    Vec2 size;    ///< Added to the span between the anchors.
};

/// A node of the scene tree: a name, a tag, a transform, a rectangle around its origin, components and
/// children. World objects are measured in world units. Below a `Canvas`, local values are canvas units
/// and the world position is the screen point.
class Object final : public Entity {
public:
    ~Object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the scene's top level down, joined by "/".
    std::string path() const;

    /// The object's own flag, whatever its parents say.
    bool is_active() const { return active_; }
    bool is_active_in_hierarchy() const { return in_hierarchy_; }
    void set_active(bool active);

    /// Null only for a scene's root.
    Object* parent() const { return parent_; }
    /// This object or its ancestor on the scene's top level.
    Object& root();
    /// Becomes the parent's last child and keeps its local values.
    void set_parent(Object& parent);
    Object& add_child(std::string name, const Placement& placement = {});
    int child_count() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the loop over it may add and destroy children.
    std::vector<Object*> children() const;
    Object* find_child(std::string_view name) const;
    /// Becomes the last of its siblings, and the topmost of its `UiLayer` if it carries one.
    void move_to_front();
    /// Grows each time any object is activated or moved to the front.
    std::uint64_t shown_at() const { return shown_at_; }

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto* component = new T(std::forward<Arguments>(arguments)...);
        component->phases_ = Component::phases_of<T>();
        Component* (*clone)(const Component&) = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            clone = [](const Component& original) -> Component* {
                return new T(static_cast<const T&>(original));
            };
        }
        attach(*component, clone);
        return *component;
    }

    /// The first component of that kind, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first component of that kind; throws when there is none.
    template <class T>
    T& require() const {
        return *Ref<T>(get<T>());
    }

    template <class T>
    T& get_or_add() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }

    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> found;
        collect(found, false);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* find_above() const {
        if (T* found = get<T>()) return found;
        return parent_ ? parent_->find_above<T>() : nullptr;
    }

    /// On this object or its descendants, parents first, inactive ones included.
    template <class T>
    T* find_below() const {
        if (T* found = get<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->template find_below<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> find_all_below() const {
        std::vector<T*> found;
        collect(found, true);
        return found;
    }

    Vec2 local_position() const { return placement_.offset; }
    void set_local_position(Vec2 position);
    Vec2 position() const;
    void set_position(Vec2 position);
    /// Angles read back within [0, 360).
    float local_angle() const { return angle_; }
    void set_local_angle(float degrees);
    float angle() const;
    void set_angle(float degrees);
    /// A turn about the object's own y axis, which is drawn as a horizontal squash.
    float turn_y() const { return turn_y_; }
    void set_turn_y(float degrees);
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale);
    void set_scale(float scale) { set_scale({scale, scale}); }
    /// For whoever simulates the object: sets the world pose without causing `on_moved`.
    void set_simulated_pose(Vec2 position, float degrees);
    /// Has `on_moved` called on this object's components from now on.
    void report_moves();

    const Placement& placement() const { return placement_; }
    void place(const Placement& placement);
    /// The rectangle in the object's own units, before its scale.
    Vec2 size() const;
    void set_size(Vec2 size) { placement_.size = size; }
    /// The rectangle in world units, or in screen pixels below a canvas.
    Bounds bounds() const { return to_world().bounds(size()); }

    Transform to_parent() const { return {x_axis_, y_axis_, anchor_point() + placement_.offset}; }
    Transform to_world() const;

private:
    friend class Stage;

    explicit Object(std::string name) : name_(std::move(name)) {}
    Object(const Object& original);

    void attach(Component& component, Component* (*clone)(const Component&));
    /// Where the anchors put the origin in the parent, before the offset. Most objects have theirs in the
    /// middle, and this is asked for at every step up the tree.
    Vec2 anchor_point() const {
        const Vec2 spread = placement_.anchor_min + placement_.anchor_max;
        return parent_ && spread != Vec2{1, 1} ? parent_->size() * (spread / 2 - Vec2{0.5f, 0.5f}) : Vec2{};
    }
    /// The offset that puts the origin at this world position.
    Vec2 offset_at(Vec2 position) const;
    void refresh_axes();
    void announce_move();

    template <class T>
    void collect(std::vector<T*>& found, bool descend) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        if (!descend) return;
        for (const auto& child : children_) child->collect(found, true);
    }

    std::string name_, tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Placement placement_;
    Vec2 scale_{1, 1};
    float angle_ = 0, turn_y_ = 0;
    Vec2 x_axis_{1, 0}, y_axis_{0, 1};  ///< Angle, turn and scale, multiplied out.
    std::uint64_t shown_at_ = 0;
    bool active_ = true, in_hierarchy_ = false, under_construction_ = false, dying_ = false;
    bool reports_moves_ = false;  ///< This object or one below it asked for `on_moved`.
};

/// Destroys the object with everything below it, at once. All the `on_disable` hooks run, then all the
/// `on_destroy` hooks, and until the last has returned the whole subtree can still be read.
void destroy(Object& object);
