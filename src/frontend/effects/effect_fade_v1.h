#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Shadow;

/// Fades a user-interface tree in steps of game time. Each object of the tree has a fader of its own, which
/// remembers the colours that the object had when the fader was attached.
class effect_fade_v1 : public Component {
public:
    static inline float time_duration = 0.25f;
    static inline const bool renewed_ = renew_with_each_engine(time_duration);

    Color color_start, color_shadow, color_outline;
    float time_duration_custom = -1;  ///< -1 stands for `time_duration`.
    float time_beat = 0.02f;
    bool is_need_work = true;  ///< False on a subtree that was inactive when its fader was attached.
    double time = 0;
    bool is_fade_out = false, is_fade_in = false;
    bool is_destroy_after_fade_out = false;
    bool is_empty_obj = false;
    float count_beat = 0;

    /// Attaches a new fader to each object of the tree, also where there is one. Returns that of `go`.
    static effect_fade_v1& init(Object& go);
    /// Removes the first fader of each object of the tree.
    static void clear(Object& go, bool is_reset_full_alpha);
    static void transparent(Object& go);

    float time_duration_use() const;
    float amount_time_beat() const { return time_duration_use() / time_beat; }
    // The first and the second shadow effect on the object, whichever kind each is. May be null.
    Shadow* shadow() const;
    Shadow* outline() const;
    float alpha_step() const { return color_start.a / amount_time_beat(); }
    float alpha_step_shadow() const { return color_shadow.a / amount_time_beat(); }
    float alpha_step_outline() const { return color_outline.a / amount_time_beat(); }

    void init_fade();
    /// From the remembered colours to nothing. Each object of the tree is deactivated at its end.
    void hide_fade_out();
    void hide_fade_out_and_destroy();
    /// From the present alpha, so make the tree `transparent` first.
    void show_fade_in();
    /// For a popup that was just shown: hidden for 0.1 s, then faded in.
    Routine begin_fade_in();
    void show_fade_in_from_new() { start(begin_fade_in()); }

    void restore_color();
    void renew();
    void mark_end_fade_out();
    void mark_end_fade_in();

private:
    void on_frame() override { beat_fade(); }

    void beat_fade();
    void step(float direction);
    void stop_fade_out();
    void for_children(void (effect_fade_v1::*action)());
};
