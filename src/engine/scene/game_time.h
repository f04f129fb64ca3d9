#pragma once

/// The engine's clocks, in seconds. They move once a frame, by at most `longest_frame`. Game time is real
/// time multiplied by the scale, so it stands still in a pause.
namespace Time {

inline constexpr float fixed_step = 0.02f;
inline constexpr double longest_frame = 0.1;

double now();
float delta();
double real_now();
float real_delta();
double since_scene_load();
long long frame();

float scale();
/// Takes effect from the next frame on.
void set_scale(float scale);

int frame_rate_target();
void set_frame_rate_target(int frames_per_second);

// For the engine's loop.
void advance(double real_seconds);
void mark_scene_load();

}  // namespace Time

/// What the clocks have counted. One for each engine.
struct Clocks {
    double game = 0, real = 0, scene_loaded_at = 0;
    float game_step = 0, real_step = 0, scale = 1;
    long long frame = 0;
    int target_rate = 60;
};
