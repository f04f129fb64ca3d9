/*
 * Turns holds and drags into button events, scrolling and slider values, and finds the control
 * under a screen point. Drag points arrive in screen coordinates and go through the inverse of a
 * world transform before use. While a pointer drags the scroll view, `drag` moves the content and
 * `on_late_frame` only measures its speed; after the drag, that speed drives the glide, unless the
 * content is out of range and springs back.
 */
#include "engine/ui/controls.h"

#include "engine/scene/game_time.h"
#include "engine/ui/pointers.h"
#include "engine/ui/visible_tree.h"

namespace {

/// Has `part` cover that share of its parent, from the left.
void span_from_left(const Ref<Object>& part, float share) {
    if (part)
        part->place({.anchor_min = {0, 0},
                     .anchor_max = {clamp01(share), 1},
                     .offset = part->local_position(),
                     .size = part->placement().size});
}

}  // namespace

Vec2 Button::touch_size() const {
    const Vec2 size = object().size();
    return {std::max(size.x, min_touch_size), std::max(size.y, min_touch_size)};
}

void Button::hold() {
    // Only the change from 0 to 1 holders raises the event, so a second finger or key adds to the
    // count silently.
    if (holders_.value++ == 0) on_press.raise(this);
}

void Button::let_go() {
    if (--holders_.value == 0) on_release.raise(this);
}

void Button::on_disable() { Pointers::release(*this); }

void ScrollView::begin_drag(Vec2 point) {
    is_dragging_ = true;
    velocity_ = 0;
    last_x_ = content->local_position().x;
    // Keeps the distance between content and pointer, so that the content doesn't jump to the
    // pointer on the first `drag`.
    grab_offset_ = last_x_ - content->parent()->to_world().inverse(point).x;
    on_drag_begin.raise(this, point);
}

void ScrollView::drag(Vec2 point) {
    constexpr float give = 0.35f;
    const float x = content->parent()->to_world().inverse(point).x + grab_offset_;
    // Past the range the content follows at 0.35 of the pointer's way: pulled 100 units beyond
    // `max_x`, it stands 35 beyond.
    move_content(blend(std::clamp(x, min_x, max_x), x, give));
}

void ScrollView::end_drag(Vec2 point) {
    // Disabling the view clears the flag, so a drag that was cut off that way ends without the
    // event.
    if (std::exchange(is_dragging_, false)) on_drag_end.raise(this, point);
}

void ScrollView::on_disable() {
    is_dragging_ = false;
    velocity_ = 0;
}

void ScrollView::on_late_frame() {
    const float seconds = Time::real_delta();
    if (!content || seconds <= 0) return;
    const float x = content->local_position().x, within = std::clamp(x, min_x, max_x);
    constexpr float velocity_memory = 0.05f, glide_friction = 3, spring = 14, slowest = 5;
    if (is_dragging_) {
        // The exchange stores this frame's position for the next frame's measurement.
        velocity_ = blend(velocity_, (x - std::exchange(last_x_, x)) / seconds, seconds / velocity_memory);
    } else if (x != within) {
        velocity_ = 0;
        // The exponential makes the return independent of frame rate, but never quite arrives,
        // hence the snap within half a unit.
        move_content(std::abs(x - within) < 0.5f ? within : blend(within, x, std::exp(-spring * seconds)));
    } else if (std::abs(velocity_) > slowest) {
        velocity_ *= std::exp(-glide_friction * seconds);
        move_content(x + velocity_ * seconds);
    }
}

void ScrollView::move_content(float x) { content->set_local_position({x, content->local_position().y}); }

void Slider::set_value(float value) {
    value = std::clamp(value, min_value, max_value);
    // Compared after clamping, so pushing further past an end raises no event.
    const bool changed = std::exchange(value_, value) != value;
    place_fill();
    if (changed) on_change.raise(this, value_);
}

void Slider::on_enable() { place_fill(); }

void Slider::drag(Vec2 point) {
    if (!is_interactive) return;
    // Local x runs from the object's centre: 50 on a width of 200 gives 0.25 + 0.5, three quarters
    // of the range.
    set_value(blend(min_value, max_value, object().to_world().inverse(point).x / object().size().x + 0.5f));
}

void Slider::place_fill() {
    // An empty range shows an empty fill instead of dividing by zero.
    span_from_left(fill, max_value > min_value ? (value_ - min_value) / (max_value - min_value) : 0);
}

void ScrollBar::set_handle_size(float share) {
    handle_size_ = clamp01(share);
    span_from_left(handle_object, handle_size_);
}

Blocker* hit_test(Vec2 screen_point) {
    Blocker* topmost = nullptr;
    visit_visible_ui([&](const Object& object, const Transform& to_screen) {
        // On an object that has both, the button comes before the strip or blocker.
        Blocker* blocker = object.get<Blocker>();
        if (blocker && !dynamic_cast<Button*>(blocker)) {
            if (Button* button = object.get<Button>(); button && button->is_active()) blocker = button;
        }
        if (!blocker || !blocker->is_active()) return;
        // Objects are visited back to front, so a later hit replaces an earlier one.
        if (Bounds::around({}, blocker->touch_size()).contains(to_screen.inverse(screen_point)))
            topmost = blocker;
    });
    return topmost;
}

std::vector<Object*> visible_ui_objects() {
    std::vector<Object*> objects;
    visit_visible_ui([&](Object& object, const Transform& /*to_screen*/) { objects.push_back(&object); });
    return objects;
}
