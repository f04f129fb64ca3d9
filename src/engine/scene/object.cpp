/*
 * Keeps the scene tree and works out where its objects lie. An object stores its values relative
 * to its parent; world positions, angles and sizes are found by walking up the tree on each call.
 * `refresh_axes` must follow a change of angle, turn or scale, because the transforms read the
 * stored axes. What concerns activation, construction and destruction goes to `Stage`.
 */
#include "engine/scene/object.h"

#include "engine/scene/stage.h"

// A copy starts without parent, children or components, and outside the hierarchy. The stored axes
// come along, so they need no refresh.
Object::Object(const Object& original)
    : Entity(original),
      name_(original.name_),
      tag_(original.tag_),
      placement_(original.placement_),
      scale_(original.scale_),
      angle_(original.angle_),
      turn_y_(original.turn_y_),
      x_axis_(original.x_axis_),
      y_axis_(original.y_axis_),
      active_(original.active_) {}

Object::~Object() = default;

std::string Object::path() const {
    // The scene's root has no parent and is left out of the path.
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::set_active(bool active) {
    if (active == active_) return;
    active_ = active;
    Stage::refresh(*this);
}

Object& Object::root() { return parent_ && parent_->parent_ ? parent_->root() : *this; }

void Object::set_parent(Object& parent) {
    if (dying_) return;
    auto& siblings = parent_->children_;
    const auto own = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    // Taken out first, because erasing the slot would otherwise destroy this object.
    std::unique_ptr<Object> self = std::move(*own);
    siblings.erase(own);
    parent.children_.push_back(std::move(self));
    // Under the same parent only the order changed.
    if (std::exchange(parent_, &parent) == &parent) return;
    // The new ancestors need the mark too, or `announce_move` would stop at them.
    if (reports_moves_) parent.report_moves();
    Stage::refresh(*this);
    announce_move();
}

Object& Object::add_child(std::string name, const Placement& placement) {
    Object& child = Stage::begin_construction(std::move(name), *this);
    child.placement_ = placement;
    Stage::finish_construction(child);
    return child;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.push_back(child.get());
    return snapshot;
}

Object* Object::find_child(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

void Object::move_to_front() {
    // Given its own parent, this only moves the object to the end of the list. A scene's root has
    // no parent to pass.
    set_parent(*parent_);
    shown_at_ = Stage::next_serial();
}

void Object::attach(Component& component, Component* (*clone)(const Component&)) {
    components_.emplace_back(&component);
    component.clone_ = clone;
    Stage::adopt(component, *this);
}

void Object::set_local_position(Vec2 position) {
    placement_.offset = position;
    announce_move();
}

Vec2 Object::position() const {
    Vec2 point = anchor_point() + placement_.offset;
    for (const Object* above = parent_; above; above = above->parent_) point = above->to_parent()(point);
    return point;
}

Vec2 Object::offset_at(Vec2 position) const {
    return (parent_ ? parent_->to_world().inverse(position) : position) - anchor_point();
}

void Object::set_position(Vec2 position) { set_local_position(offset_at(position)); }

void Object::set_local_angle(float degrees) {
    angle_ = wrap_angle(degrees);
    refresh_axes();
    announce_move();
}

float Object::angle() const { return parent_ ? wrap_angle(parent_->angle() + angle_) : angle_; }

void Object::set_angle(float degrees) { set_local_angle(degrees - (parent_ ? parent_->angle() : 0)); }

void Object::set_turn_y(float degrees) {
    turn_y_ = wrap_angle(degrees);
    refresh_axes();
}

void Object::set_scale(Vec2 scale) {
    scale_ = scale;
    refresh_axes();
}

void Object::set_simulated_pose(Vec2 position, float degrees) {
    // What `set_position` and `set_angle` do, but with no move to report and the axes turned only when the
    // angle changed: the simulation comes here for each moving body two or three times a step.
    placement_.offset = offset_at(position);
    const float angle = wrap_angle(degrees - (parent_ ? parent_->angle() : 0));
    // Both sides are wrapped, so a simulated 370 equals a stored 10.
    if (angle == angle_) return;
    angle_ = angle;
    refresh_axes();
}

void Object::report_moves() {
    for (Object* object = this; object; object = object->parent_) object->reports_moves_ = true;
}

void Object::announce_move() {
    // Parents hear of a move before their children, and a subtree without the mark is skipped
    // whole.
    if (!reports_moves_) return;
    for (const auto& component : components_) {
        if (component->active_) component->on_moved();
    }
    for (const auto& child : children_) child->announce_move();
}

void Object::place(const Placement& placement) {
    placement_ = placement;
    announce_move();
}

Vec2 Object::size() const {
    const Vec2 span = placement_.anchor_max - placement_.anchor_min;
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a size of 10 give 110. Equal anchors
    // need no walk up the tree.
    return parent_ && span != Vec2{} ? parent_->size() * span + placement_.size : placement_.size;
}

void Object::refresh_axes() {
    const Vec2 right = Vec2{1, 0}.rotated(angle_);
    // A turn of 60 degrees halves the width; just past 90 the cosine is negative and mirrors it.
    x_axis_ = right * (turn_y_ == 0 ? scale_.x : scale_.x * std::cos(turn_y_ * radians_per_degree));
    y_axis_ = Vec2{-right.y, right.x} * scale_.y;
}

Transform Object::to_world() const { return parent_ ? parent_->to_world() * to_parent() : to_parent(); }

void destroy(Object& object) { Stage::destroy(object); }
