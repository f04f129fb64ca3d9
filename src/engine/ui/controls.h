#pragma once

#include "engine/platform/input.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

/// Takes the taps on its object's rectangle. On its own it swallows them, which keeps them from whatever
/// lies behind. An object of scale 0 takes none.
class Blocker : public Component {
public:
    /// Where it takes taps, in its object's own units.
    virtual Vec2 touch_size() const { return object().size(); }
};

/// Each finger, the mouse and each of its keys can hold a button. It is pressed by the first holder and
/// released by the last, also when it is hidden or the window loses focus.
class Button : public Blocker {
public:
    static constexpr float min_touch_size = 80;

    Event<> on_press, on_release;
    Event<> on_click;  ///< A pointer went up on it without having dragged, or one of its keys went down.

    std::vector<Key> keys;  ///< They work only while a finger could reach the button, topmost button first.
    bool is_pedal = false;  ///< A key that is already down presses it as soon as it can be reached.
    bool has_transition = true;  ///< Its image darkens while it is held.

    bool is_held() const { return holders_.value > 0; }
    Vec2 touch_size() const override;

private:
    friend class Pointers;

    void on_disable() override;
    void hold();
    void let_go();

    NotCopied<int> holders_;
};

/// A control that a pointer drags, also when the drag began on a button inside it.
class Draggable : public Blocker {
protected:
    friend class Pointers;

    // In screen points. A drag begins with the point at which the pointer went down.
    virtual void begin_drag(Vec2 point) = 0;
    virtual void drag(Vec2 point) = 0;
    virtual void end_drag(Vec2 point) = 0;
};

/// Slides `content` sideways under a pointer and lets it glide on. Pulled past its range, it springs back.
class ScrollView : public Draggable {
public:
    Ref<Object> content;
    float min_x = 0, max_x = 0;  ///< The range of the content's local x.

    Event<Vec2> on_drag_begin, on_drag_end;  ///< With the pointer's screen point.

    bool is_dragging() const { return is_dragging_; }
    void stop_movement() { velocity_ = 0; }

private:
    void on_late_frame() override;
    void on_disable() override;
    void begin_drag(Vec2 point) override;
    void drag(Vec2 point) override;
    void end_drag(Vec2 point) override;
    void move_content(float x);

    bool is_dragging_ = false;
    float grab_offset_ = 0;  ///< From the pointer to the content, in the content's parent's units.
    float last_x_ = 0, velocity_ = 0;
};

/// A value between two ends, shown by how much of the object's width `fill` covers.
class Slider : public Draggable {
public:
    Ref<Object> fill;
    float min_value = 0, max_value = 1;
    bool is_interactive = true;
    Event<float> on_change;

    float value() const { return value_; }
    void set_value(float value);

private:
    void on_enable() override;
    void begin_drag(Vec2 point) override { drag(point); }
    void drag(Vec2 point) override;
    void end_drag(Vec2 /*point*/) override {}
    void place_fill();

    float value_ = 0;
};

/// A track whose handle covers a share of its width, from the left.
class ScrollBar : public Component {
public:
    Ref<Object> handle_object;

    float handle_size() const { return handle_size_; }
    void set_handle_size(float share);

private:
    float handle_size_ = 1;
};

/// The topmost thing that takes a tap at this screen point, or null.
Blocker* hit_test(Vec2 screen_point);
/// Every active object below a canvas that is not scaled to nothing, back to front.
std::vector<Object*> visible_ui_objects();
