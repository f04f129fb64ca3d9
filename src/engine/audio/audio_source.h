#pragma once

#include "engine/scene/object.h"

struct Recording;

/// A sound from assets/sound, named by its path there without the ending. Cheap to copy. Long clips are
/// streamed, short ones decoded once.
class AudioClip {
public:
    AudioClip() = default;

    /// Throws a `DataError` when there is no such sound.
    static AudioClip load(std::string_view path);
    /// Empty when there is no such sound.
    static AudioClip find(std::string_view path);

    explicit operator bool() const { return recording_ != nullptr; }
    friend bool operator==(AudioClip, AudioClip) = default;

    /// The last word of its path.
    std::string name() const;
    double seconds() const;

private:
    friend class Mixer;
    explicit AudioClip(Recording* recording) : recording_(recording) {}

    Recording* recording_ = nullptr;
};

/// Plays a clip. The fields may change at any time. A source that is not active is silent, and it behaves
/// the same with or without a sound device. The `Journal` gets its object's name for each play.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool plays_on_enable = false;

    /// From the start, also when it is already playing.
    void play();
    /// Opens the clip ahead on the engine's workers, and decodes it there if it is short, so that its first
    /// play need not wait for either. For a sound that is sure to play soon.
    void prepare() const;
    /// On top of whatever this source is playing. The scale may be above 1.
    void play_one_shot(float volume_scale = 1);
    // These two include the one-shots.
    void stop();
    bool is_playing() const;

private:
    void on_enable() override;
    void on_disable() override { stop(); }
};

namespace Audio {

/// Holds every sound where it is, those started in the meantime too.
void set_paused(bool paused);
bool is_paused();

}  // namespace Audio
