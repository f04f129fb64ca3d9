#include "engine/audio/mixer.h"

#include "engine/platform/journal.h"

namespace {

constexpr std::size_t max_voices = 48;

struct Voice {
    const AudioSource* source;  ///< A source stops its voices when it is disabled.
    std::optional<float> one_shot_scale;
    double seconds_left;
    std::unique_ptr<SoundDevice::Channel> channel;

    bool loops() const { return source->loop && !one_shot_scale; }
    float pitch() const { return std::max(source->pitch, 0.01f); }
    float gain() const { return source->mute ? 0 : source->volume * one_shot_scale.value_or(1); }
};

std::unique_ptr<SoundDevice> sound_device;
std::vector<Voice> voices;
bool all_paused = false;

}  // namespace

void Audio::set_paused(bool paused) { all_paused = paused; }

bool Audio::is_paused() { return all_paused; }

void Mixer::set_device(std::unique_ptr<SoundDevice> device) {
    voices.clear();
    sound_device = std::move(device);
}

void Mixer::update(float real_seconds, bool is_suspended) {
    const bool paused = all_paused || is_suspended;
    std::erase_if(voices, [](const Voice& voice) { return voice.seconds_left <= 0; });
    for (Voice& voice : voices) {
        if (!paused && !voice.loops()) voice.seconds_left -= real_seconds * voice.pitch();
        if (voice.channel) voice.channel->update(voice.gain(), voice.pitch(), voice.loops(), paused);
    }
}

void Mixer::play(AudioSource& source, std::optional<float> one_shot_scale) {
    Recording* recording = source.clip.recording_;
    if (!recording || !source.is_active()) return;
    if (!one_shot_scale) {
        std::erase_if(voices,
                      [&](const Voice& voice) { return voice.source == &source && !voice.one_shot_scale; });
    } else if (voices.size() >= max_voices) {
        return;
    }
    Journal::record(Journal::Topic::sounds, source.object().name());
    voices.push_back(
        {&source, one_shot_scale, recording->seconds(),
         sound_device ? std::make_unique<SoundDevice::Channel>(*sound_device, *recording) : nullptr});
}

void Mixer::prepare(const AudioSource& source) {
    if (sound_device && source.clip.recording_) sound_device->prepare(*source.clip.recording_);
}

void Mixer::stop(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::is_playing(const AudioSource& source) {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& voice) { return voice.source == &source; });
}

int Mixer::voice_count() { return static_cast<int>(voices.size()); }

void Mixer::finish_decoding() {
    for (Voice& voice : voices) {
        if (voice.channel) voice.channel->finish_decoding();
    }
}
