#include "engine/scene/game_time.h"

#include <algorithm>

namespace Time {
namespace {

double game_clock = 0, real_clock = 0, scene_loaded_at = 0;
float game_step = 0, real_step = 0, time_scale = 1;
long long frame_number = 0;
int target_rate = 60;

}  // namespace

double now() { return game_clock; }
float delta() { return game_step; }
double real_now() { return real_clock; }
float real_delta() { return real_step; }
double since_scene_load() { return game_clock - scene_loaded_at; }
long long frame() { return frame_number; }
float scale() { return time_scale; }
void set_scale(float scale) { time_scale = std::max(scale, 0.0f); }
int frame_rate_target() { return target_rate; }
void set_frame_rate_target(int frames_per_second) { target_rate = std::max(frames_per_second, 1); }
void mark_scene_load() { scene_loaded_at = game_clock; }

void advance(double real_seconds) {
    const double seconds = std::clamp(real_seconds, 0.0, longest_frame);
    real_clock += seconds;
    game_clock += seconds * time_scale;
    real_step = static_cast<float>(seconds);
    game_step = real_step * time_scale;
    ++frame_number;
}

}  // namespace Time
