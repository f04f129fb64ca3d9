#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

/// The sounds that are playing. It follows them on the engine's real time, so the game behaves the same
/// with a device and without. Only the engine and its tests use it.
class Mixer {
public:
    /// One for each engine.
    struct State {
        struct Voice {
            const AudioSource* source;  ///< A source stops its voices when it is disabled.
            std::optional<float> one_shot_scale;
            double seconds_left;
            std::unique_ptr<SoundDevice::Channel> channel;

            bool loops() const { return source->loop && !one_shot_scale; }
            float pitch() const { return std::max(source->pitch, 0.01f); }
            float gain() const { return source->mute ? 0 : source->volume * one_shot_scale.value_or(1); }
        };
        std::unique_ptr<SoundDevice> device;  ///< Before the voices, which play on it.
        std::vector<Voice> voices;
        bool all_paused = false;
    };

    /// Null for silence. Sounds that are playing end.
    static void set_device(std::unique_ptr<SoundDevice> device);
    /// Moves the sounds along and hands changes of their sources to the device.
    static void update(float real_seconds, bool is_suspended = false);

    static void play(AudioSource& source, std::optional<float> one_shot_scale);
    static void prepare(const AudioSource& source);
    static void stop(const AudioSource& source);
    static bool is_playing(const AudioSource& source);
    static int voice_count();
    /// Waits for the streams' decoders, whose buffers come and go, for a count of memory to mean something,
    /// and for a test that renders sound faster than it plays not to outrun them.
    static void finish_decoding();
};
