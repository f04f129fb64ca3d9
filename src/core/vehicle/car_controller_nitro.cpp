/*
 * Runs the nitro boost as a timed routine: an upward force with a jet at the wheels, a short wait,
 * then a forward force with a longer flame. `is_nitro_balance` links it to `balance_nitro`, which
 * runs every frame, corrects the attitude while the flag is set and restores the normal angular
 * drag once it is cleared.
 */
#include "core/vehicle/car_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/util/small_components.h"

namespace {

constexpr float hop_seconds = 0.25f, boost_seconds = 2;
// Both times `MASS_RATE`.
constexpr float front_wheel_lift = 750, levelling_torque = 2500;

/// It points left.
Object& light_flame(Object& parent, float seconds) {
    Object& flame = resources_controller_v1::load_prefab_CLONE("effect/NO2_effect", parent, true);
    flame.get_or_add<destroy_after_seconds>().seconds_wait = seconds;
    return flame;
}

}  // namespace

Routine CarController::NO2_work_async() {
    body->add_force({0, FORCE_UP * MASS_RATE()});
    is_nitro_balance = true;
    front_wheel().require<Body>().add_force({0, front_wheel_lift * MASS_RATE()});
    for (const Object* wheel : wheels_->children()) fire_jet_at(*wheel);
    co_await game_seconds(hop_seconds);

    body->add_force({FORCE_FORWARD * MASS_RATE(), 0});
    light_flame(*Ref(object().find_child("NO2_port")), boost_seconds);
    SoundManager::Instance->play_scale(SoundManager::Instance->no2, 1.5f);
    co_await game_seconds(boost_seconds);

    is_nitro_balance = false;
}

void CarController::fire_jet_at(const Object& wheel) {
    constexpr float downwards = 90;
    Object& flame = light_flame(object(), hop_seconds);
    flame.set_position(wheel.position());
    // The flame points left at angle 0, so a quarter turn counterclockwise aims it down.
    flame.set_local_angle(downwards);
}

void CarController::balance_nitro() {
    if (!is_nitro_balance) {
        if (body->angular_drag() != DEFAULT_ANGULAR_DRAG) body->set_angular_drag(DEFAULT_ANGULAR_DRAG);
        return;
    }
    if (Time::now() - time_nitro_balance <= TIME_WAIT_BALANCE) return;
    time_nitro_balance = Time::now();

    const float angle = car_rotate_angle();
    // Angles from 330 up through 0 to 45 count as level. A nose 40 degrees up is left alone, while
    // one 40 degrees down, at 320, is corrected.
    const bool is_nose_up = 45 < angle && angle < 180;
    const bool is_nose_down = 180 < angle && angle < 330;
    if (!is_nose_up && !is_nose_down) {
        // Extra drag holds a level attitude; a mass of 10 gives 15.
        body->set_angular_drag(25 - body->mass());
        Log::info("STOP TURQUE");
        return;
    }
    body->set_angular_drag(DEFAULT_ANGULAR_DRAG);
    Log::info("{}", body->angular_velocity());
    // Drag and spin are reset first, so that the torque starts from the same state whatever the
    // last correction left. The jet goes to the low end, as if pushing it up.
    body->set_angular_velocity(0);
    body->add_torque((is_nose_up ? -levelling_torque : levelling_torque) * MASS_RATE());
    fire_jet_at(is_nose_up ? rear_wheel() : front_wheel());
}
