#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

/// The sounds that are playing. It follows them on the engine's real time, so the game behaves the same
/// with a device and without. Only the engine and its tests use it.
class Mixer {
public:
    /// Null for silence. Sounds that are playing end.
    static void set_device(std::unique_ptr<SoundDevice> device);
    /// Moves the sounds along and hands changes of their sources to the device.
    static void update(float real_seconds, bool is_suspended = false);

    static void play(AudioSource& source, std::optional<float> one_shot_scale);
    static void prepare(const AudioSource& source);
    static void stop(const AudioSource& source);
    static bool is_playing(const AudioSource& source);
    static int voice_count();
    /// Waits for the streams' decoders, whose buffers come and go, for a count of memory to mean something.
    static void finish_decoding();
};
