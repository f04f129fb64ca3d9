/*
 * Fades an interface tree by giving its objects their own faders, which step independently but are
 * started together, each call passing itself down through the children. The colours remembered on
 * attaching are the reference for the whole life of a fader: step sizes derive from them and a
 * finished fade-in returns to them. Fades advance once a frame at most, and an ended fade-out
 * deactivates or destroys the object.
 */
#include "frontend/effects/effect_fade_v1.h"

#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "engine/ui/graphic.h"
#include "frontend/util/helper.h"

namespace {

Shadow* shadow_effect(const Object& object, std::size_t index) {
    const std::vector<Shadow*> effects = object.get_all<Shadow>();
    return index < effects.size() ? effects[index] : nullptr;
}

}  // namespace

effect_fade_v1& effect_fade_v1::init(Object& go) {
    auto& fader = go.add<effect_fade_v1>();
    fader.init_fade();
    // Nothing is attached below an inactive object, so calls that pass from fader to fader end
    // there.
    if (go.is_active()) {
        for (Object* child : go.children()) init(*child);
    } else {
        go.require<effect_fade_v1>().is_need_work = false;
    }
    return fader;
}

void effect_fade_v1::clear(Object& go, bool is_reset_full_alpha) {
    if (auto* fader = go.get<effect_fade_v1>()) destroy(*fader);
    if (is_reset_full_alpha) helper::reset_full_alpha(go);
    for (Object* child : go.children()) clear(*child, is_reset_full_alpha);
}

// Objects without a fader are made transparent too; a fader that is out of work shields its whole
// subtree.
void effect_fade_v1::transparent(Object& go) {
    const auto* fader = go.get<effect_fade_v1>();
    if (fader && !fader->is_need_work) return;
    helper::set_alpha(go, 0);
    for (Object* child : go.children()) transparent(*child);
}

float effect_fade_v1::time_duration_use() const {
    return time_duration_custom == -1 ? time_duration : time_duration_custom;
}

Shadow* effect_fade_v1::shadow() const { return shadow_effect(object(), 0); }
Shadow* effect_fade_v1::outline() const { return shadow_effect(object(), 1); }

// Takes the present colours as the full ones, so it must not run on a half-faded object, whose
// faint look would become the reference.
void effect_fade_v1::init_fade() {
    const auto* graphic = object().get<Graphic>();
    is_empty_obj = !graphic;
    if (graphic) color_start = graphic->color;
    if (const Shadow* effect = shadow()) color_shadow = effect->color;
    if (const Shadow* effect = outline()) color_outline = effect->color;
    time = Time::now();
    count_beat = 0;
}

void effect_fade_v1::restore_color() {
    if (auto* graphic = object().get<Graphic>()) graphic->color = color_start;
    if (Shadow* effect = shadow()) effect->color = color_shadow;
    if (Shadow* effect = outline()) effect->color = color_outline;
}

void effect_fade_v1::renew() {
    time = Time::now();
    count_beat = 0;
    restore_color();
}

void effect_fade_v1::hide_fade_out() {
    if (!is_need_work) return;
    renew();
    is_fade_out = true;
    for_children(&effect_fade_v1::hide_fade_out);
}

// The flag stays on this fader. The children merely hide, and go when this object is destroyed.
void effect_fade_v1::hide_fade_out_and_destroy() {
    is_destroy_after_fade_out = true;
    hide_fade_out();
}

void effect_fade_v1::show_fade_in() {
    if (!is_need_work) return;
    is_fade_out = false;
    // A finished fade-out has left the object inactive, and an inactive one would not step.
    object().set_active(true);
    is_fade_in = true;
    count_beat = 0;
    for_children(&effect_fade_v1::show_fade_in);
}

Routine effect_fade_v1::begin_fade_in() {
    object().set_scale(0);
    co_await game_seconds(0.1);
    // Alpha drops to 0 before the scale returns to 1, or the popup would flash at full strength.
    transparent(object());
    object().set_scale(1);
    object().require<effect_fade_v1>().show_fade_in();
    Log::info("DONE");
}

void effect_fade_v1::mark_end_fade_out() {
    if (is_destroy_after_fade_out) return destroy(object());
    object().set_active(false);
    stop_fade_out();
}

/// The children's too: they are hidden one step short of their own end, and would take that step and vanish
/// when the tree is next shown.
void effect_fade_v1::stop_fade_out() {
    is_fade_out = false;
    for_children(&effect_fade_v1::stop_fade_out);
}

void effect_fade_v1::mark_end_fade_in() {
    is_fade_in = false;
    // Steps overshoot: 0.25 s / 0.02 s is 12.5 beats, so the fade ends at the 13th, with an alpha
    // of 1.04 for a start of 1. This puts the exact colour back.
    restore_color();
}

void effect_fade_v1::beat_fade() {
    if (is_fade_out) {
        step(-1);
        if (count_beat >= amount_time_beat()) mark_end_fade_out();
    }
    // The fade-out above may just have destroyed the object.
    if (is_fade_in && is_alive()) {
        step(1);
        if (count_beat >= amount_time_beat()) mark_end_fade_in();
    }
}

// Late frames are not made up for. At 60 frames a second a beat of 0.02 s falls on every second
// frame, so 13 steps take about 0.43 s instead of 0.25 s.
void effect_fade_v1::step(float direction) {
    if (Time::now() - time <= time_beat) return;
    time = Time::now();
    ++count_beat;
    if (auto* graphic = object().get<Graphic>()) {
        // Graphic and shadows have step sizes in proportion to their own alpha, so they vanish
        // together: over 12.5 beats, 1 falls by 0.08 a step and 0.5 by 0.04.
        graphic->color = color_start.with_alpha(graphic->color.a + direction * alpha_step());
    }
    if (Shadow* effect = shadow()) effect->color.a += direction * alpha_step_shadow();
    if (Shadow* effect = outline()) effect->color.a += direction * alpha_step_outline();
}

// Reaches direct children; the action itself carries on to the next level.
void effect_fade_v1::for_children(void (effect_fade_v1::*action)()) {
    for (const Object* child : object().children()) {
        if (auto* fader = child->get<effect_fade_v1>()) (fader->*action)();
    }
}
