#pragma once

#include <functional>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

class Object;

enum class Ease { linear, easeOutExpo, easeOutBack };

/// The curve's value for `t` from 0 to 1.
float eased(Ease ease, float t);

struct Tween {
    float seconds = 0;
    Ease ease = Ease::linear;
    bool ignore_time_scale = false;
    std::function<void()> on_done = {};  ///< Not called for a tween that is cancelled or replaced.
};

// A tween replaces an earlier one of the same property. It runs on while its object is inactive.
void tween_scale(Object& object, float scale, Tween tween);
void tween_position(Object& object, Vec2 world_position, Tween tween);
/// Leaves the object as it is now.
void cancel_tweens(const Object& object);

/// For the engine's loop.
void advance_tweens();

/// The tweens under way. One for each engine.
struct Tweens {
    struct Running {
        Ref<Object> object;
        void (Object::*set)(Vec2);
        Vec2 from, to;
        Tween tween;
        float elapsed = 0;
    };
    std::vector<Running> running;
};
