/*
 * Runs the driving screen: pedals, nitro button, gauges and the notices for wing stunts and fuel.
 * Pedal presses are remembered here as well as passed to the car, so they can be repeated later.
 * The nitro button is bound anew whenever the stock changes, and its rest timer doubles as the
 * lock against a second use. Notices first clear one another, then switch on their parts and fade
 * out.
 */
#include "core/run/play_gui.h"

#include <fmt/core.h>

#include <array>

#include "analytics/analytics.h"
#include "core/economy/shop_gui.h"
#include "core/game_controller.h"
#include "core/run/game_manager.h"
#include "core/run/pause_gui.h"
#include "core/vehicle/car_controller.h"
#include "core/vehicle/ground_contact.h"
#include "engine/scene/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/effects/effect_fade_v1.h"
#include "frontend/effects/small_effects.h"
#include "frontend/popup/loading_gui_v1.h"
#include "frontend/popup/share_gui.h"
#include "frontend/util/helper.h"

namespace {

constexpr float nitro_rest_seconds = 7.5f;

struct Cheer {
    std::string_view word;
    // A pointer to the member, since the sound itself is found only when the cheer is played,
    // through the manager's instance.
    Ref<AudioSource> SoundManager::*sound;
};

constexpr std::array<Cheer, 5> cheers{{
    {"GREAT!", &SoundManager::great},
    {"AWESOME!", &SoundManager::awasome},
    {"AMAZING!", &SoundManager::amazing},
    {"GREAT!", &SoundManager::woohoo},
    {"GREAT!", &SoundManager::wow},
}};

void flash(Object& notice) {
    notice.set_active(true);
    effect_fade_v1::init(notice).hide_fade_out();
}

// Without a car the action is dropped, so the buttons may be pressed before one exists or after it
// has gone.
void tell_vehicle(void (CarController::*action)()) {
    if (CarController* car = CarController::Instance.get()) (car->*action)();
}

}  // namespace

void gauge::on_create() { needle = helper::get_child(object(), "needle"); }

// Half a turn covers the full range: 0.25 turns the needle to -45 degrees.
void gauge::set_needle(float percent_0_1) { needle->set_local_angle(-180 * percent_0_1); }

play_GUI& play_GUI::load() { return share_GUI::load_cached("racing/play_GUI").require<play_GUI>(); }

void play_GUI::init() {
    shop_GUI::init_playing(icon_coin, coin_txt, icon_exp, exp_txt);
    // The screen is loaded through a cache, so a rest timer or a half-finished tween may be left
    // from the run before.
    restore_NO2_btn();
    init_or_refresh_NO2_btn();
    clear_all_effect();
    if (loading_GUI_v1::Instance) loading_GUI_v1::Instance->close();
}

void play_GUI::Gas() {
    is_gas_held_ = true;
    tell_vehicle(&CarController::Acceleration);
}

void play_GUI::Brake() {
    is_brake_held_ = true;
    tell_vehicle(&CarController::Brake);
}

void play_GUI::ReleaseGas() {
    is_gas_held_ = false;
    tell_vehicle(&CarController::ReleaseGas);
}

void play_GUI::ReleaseBrake() {
    is_brake_held_ = false;
    tell_vehicle(&CarController::ReleaseBrake);
}

void play_GUI::repeat_held_pedals() {
    // Gas goes second, so with both pedals held it is the last order the car gets.
    if (is_brake_held_) Brake();
    if (is_gas_held_) Gas();
}

void play_GUI::pause() { pause_GUI::Pausing(); }

void play_GUI::restore_NO2_btn() {
    Object& button = NO2_btn->object();
    for (hide_seconds* wait : button.get_all<hide_seconds>()) destroy(*wait);
    for (Object* scaled : {&button, &NO2_amount_txt->object()}) {
        // Cancelled before the scale is reset, or a running tween would write over it.
        cancel_tweens(*scaled);
        scaled->set_scale(1);
    }
}

