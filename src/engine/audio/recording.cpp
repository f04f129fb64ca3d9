/*
 * Decodes sound files through libsndfile into 16-bit samples, and works out a recording's length
 * from its frame count and rate, once, for later calls to reuse.
 */
#include "engine/audio/recording.h"

#include <sndfile.h>

#include "engine/storage/data_node.h"

Decoder::Decoder(const std::string& file) : file_(nullptr, sf_close) {
    SF_INFO info{};
    file_.reset(sf_open(file.c_str(), SFM_READ, &info));
    if (!file_) throw DataError(file + ": " + sf_strerror(nullptr));
    // At least one frame also keeps the length above 0, which `Recording::seconds` takes to mean
    // not yet known.
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw DataError(file + ": must be a whole mono or stereo sound");
    }
    channels = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

std::vector<std::int16_t> Decoder::read(std::int64_t max_frames) {
    std::vector<std::int16_t> samples(max_frames * channels);
    // The call counts frames, not samples: 100 stereo frames are 200 values. At the end it gives
    // 0, so the result is empty.
    samples.resize(sf_readf_short(file_.get(), samples.data(), max_frames) * channels);
    return samples;
}

void Decoder::rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

double Recording::seconds() {
    if (seconds_ == 0) learn_length(Decoder(file));
    return seconds_;
}

void Recording::learn_length(const Decoder& decoder) {
    seconds_ = static_cast<double>(decoder.frames) / decoder.rate;
}
