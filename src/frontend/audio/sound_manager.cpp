/*
 * Plays the game's effects and level music, which start only if their stored switch is on, and the
 * main music, which runs muted instead. The switches are read again at each call, so a change
 * holds from the next sound on. The sound of a starting car is cut short by a small component that
 * counts game time and then goes away.
 */
#include "frontend/audio/sound_manager.h"

#include <fmt/core.h>

#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "frontend/util/helper.h"
#include "frontend/util/small_components.h"

void SoundManager::on_create() { keep_first(Instance, *this); }

void SoundManager::on_start() { Scenes::keep_across_loads(object()); }

bool SoundManager::is_music_on() { return Prefs::get_float(music_key) > 0; }

bool SoundManager::is_sound_on() { return Prefs::get_float(sound_key) > 0; }

void SoundManager::LoadMusicAndSound() {
    for (const std::string_view key : {music_key, sound_key}) {
        if (!Prefs::has(key)) Prefs::set_float(key, 1);
    }
    // Music that is off runs silently. A later call with the switch on unmutes it, and the check
    // of is_playing() keeps that call from starting it over.
    mainMusic->mute = Prefs::get_float(music_key) < 1;
    if (!mainMusic->is_playing()) mainMusic->play();
}

void SoundManager::play_level_music() {
    if (is_music_on() && !level_music->is_playing()) level_music->play();
}

void SoundManager::stop_level_music() {
    if (is_music_on()) level_music->stop();
}

void SoundManager::stop_effect_music() {
    success->stop();
    failure->stop();
}

void SoundManager::play_scale(Ref<AudioSource> source, float volumeScale) {
    if (is_sound_on()) source->play_one_shot(volumeScale);
}

Routine SoundManager::play_scale_delay(Ref<AudioSource> source, float volumeScale, float time_delay) {
    co_await game_seconds(time_delay);
    // Not through `this`: the routine belongs to its caller, and may outlive the sound player.
    if (source && is_sound_on()) source->play_one_shot(volumeScale);
}

void SoundManager::play_crash_music() {
    switch (helper::random(0, 3)) {
        case 0: return play_scale(crash, 2);
        case 1: return play_scale(crash1, 2);
        case 2: return play_scale(crash2, 1);
        default: return play_scale(crash3, 1);
    }
}

void SoundManager::click_sound() {
    if (is_sound_on()) click->play();
}

void SoundManager::swipe_sound() {
    if (!swipe->is_playing()) play_scale(swipe, 0.3f);
}

void SoundManager::coin_play_sound() {
    if (is_sound_on() && coin_play) coin_play->play();
}

void SoundManager::car_start() {
    if (!is_sound_on()) return;
    const Ref<AudioSource> source = helper::random_not_duplicate(0, 1) == 0 ? car_start_1 : car_start_2;
    play_scale(source, 1);
    stop_sound_scheduled::init(object(), source, 2);
}

void stop_sound_scheduled::init(Object& owner, Ref<AudioSource> aus, float time_play) {
    auto& stop = owner.add<stop_sound_scheduled>();
    stop.aus = aus;
    stop.time_play = time_play;
}

std::string stop_sound_scheduled::track() const {
    // With 2 seconds to play and 0.5 gone, this shows 1.5.
    return fmt::format("sound end after {:g}s", time_play - (Time::now() - time));
}

// The time counts from here, not from init().
void stop_sound_scheduled::on_start() { time = Time::now(); }

void stop_sound_scheduled::on_frame() {
    if (Time::now() - time <= time_play) return;
    // The source may be gone before its time is up.
    if (aus) aus->stop();
    destroy(*this);
}
