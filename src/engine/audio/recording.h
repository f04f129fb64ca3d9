#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

/// Reads a sound file piece by piece. Throws a `DataError` when the file is no mono or stereo sound.
class Decoder {
public:
    explicit Decoder(const std::string& file);

    /// Up to that many frames, interleaved; fewer at the end.
    std::vector<std::int16_t> read(std::int64_t max_frames);
    void rewind();

    int channels = 0, rate = 0;
    std::int64_t frames = 0;

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
};

/// What an `AudioClip` names.
struct Recording {
    std::string file;

    /// The file is opened when this is first asked, unless a decoder has told it by then.
    double seconds();
    /// From any thread.
    void learn_length(const Decoder& decoder);

private:
    std::atomic<double> seconds_ = 0;
};
