/*
 * Moves and scales objects over time. Starting a tween stores the setter, the present value and
 * the target in the engine's shared list; the engine's loop then advances that list, calling the
 * setters with eased values. Finished entries leave the list before their callbacks run.
 */
#include "engine/scene/tween.h"

#include "engine/engine_state.h"
#include "engine/scene/game_time.h"
#include "engine/scene/guard.h"
#include "engine/scene/object.h"

namespace {

using Running = Tweens::Running;

std::vector<Running>& running() { return engine_state().tweens.running; }

void begin(Running next) {
    // Object and setter together identify the property, so a scale and a position tween of one
    // object run side by side.
    std::erase_if(running(),
                  [&](const Running& old) { return old.object == next.object && old.set == next.set; });
    running().push_back(std::move(next));
}

}  // namespace

float eased(Ease ease, float t) {
    // Makes the end exact: easeOutExpo by itself would give 1 - 2^-10, about 0.999, at 1.
    if (t >= 1) return 1;
    constexpr float overshoot = 1.70158f;
    switch (ease) {
        case Ease::easeOutExpo: return 1 - std::exp2(-10 * t);
        case Ease::easeOutBack: return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
        case Ease::linear: break;
    }
    return t;
}

void tween_scale(Object& object, float scale, Tween tween) {
    begin({object, &Object::set_scale, object.scale(), {scale, scale}, std::move(tween)});
}

void tween_position(Object& object, Vec2 world_position, Tween tween) {
    begin({object, &Object::set_position, object.position(), world_position, std::move(tween)});
}

void cancel_tweens(const Object& object) {
    std::erase_if(running(), [&](const Running& entry) { return entry.object.get() == &object; });
}

void advance_tweens() {
    // Held back until the loop is over, since a callback that starts a tween would change the list
    // being walked.
    std::vector<std::function<void()>> arrivals;
    for (Running& entry : running()) {
        Object* object = entry.object.get();
        if (!object) continue;
        entry.elapsed += entry.tween.ignore_time_scale ? Time::real_delta() : Time::delta();
        // A tween of 0 seconds goes straight to its target, so the division below never meets a
        // zero.
        if (entry.elapsed < entry.tween.seconds) {
            const float progress = eased(entry.tween.ease, entry.elapsed / entry.tween.seconds);
            (object->*entry.set)(entry.from + (entry.to - entry.from) * progress);
            continue;
        }
        (object->*entry.set)(entry.to);
        entry.object = nullptr;
        if (entry.tween.on_done) arrivals.push_back(std::move(entry.tween.on_done));
    }
    std::erase_if(running(), [](const Running& entry) { return !entry.object; });
    for (const auto& on_done : arrivals) guarded(nullptr, on_done);
}
