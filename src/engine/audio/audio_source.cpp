/*
 * Turns sound names into clips and hands a source's playback calls to the mixer, which keeps the
 * voices. Clips for the same path point to one shared `Recording`, so they compare equal and share
 * its known length.
 */
#include "engine/audio/audio_source.h"

#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/storage/data_node.h"
#include "engine/storage/files.h"

namespace {

std::string asset_of(std::string_view path) { return "sound/" + std::string(path) + ".ogg"; }

std::string file_of(std::string_view path) { return Files::asset_path(asset_of(path)); }

}  // namespace

AudioClip AudioClip::find(std::string_view path) {
    // Nothing is erased here, and a map's entries stay where they are as it grows, so the pointers
    // that clips hold remain good.
    static std::map<std::string, Recording> recordings;
    const std::string file = file_of(path);
    // A miss is not stored, so a missing file is looked for again at the next call.
    if (!recordings.contains(file) && !Files::exists(file)) return {};
    Recording& recording = recordings[file];
    recording.file = file;
    return AudioClip(&recording);
}

AudioClip AudioClip::load(std::string_view path) {
    const AudioClip clip = find(path);
    if (!clip) throw DataError(Files::asset_origin(asset_of(path)) + ": is missing");
    return clip;
}

std::string AudioClip::name() const {
    return recording_ ? std::filesystem::path(recording_->file).stem() : "";
}

double AudioClip::seconds() const { return recording_ ? recording_->seconds() : 0; }

void AudioSource::play() { Mixer::play(*this, std::nullopt); }
void AudioSource::prepare() const { Mixer::prepare(*this); }
void AudioSource::play_one_shot(float volume_scale) { Mixer::play(*this, volume_scale); }
void AudioSource::stop() { Mixer::stop(*this); }
bool AudioSource::is_playing() const { return Mixer::is_playing(*this); }

void AudioSource::on_enable() {
    if (plays_on_enable) play();
}