void play_GUI::init_or_refresh_NO2_btn() {
    const int stock = game_controller::NO2_amount();
    NO2_amount_txt->set_text(fmt::format("x{}", stock));
    // Picks the handler by the stock. With one left, a tap uses it and the refresh then binds the
    // empty notice for the next tap.
    NO2_btn->on_click.set(bind(*this, stock > 0 ? &play_GUI::use_NO2 : &play_GUI::show_NO2_is_empty));
}

void play_GUI::use_NO2() {
    // The button goes only after this frame's input, which may hold a second tap.
    if (NO2_btn->object().get<hide_seconds>()) return;
    // Checked before anything is spent, so a tap after the end of the run costs no nitro.
    if (GameManager::Instance->is_end_game()) return;
    NO2_boot();
    analytics_v3::log("play", "NO2");
}

void play_GUI::NO2_boot() {
    tell_vehicle(&CarController::NO2_boot);
    // Subtracts without a check of its own: `use_NO2` is bound only while the stock is above 0.
    game_controller::set_NO2_amount(game_controller::NO2_amount() - 1);
    // Adding the timer also arms the guard in `use_NO2`.
    NO2_btn->object().add<hide_seconds>().seconds_wait = nitro_rest_seconds;
    init_or_refresh_NO2_btn();
}

void play_GUI::show_NO2_is_empty() {
    Object& count = NO2_amount_txt->object();
    count.set_scale(0.5f);
    tween_scale(count, 1.5f, {.seconds = 0.25f, .ease = Ease::easeOutBack, .ignore_time_scale = true});
    analytics_v3::log("play", "NO2", "0");
}

void play_GUI::show_wing_effect(bool is_level_2) {
    clear_all_effect();
    if (is_level_2) cheer();
    flash(is_level_2 ? *wing_level_2 : *wing_level_1);
}

void play_GUI::cheer() {
    // Draws again until the number differs from the last, so no cheer comes twice in a row.
    // Numbers start at 1, so 3 picks the third entry, at index 2.
    const int previous = last_random;
    while (last_random == previous) last_random = helper::random(1, std::ssize(cheers));
    const Cheer& drawn = cheers.at(static_cast<std::size_t>(last_random - 1));
    SoundManager& sound = *SoundManager::Instance;
    sound.play_scale(sound.*drawn.sound, 1);
    cheer_txt->set_text(drawn.word);
}

void play_GUI::effect_fuel_work(bool is_low) {
    clear_all_effect();
    // The parts are set before the container is shown, and the rays go only with a full tank.
    fuel_img->set_active(true);
    low_txt->set_active(is_low);
    full_txt->set_active(!is_low);
    ray_img->set_active(!is_low);
    flash(*fuel_container);
    if (is_low) SoundManager::Instance->play_scale(SoundManager::Instance->beep, 1);
    analytics_v3::log("play", "fuel", is_low ? "low" : "full");
}

void play_GUI::clear_all_effect() {
    // Running fades are cleared first, and then the parts are hidden, so that the next notice
    // starts from nothing.
    effect_fade_v1::clear(*wing_container, true);
    effect_fade_v1::clear(*fuel_container, true);
    for (const Ref<Object>& part : {wing_level_1, wing_level_2, low_txt, full_txt, ray_img, fuel_img}) {
        part->set_active(false);
    }
}

void progress_bar_color_helper::on_frame() {
    const float fuel = fuel_slider->value();
    // Both limits belong to the lower colour: exactly 50 is orange and exactly 15 is red.
    object().require<Image>().sprite = fuel > 50 ? bg_green : fuel > 15 ? bg_orange : bg_red;
}

void fly_txt::on_start() {
    // Must be found before `set_shown`, which uses it.
    text_ = object().require<Text>();
    set_shown(false);
}

void fly_txt::on_frame() {
    constexpr float min_height = 8;
    const bool is_flying = ground_trigger_v1::Instance && ground_trigger_v1::Instance->Flying();
    // Both conditions are needed, as the distance alone does not tell whether the car is still in
    // the air. Exactly 8 stays hidden.
    set_shown(is_flying && CarController::fly_distance > min_height);
    text_->set_text(fmt::format("{:.1f}m", CarController::fly_distance));
}

void fly_txt::set_shown(bool is_shown) {
    text_->set_enabled(is_shown);
    object().child(0).set_active(is_shown);
}
