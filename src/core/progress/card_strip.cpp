/*
 * Measures drags on a row of cards and draws the row's jumps as a glide. CardStrip records where
 * and when a drag began and ended, then leaves the decision to the derived class. When slide_to
 * moves the row, it is at its final place at once; StripPerspective then shifts the contents of
 * the cards back by a lag that shrinks to zero.
 */
#include "core/progress/card_strip.h"

#include "analytics/analytics.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/ui/controls.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/util/helper.h"

bool CardStrip::is_short_darg() const {
    // Both limits must hold. On a screen 1000 pixels wide, 80 pixels in 0.2 seconds is short,
    // while 120 pixels or 0.3 seconds is not.
    const float share_of_screen = std::abs(end_drag_x - begin_drag_x) / static_cast<float>(Screen::width());
    return time_drag() < TIME_SHORT_DRAG && share_of_screen < PERCENT_SHORT_DRAG;
}

void CardStrip::on_create() {
    auto& scroll = object().require<ScrollView>();
    scroll.on_drag_begin.add(*this, [this](Vec2 point) {
        begin_drag_x = point.x;
        begin_drag_time = Time::now();
        on_drag_begin();
    });
    // The end is stored before the hook runs, so the hook can ask for the drag's length and
    // direction. During a drag the end values are still those of the one before.
    scroll.on_drag_end.add(*this, [this](Vec2 point) {
        end_drag_x = point.x;
        end_drag_time = Time::now();
        on_drag_end();
    });
}

Object& CardStrip::cards() const { return *Ref<Object>(helper::get_child(object(), "LevelRoot")); }

void CardStrip::slide_to(float x) const {
    Object& row = cards();
    object().require<ScrollView>().stop_movement();
    // Has to come before the row moves, since the jump is measured from the old position and would
    // be zero afterwards.
    if (auto* perspective = row.get<StripPerspective>()) perspective->glide_over(x - row.local_position().x);
    row.set_local_position({x, row.local_position().y});
    if (SoundManager::Instance) SoundManager::Instance->swipe_sound();
}

void CardStrip::log_drag(const char* page, bool is_short) const {
    analytics_v3::log(page, is_short ? "short_drag" : "drag", is_drag_left_to_right() ? "L_R" : "R_L");
}

void StripArrows::on_late_frame() {
    previous_btn->set_active(strip->has_neighbour(-1));
    following_btn->set_active(strip->has_neighbour(1));
}

void StripPerspective::glide_over(float jump) {
    if (!is_active() || !posed_for_) return;  // A page opens with its row in place.
    // Adds what is left of a running glide, so a second swipe starts from where the cards are
    // drawn. With 100 left and a jump of -300, the new lag is 400. The old lag must be read before
    // the clock restarts.
    first_lag_ = lag() - jump;
    glide_began_ = Time::real_now();
}

void StripPerspective::on_enable() {
    first_lag_ = 0;
    posed_for_.reset();
}

void StripPerspective::on_late_frame() {
    const float lag_now = lag();
    const float zoom = stage ? stage->scale().x : 1;
    const Vec2 state{object().local_position().x + lag_now, zoom};
    // The state holds only the sum of position and lag, but the cards' contents are placed by the
    // lag itself, so a running glide is posed on every frame.
    if (state == posed_for_ && first_lag_ == 0) return;
    posed_for_ = state;
    // Cleared only after the test above, so the frame in which the lag reaches zero is still
    // posed.
    if (lag_now == 0) first_lag_ = 0;
    for (int i = 0; i < object().child_count(); ++i) pose(object().child(i), lag_now, zoom);
}

float StripPerspective::lag() const {
    const float left = 1 - clamp01(static_cast<float>(Time::real_now() - glide_began_) / glide_seconds);
    return first_lag_ * left * left * left;
}

// Sets the x of the card's direct children outright, so an x of their own is lost. The shift is
// divided by the card's scale because that scale also applies to the children: a pull of 30 at
// scale 0.75 is set as -40 on the right-hand side and drawn as -30.
void StripPerspective::pose(Object& card, float lag_now, float zoom) const {
    const float drawn_x = object().local_position().x + card.local_position().x + lag_now;
    const float side = std::clamp(drawn_x / pitch, -1.0f, 1.0f);
    const float scale = blend(zoom, side_scale, std::abs(side));
    card.set_scale(scale);
    for (int i = 0; i < card.child_count(); ++i) {
        Object& part = card.child(i);
        part.set_local_position({(lag_now - side * side_pull) / scale, part.local_position().y});
    }
}
