#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Button;
class Slider;
class Text;

/// A half-round dial with a child "needle".
class gauge : public Component {
public:
    /// 0 is the needle at rest and 1 half a turn clockwise. It goes on beyond both.
    void set_needle(float percent_0_1);

private:
    // Not left to the start: the run controller may turn the needle before that.
    void on_create() override;

    Ref<Object> needle;
};

/// The HUD of a run: pedals, nitro, gauges, counters and notices. The run controller writes the distance
/// and turns the needles.
///
/// It hangs under the host canvas and every run reuses it, so `init` must undo whatever a run leaves behind.
class play_GUI : public Component {
public:
    static inline Ref<play_GUI> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Object> icon_coin, icon_exp;
    Ref<Text> distance_txt, coin_txt, exp_txt;
    Ref<gauge> gauge_speed, gauge_fuel;
    Ref<Object> fuel_icon;  ///< Where a can's pieces fly to.
    Ref<Button> NO2_btn;
    Ref<Text> NO2_amount_txt;

    Ref<Object> wing_container, wing_level_1, wing_level_2;  ///< The praise for a jump, and for a long one.
    Ref<Text> cheer_txt;
    Ref<Object> earning_effect_port;  ///< Where a jump's reward flies from.

    Ref<Object> fuel_container, low_txt, full_txt, ray_img, fuel_img;

    static play_GUI& load();
    static Object& Canvas_play() { return *Instance->object().parent(); }

    void init();

    void Gas();
    void Brake();
    void ReleaseGas();
    void ReleaseBrake();
    /// For a new vehicle, which has missed the presses that came before it.
    void repeat_held_pedals();
    void pause();

    void init_or_refresh_NO2_btn();
    /// Spends a charge and rests the button.
    void NO2_boot();

    void show_wing_effect(bool is_level_2);
    void effect_fuel_work(bool is_low);
    void clear_all_effect();

private:
    void on_create() override { Instance = *this; }

    void restore_NO2_btn();
    void use_NO2();
    void show_NO2_is_empty();
    void cheer();

    int last_random = 0;
    bool is_gas_held_ = false, is_brake_held_ = false;
};

/// Colours the image on its object by how full a tank is.
class progress_bar_color_helper : public Component {
public:
    Sprite bg_green, bg_orange, bg_red;
    Ref<Slider> fuel_slider;  ///< From 0 to 100.

private:
    void on_frame() override;
};

/// On a text whose first child is its decoration: the vehicle's height, shown during a high jump.
class fly_txt : public Component {
private:
    void on_start() override;
    void on_frame() override;

    void set_shown(bool is_shown);

    Ref<Text> text_;
};
