/*
 * Sets the volumes of the vehicle's engine and of the ambience, and turns both sources on or off
 * with the stored sound switch. It waits for the end of a frame first, and does nothing if there
 * is no car by then.
 */
#include "frontend/audio/settings_loader.h"

#include "core/vehicle/car_controller.h"
#include "frontend/audio/sound_manager.h"

namespace {

constexpr float engine_volume = 0.3f, ambience_volume = 0.7f;

/// Makes up for the quieter recordings.
float gain_of(const std::string& clip) {
    static constexpr std::pair<std::string_view, float> gains[] = {
        {"engine-bigmonster", 1.5f}, {"engine-police", 2},  {"Engine Sound", 2},  {"engine-roar", 2},
        {"engine-hotrod", 2},        {"engine-monster", 3}, {"engine-muscle", 3},
    };
    for (const auto& [name, gain] : gains) {
        if (name == clip) return gain;
    }
    return 1;
}

}  // namespace

Routine SettingsLoader::apply_after_first_frame() {
    co_await end_of_frame();
    if (!CarController::Instance) co_return;
    const bool is_on = SoundManager::is_sound_on();

    AudioSource& engine = CarController::Instance->object().require<AudioSource>();
    engine.set_enabled(is_on);
    engine.loop = true;
    // The largest gain, 3, makes this 0.9; a clip that is not listed stays at 0.3.
    engine.volume = engine_volume * gain_of(engine.clip.name());
    engine.play();

    AudioSource& ambience = object().parent()->require<AudioSource>();
    ambience.set_enabled(is_on);
    ambience.volume = ambience_volume;
}
