#pragma once

#include <map>
#include <optional>

#include "engine/audio/recording.h"
#include "engine/platform/workers.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

/// OpenAL. Only the mixer uses it.
class SoundDevice {
public:
    enum class Kind { speakers, memory };
    static constexpr int memory_rate = 44100;

    /// One sound that is playing.
    class Channel {
    public:
        Channel(SoundDevice& device, Recording& recording);
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel();

        /// Also starts it, and keeps a stream fed.
        void update(float gain, float pitch, bool loop, bool paused);
        /// Waits for the piece of a stream that is being decoded.
        void finish_decoding();

    private:
        void feed_stream(bool loop);

        unsigned source_ = 0;
        bool is_stream_ = false;
        /// Opened on the engine's workers, like each piece of it.
        std::optional<Decoder> stream_;
        /// Decoded on the workers, which have `stream_` to itself meanwhile. Not valid once the clip is
        /// over.
        Workers::Job<std::vector<std::int16_t>> next_samples_;
        std::vector<unsigned> stream_buffers_, idle_buffers_;
        float gain_ = -1, pitch_ = -1;
        bool loop_ = false, is_running_ = false, has_begun_ = false;
    };

    /// Null when there is no such device.
    static std::unique_ptr<SoundDevice> open(Kind kind);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// The next mono samples of a device in memory.
    std::vector<float> render(int samples);

    /// Opens the recording on the engine's workers, which learn its length, and decodes it there if it is not
    /// streamed, for its first play to take.
    void prepare(Recording& recording);

private:
    /// A recording decoded whole.
    struct Decoded {
        int channels = 0, rate = 0;
        std::vector<std::int16_t> samples;
    };

    SoundDevice(ALCdevice_struct* device, ALCcontext_struct* context) : device_(device), context_(context) {}

    static Decoded decode(Recording& recording);
    unsigned buffer_of(Recording& recording);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::map<const Recording*, unsigned> buffers_;
    std::map<const Recording*, Workers::Job<Decoded>> decoding_;
};
