#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/renewal.h"

/// The game's one sound player, kept across scene loads, and the two stored switches that gate it. A volume
/// scale multiplies the source's own volume.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;  ///< The first; a later one destroys its own object.
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    // The switches' keys. Each holds the float 1 or 0.
    static constexpr std::string_view music_key = "MusicVolume", sound_key = "EngineVolume";

    Ref<AudioSource> click, coin_earning_pack, coin_earning_one, car_start_1, car_start_2, swipe, mainMusic,
        congratulations, purchase, upgrade, gold_shin_low, gold_shin_high, gold_collect, level_music,
        coin_play, success, win_male, failure, crash, crash1, crash2, crash3, beep, refuel, no2, woohoo, wow,
        awasome, amazing, great;

    // A switch that was never stored is off.
    static bool is_music_on();
    static bool is_sound_on();

    /// Starts the main music, muted if music is off, and turns on each switch that was never stored.
    void LoadMusicAndSound();
    void play_level_music();
    void stop_level_music();
    /// Cuts the jingle of a won or lost run short.
    void stop_effect_music();

    void play_scale(Ref<AudioSource> source, float volumeScale);
    /// The caller runs it, so the sound is dropped when the caller goes first.
    Routine play_scale_delay(Ref<AudioSource> source, float volumeScale, float time_delay);

    void play_crash_music();
    void click_sound();
    void swipe_sound();
    void coin_play_sound();
    void car_start();

private:
    void on_create() override;
    void on_start() override;
};

/// Stops a source after some game time, then removes itself.
class stop_sound_scheduled : public Component {
public:
    Ref<AudioSource> aus;
    float time_play = 1;
    double time = 0;

    static void init(Object& owner, Ref<AudioSource> aus, float time_play);
    /// For the debugger: "sound end after 1.5s".
    std::string track() const;

private:
    void on_start() override;
    void on_frame() override;
};
