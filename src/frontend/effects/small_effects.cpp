/*
 * Small animations that are attached to an object and driven by frames, timers or tweens. The
 * stepped ones inherit a frame check that calls their `step` when more than `time_beat` seconds
 * have passed, and those with an end remove their own component there, which leaves the object
 * ready for another. At the end stand the parts of a scrolling background: a manager that sizes
 * the tiles to its object, and tiles that move along with a followed object.
 */
#include "frontend/effects/small_effects.h"

#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "frontend/audio/sound_manager.h"

namespace {

void turn(Object& object, float degrees) { object.set_local_angle(object.local_angle() + degrees); }

}  // namespace

void effect_popup_show::on_start() {
    object().set_scale(0.6f);
    // Ignoring the time scale lets a popup open while the game is paused.
    tween_scale(object(), 1,
                {.seconds = time_duration, .ease = Ease::easeOutBack, .ignore_time_scale = true});
    if (is_sound_popup && SoundManager::Instance) SoundManager::Instance->swipe_sound();
    // The tween is bound to the object, so it runs on without this component.
    destroy(*this);
}

void SteppedEffect::on_start() { time = Time::now(); }

void SteppedEffect::on_frame() {
    if (Time::now() - time <= time_beat) return;
    // Stored before the step, so that a step may shift the time of the next one.
    time = Time::now();
    step();
}

void effect_zoom_v1::pulse(Object& object, float peak_scale, float seconds) {
    // Rewards arrive in quick succession. A pulse under way is left to finish instead of starting
    // over.
    if (object.get<effect_zoom_v1>()) return;
    auto& zoom = object.add<effect_zoom_v1>();
    // `on_start` reads these fields, so they must be set before it runs.
    zoom.scale_begin = 1;
    zoom.scale_end = peak_scale;
    zoom.time_duration = seconds;
}

void effect_zoom_v1::on_start() {
    time = time_begin = Time::now();
    amount_change = time_duration / time_beat;
    // The way up plus the way back to 1, divided by the number of beats. A pulse from 1 to 1.2
    // covers 0.2 + 0.2 = 0.4.
    amount_zoom = ((scale_end - 1) + (scale_end - scale_begin)) / amount_change;
    object().set_scale(scale_begin);
}

void effect_zoom_v1::step() {
    const float scale = object().scale().x;
    // The flag lets the turn happen once.
    if (scale > scale_end && !is_flag_zoom_out) is_zoom_out = is_flag_zoom_out = true;

    if (!is_zoom_out) {
        // Ending just past the peak is what makes the next step turn.
        const float grown = scale + amount_zoom;
        object().set_scale(grown > scale_end ? scale_end + 0.001f : grown);
        return;
    }
    const float shrunk = scale - amount_zoom;
    // The bound makes the object end at exactly 1, whatever the step size.
    object().set_scale(std::max(shrunk, 1.0f));
    if (shrunk < 1) destroy(*this);
}

void effect_rotate::on_start() {
    time = time_begin = Time::now();
    amount_change = time_duration / time_beat;
    amount_rotate_per_beat = (angle_end - angle_begin) / amount_change;
    object().set_local_angle(angle_begin);
}

void effect_rotate::step() {
    turn(object(), amount_rotate_per_beat);
    const float angle = object().local_angle();
    // `is_reverse` chooses the comparison, while the direction comes from the sign of `angle_end -
    // angle_begin`, so the two must agree. From 0 to -90 without it, the first step would already
    // count as the end.
    if (is_reverse ? angle < angle_end : angle > angle_end) destroy(*this);
}

void effect_shake::on_start() { time = time_begin = Time::now(); }

void effect_shake::on_frame() {
    SteppedEffect::on_frame();
    if (Time::now() - time_begin <= time_duration) return;
    // The shake ends upright, not at the angle that the object had before.
    object().set_local_angle(0);
    destroy(*this);
}

void effect_shake::step() {
    const float direction = direction_left ? 1 : -1;
    turn(object(), direction);
    // Multiplying by the direction lets one test serve both sides: with a limit of 5, an angle of
    // -6 while turning by -1 gives 6 and reverses.
    if (signed_angle(object().local_angle()) * direction > ROTATION_Z_MAX) direction_left = !direction_left;
}

void effect_slow::on_start() {
    Time::set_scale(slow_percent);
    call_after(time_slow, [this] {
        // The scale is game-wide and goes back to 1, not to the value it had before.
        Time::set_scale(1);
        destroy(*this);
    });
}

Routine hide_seconds::hide_then_pop_in() {
    cancel_tweens(object());  // A pop-in still under way would undo the hiding.
    object().set_scale(0);
    co_await game_seconds(seconds_wait);
    // Scale is not restored here because the pop-in sets its own start of 0.6 and grows to 1.
    object().add<effect_popup_show>().is_sound_popup = false;
    destroy(*this);
}

void show_zoom_after_seconds::on_start() {
    object().set_scale(0);
    call_after(seconds_wait, [this] { object().set_scale(1); });
}

void coin_rotator::step() {
    object().set_turn_y(object().turn_y() + angle_rotate);
    // Moves the beat's clock a second ahead on every sixth step, so the coin rests for about a
    // second before it turns on.
    if (++count % 6 == 0) time += 1;
}

void rotation::step() { turn(object(), -rotation_step); }

void InfiniteScrollManager::on_create() {
    if (!object().find_above<Canvas>()) return refuse("InfiniteScrollManager must be on the UI!");
    if (!sprite) return refuse("InfiniteScrollManager sprite is null!");
    myTransform = object();
    imageSize = sprite.size();
    const Vec2 size = object().size();
    // One factor serves both axes, which keeps the sprite's proportions: fitted by width, a 400
    // wide sprite in an 800 wide object doubles in height too.
    scale = fitMode == FitMode::Width ? size.x / imageSize.x : size.y / imageSize.y;
    tileSize = imageSize * scale;
}

void InfiniteScrollManager::refuse(std::string_view reason) {
    Log::error(reason);
    set_enabled(false);
}

// Accepts direct children alone. With an 800 wide object, 400 wide tiles and no offset, x must lie
// within 2400 of the centre.
bool InfiniteScrollManager::IsInsideValidRange(const Object& rt) const {
    const float limit = (object().size().x + tileSize.x) * 2 - offset;
    return rt.parent() == &object() && std::abs(rt.local_position().x) < limit;
}

void ScrollableTile::on_create() {
    myTransform = object();
    myImage = object().get<Image>();
}

void ScrollableTile::Initialize(Vec2 position, Sprite sprite, Object& followed, float multiplier,
                                InfiniteScrollManager& manager) {
    object().set_local_position(position);
    if (myImage) myImage->sprite = sprite;
    target = followed;
    // Starting from the target's present position keeps the tile from jumping on its first frame.
    targetLastPosition = followed.position().x;
    speedMultiplier = multiplier;
    parent = manager;
}

void ScrollableTile::on_frame() {
    if (!target) return;
    const float x = target->position().x;
    // Stores the new position and yields the old one in one go. A target that moved by 10 shifts
    // the tile by 5 at a multiplier of 0.5.
    const float moved = x - std::exchange(targetLastPosition, x);
    object().set_local_position(object().local_position() + Vec2{moved * speedMultiplier, 0});
}
