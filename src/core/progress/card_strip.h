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

    /// Whether a card lies to that side of the centred one: -1 for left, 1 for right.
    virtual bool has_neighbour(int side) const = 0;
    virtual void show_neighbour(int side) = 0;

protected:
    void on_create() override;
    virtual void on_drag_begin() {}
    virtual void on_drag_end() = 0;

    Object& cards() const;
    /// Puts the row at rest at this local x, with the swipe sound.
    void slide_to(float x) const;
    void log_drag(const char* page, bool is_short) const;
};

/// Hides a strip's arrow buttons at the ends of its row. It sits on the strip's object.
class StripArrows : public Component {
public:
    Ref<CardStrip> strip;
    Ref<Object> previous_btn, following_btn;

private:
    void on_late_frame() override;
};

/// The look of a row of cards: those off centre are smaller, and a jump of the row is drawn as a glide. It
/// moves only what is inside the cards, since the snapping reads where the cards themselves are.
class StripPerspective : public Component {
public:
    float pitch = 1;
    float side_scale = 1;  ///< Of a card that is a whole pitch off centre.
    float side_pull = 0;   ///< How much nearer to the centre such a card is drawn.
    Ref<Object> stage;     ///< If set, the card in the middle takes on its scale.

    /// The row is about to jump by this much.
    void glide_over(float jump);

private:
    static constexpr float glide_seconds = 0.25f;

    void on_enable() override;
    void on_late_frame() override;
    float lag() const;
    void pose(Object& card, float lag_now, float zoom) const;

    float first_lag_ = 0;
    double glide_began_ = 0;         ///< Real time.
    std::optional<Vec2> posed_for_;  ///< The drawn x and the zoom; empty until the row has been drawn.
};
