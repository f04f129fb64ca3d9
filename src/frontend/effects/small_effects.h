#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Image;

// Components that animate their own object. Add one and set its fields before its first frame; those that
// have an end remove themselves there.

/// Pops the object in from 0.6 of its size, also while the game is paused.
class effect_popup_show : public Component {
public:
    static inline float time_duration_default = 0.5f;
    static inline const bool renewed_ = renew_with_each_engine(time_duration_default);

    float time_duration = 0.5f;
    bool is_sound_popup = true;

private:
    void on_start() override;
};

/// An effect that steps in each frame in which more than `time_beat` of game time has passed since its last
/// step. Its pace therefore depends on the frame rate.
class SteppedEffect : public Component {
public:
    double time = 0;  ///< Of the last step.
    float time_beat;

protected:
    explicit SteppedEffect(float beat) : time_beat(beat) {}

    void on_start() override;
    void on_frame() override;
    virtual void step() = 0;
};

/// Grows from `scale_begin` to `scale_end`, then shrinks to 1.
class effect_zoom_v1 : public SteppedEffect {
public:
    effect_zoom_v1() : SteppedEffect(0.02f) {}

    double time_begin = 0;
    float time_duration = 0.5f;
    float amount_change = 0, amount_zoom = 0;
    bool is_zoom_out = false, is_flag_zoom_out = false;
    float scale_begin = 0, scale_end = 1.2f;
    int count = 0;

    /// One beat from scale 1 and back, unless the object is in the middle of one.
    static void pulse(Object& object, float peak_scale, float seconds);

private:
    void on_start() override;
    void step() override;
};

/// Turns from one angle to just past another. Angles read back within [0, 360).
class effect_rotate : public SteppedEffect {
public:
    effect_rotate() : SteppedEffect(0.02f) {}

    double time_begin = 0;
    float time_duration = 0.5f;
    float amount_change = 0, amount_rotate_per_beat = 0;
    float angle_begin = 0, angle_end = 45;
    bool is_reverse = false;

private:
    void on_start() override;
    void step() override;
};

/// Wobbles for a while and ends upright.
class effect_shake : public SteppedEffect {
public:
    effect_shake() : SteppedEffect(0.02f) {}

    double time_begin = 0;
    float time_duration = 3;
    float rest_time = 60;
    bool direction_left = true;
    float ROTATION_Z_MAX = 10;

private:
    void on_start() override;
    void on_frame() override;
    void step() override;
};

/// Slows the whole game down for a while.
class effect_slow : public Component {
public:
    float slow_percent = 0;  ///< The time scale. Set it above 0, or the wait never ends.
    float time_slow = 1;     ///< Game time.

private:
    void on_start() override;
};

/// Keeps a button out of reach for a while, then pops it back in without a sound.
class hide_seconds : public Component {
public:
    float seconds_wait = 1;  ///< Game time: a pause lengthens it.

private:
    void on_start() override { start(hide_then_pop_in()); }
    Routine hide_then_pop_in();
};

class show_zoom_after_seconds : public Component {
public:
    float seconds_wait = 1;

private:
    void on_start() override;
};

/// Turns about the upright axis in jerks, and rests after every sixth.
class coin_rotator : public SteppedEffect {
public:
    coin_rotator() : SteppedEffect(0.3f) {}

    float angle_rotate = 60;
    int count = 0;

private:
    void step() override;
};

/// Turns clockwise for ever.
class rotation : public SteppedEffect {
public:
    rotation() : SteppedEffect(0.1f) {}

    float rotation_step = 1;

private:
    void step() override;
};

class ScrollableTile;

/// Measures the tiles of a parallax background. It makes none itself.
class InfiniteScrollManager : public Component {
public:
    enum class FitMode { Height, Width };

    float speedMultiplier = -1;
    Sprite sprite;
    FitMode fitMode = FitMode::Width;
    float offset = 0;
    Ref<Object> myTransform;
    Vec2 imageSize, tileSize;
    std::vector<Ref<ScrollableTile>> tiles;
    float scale = 0;

    bool IsInsideValidRange(const Object& rt) const;
    static ScrollableTile* CreateTile() { return nullptr; }

private:
    void on_create() override;
    void refuse(std::string_view reason);
};

/// Slides sideways in proportion to how its target moves.
class ScrollableTile : public Component {
public:
    Ref<Object> myTransform;
    Ref<Image> myImage;
    Ref<Object> target;
    float targetLastPosition = 0;
    float speedMultiplier = 0;
    Ref<InfiniteScrollManager> parent;

    Object& MyTransform() const { return *myTransform; }
    void Initialize(Vec2 position, Sprite sprite, Object& followed, float multiplier,
                    InfiniteScrollManager& manager);

private:
    void on_create() override;
    void on_frame() override;
};
