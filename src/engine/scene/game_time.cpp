/*
 * Counts game and real time in the `Clocks` of the engine state. `advance` moves them, and the
 * rest read or set single values there.
 */
#include "engine/scene/game_time.h"

#include <algorithm>

#include "engine/engine_state.h"

namespace Time {
namespace {

Clocks& clocks() { return engine_state().clocks; }

}  // namespace

double now() { return clocks().game; }
float delta() { return clocks().game_step; }
double real_now() { return clocks().real; }
float real_delta() { return clocks().real_step; }
double since_scene_load() { return clocks().game - clocks().scene_loaded_at; }
long long frame() { return clocks().frame; }
float scale() { return clocks().scale; }
// A negative scale counts as 0, so game time cannot run backwards.
void set_scale(float scale) { clocks().scale = std::max(scale, 0.0f); }
int frame_rate_target() { return clocks().target_rate; }
void set_frame_rate_target(int frames_per_second) { clocks().target_rate = std::max(frames_per_second, 1); }
void mark_scene_load() { clocks().scene_loaded_at = clocks().game; }

void advance(double real_seconds) {
    // At scale 0.5 a frame of 0.25 s counts as 0.1 s of real and 0.05 s of game time.
    const double seconds = std::clamp(real_seconds, 0.0, longest_frame);
    Clocks& counted = clocks();
    counted.real += seconds;
    counted.game += seconds * counted.scale;
    counted.real_step = static_cast<float>(seconds);
    counted.game_step = counted.real_step * counted.scale;
    ++counted.frame;
}

}  // namespace Time
