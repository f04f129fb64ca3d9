#pragma once

#include "engine/scene/object.h"

/// Points of a parent's rectangle to hang a child from.
namespace anchor {

inline constexpr Vec2 top_left{0, 1}, top{0.5f, 1}, top_right{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottom_left{0, 0}, bottom{0.5f, 0}, bottom_right{1, 0};

}  // namespace anchor

/// A rectangle of fixed size whose centre is `offset` away from a point of the parent.
constexpr Placement at(Vec2 anchor_point, Vec2 offset, Vec2 size) {
    return {anchor_point, anchor_point, offset, size};
}

/// The same, from the parent's centre.
constexpr Placement at(Vec2 offset, Vec2 size) { return at(anchor::center, offset, size); }

/// The parent's rectangle, less a margin on each side.
constexpr Placement inset(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}

constexpr Placement inset(float margin) { return inset(margin, margin, margin, margin); }

inline constexpr Placement whole_parent = inset(0);
