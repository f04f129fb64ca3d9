#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Text;

/// The banner at the start of a run: the stars that it is going for. It fades and destroys itself.
class goals_obj : public Component {
public:
    Ref<Object> stars_container;  ///< Three stars, of which the last `stars` stay.
    int stars = 0;

private:
    void on_start() override;

    Routine hide_fade();
};

/// The next flag ahead of the vehicle, earned before or not, and the metres to it.
class goal_remaining_obj : public Component {
public:
    static inline Ref<goal_remaining_obj> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Text> distance_txt, stars_count_txt;
    Ref<Object> parent;  ///< The visible part.

    // Set by the run controller.
    Ref<Object> player;
    Ref<Object> finish_point_1_star, finish_point_2_star, finish_point_3_star;

    int stars_by_distance() const;
    float target_distance_by_stars() const;
    bool is_need_hidden() const;
    void refresh();

private:
    void on_create() override { Instance = *this; }
    void on_frame() override { refresh(); }

    bool is_set_up() const { return finish_point_1_star && player; }
};

/// How many of the three flags, given in increasing x, lie at or before `x`.
int flags_passed(float x, const Object& first, const Object& second, const Object& third);
/// The x of the flag that earns the star after `stars`. The third can be reached again and again.
float flag_x_after(int stars, const Object& first, const Object& second, const Object& third);
