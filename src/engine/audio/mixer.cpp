/*
 * Keeps the list of voices in the engine's state. Playing adds a voice, `update` counts its time
 * down and passes its source's present settings to its channel, and stopping erases it. The
 * countdown runs from the recording's length, not from the device, so voices end alike in silence.
 */
#include "engine/audio/mixer.h"

#include "engine/engine_state.h"
#include "engine/platform/journal.h"

namespace {

constexpr std::size_t max_voices = 48;

using Voice = Mixer::State::Voice;

Mixer::State& state() { return engine_state().mixer; }

}  // namespace

void Audio::set_paused(bool paused) { state().all_paused = paused; }

bool Audio::is_paused() { return state().all_paused; }

void Mixer::set_device(std::unique_ptr<SoundDevice> device) {
    // Channels play on the old device, so they must go before it does.
    state().voices.clear();
    state().device = std::move(device);
}

void Mixer::update(float real_seconds, bool is_suspended) {
    const bool paused = state().all_paused || is_suspended;
    // Done before the countdown, so a voice that runs out below still counts as playing until the
    // next update.
    std::erase_if(state().voices, [](const Voice& voice) { return voice.seconds_left <= 0; });
    for (Voice& voice : state().voices) {
        // At pitch 2, a 3-second clip is over after 1.5 real seconds. A looping voice keeps its
        // time, and counts down from there once `loop` is cleared.
        if (!paused && !voice.loops()) voice.seconds_left -= real_seconds * voice.pitch();
        if (voice.channel) voice.channel->update(voice.gain(), voice.pitch(), voice.loops(), paused);
    }
}

void Mixer::play(AudioSource& source, std::optional<float> one_shot_scale) {
    Recording* recording = source.clip.recording_;
    if (!recording || !source.is_active()) return;
    // A plain play replaces the source's earlier one but leaves its one-shots. Only one-shots are
    // held to the limit: with 48 voices a new one is dropped before it reaches the journal.
    if (!one_shot_scale) {
        std::erase_if(state().voices,
                      [&](const Voice& voice) { return voice.source == &source && !voice.one_shot_scale; });
    } else if (state().voices.size() >= max_voices) {
        return;
    }
    Journal::record(Journal::Topic::sounds, source.object().name());
    state().voices.push_back(
        {&source, one_shot_scale, recording->seconds(),
         state().device ? std::make_unique<SoundDevice::Channel>(*state().device, *recording) : nullptr});
}

void Mixer::prepare(const AudioSource& source) {
    if (state().device && source.clip.recording_) state().device->prepare(*source.clip.recording_);
}

void Mixer::stop(const AudioSource& source) {
    std::erase_if(state().voices, [&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::is_playing(const AudioSource& source) {
    return std::any_of(state().voices.begin(), state().voices.end(),
                       [&](const Voice& voice) { return voice.source == &source; });
}

int Mixer::voice_count() { return static_cast<int>(state().voices.size()); }

void Mixer::finish_decoding() {
    for (Voice& voice : state().voices) {
        if (voice.channel) voice.channel->finish_decoding();
    }
}
