#pragma once

#include "engine/scene/object.h"

/// What the map list and the garage share: a row of cards under the child "LevelRoot", dragged through the
/// scroll view on the same object, and the measure of the last drag.
class CardStrip : public Component {
public:
    static constexpr float PERCENT_SHORT_DRAG = 0.1f;  ///< Of the screen's width.
    static constexpr double TIME_SHORT_DRAG = 0.25;

    float begin_drag_x = 0, end_drag_x = 0;         ///< Screen pixels.
    double begin_drag_time = 0, end_drag_time = 0;  ///< Game time.

    bool is_short_darg() const;
    bool is_drag_left_to_right() const { return begin_drag_x < end_drag_x; }
    double time_drag() const { return end_drag_time - begin_drag_time; }

protected:
    void on_create() override;
    virtual void on_drag_begin() {}
    virtual void on_drag_end() = 0;

    Object& cards() const;
    /// Puts the row at rest at this local x, with the swipe sound.
    void slide_to(float x) const;
    void log_drag(const char* page, bool is_short) const;
};
