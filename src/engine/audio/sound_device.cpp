#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr double longest_unstreamed_seconds = 2.5;
constexpr int stream_buffer_count = 3;  ///< Of a second each.
constexpr float max_gain = 4;

/// The sound systems that OpenAL tries each print their own complaints when there is no device.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

void fill(ALuint buffer, int channels, int rate, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), rate);
}

ALint source_value(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open(Kind kind) {
    const MutedStandardError muted;
    ALCdevice* device = kind == Kind::memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // No effects are used, and each voice's sends to them would take memory.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT,    ALC_FALSE, ALC_STEREO_SOURCES,      8,
                                   ALC_MONO_SOURCES, 56,        ALC_MAX_AUXILIARY_SENDS, 0};
    if (kind == Kind::memory) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, memory_rate});
    } else {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
    for (const auto& [recording, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::vector<float> SoundDevice::render(int samples) {
    std::vector<float> output(samples);
    alcRenderSamplesSOFT(device_, output.data(), samples);
    return output;
}

void SoundDevice::prepare(Recording& recording) {
    if (buffers_.contains(&recording) || decoding_.contains(&recording)) return;
    decoding_[&recording] = workers().run([&recording] { return decode(recording); });
}

/// Nothing for a recording that is streamed.
SoundDevice::Decoded SoundDevice::decode(Recording& recording) {
    Decoder decoder(recording.file);
    recording.learn_length(decoder);
    if (recording.seconds() > longest_unstreamed_seconds) return {};
    return {decoder.channels, decoder.rate, decoder.read(decoder.frames)};
}

unsigned SoundDevice::buffer_of(Recording& recording) {
    if (const auto known = buffers_.find(&recording); known != buffers_.end()) return known->second;
    Workers::Job<Decoded> begun;
    if (auto node = decoding_.extract(&recording)) begun = std::move(node.mapped());
    // A file that cannot be read throws here, as it would have without preparing.
    const Decoded decoded = begun.valid() ? begun.get() : decode(recording);
    ALuint& buffer = buffers_[&recording];
    alGenBuffers(1, &buffer);
    fill(buffer, decoded.channels, decoded.rate, decoded.samples);
    return buffer;
}

SoundDevice::Channel::Channel(SoundDevice& device, Recording& recording) {
    alGenSources(1, &source_);
    alSourcef(source_, AL_MAX_GAIN, max_gain);
    if (recording.seconds() <= longest_unstreamed_seconds) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(device.buffer_of(recording)));
        return;
    }
    // The first piece is short, so that the sound begins soon.
    is_stream_ = true;
    next_samples_ = workers().run([this, file = recording.file] {
        Decoder& decoder = stream_.emplace(file);
        return decoder.read(decoder.rate / 4);
    });
    stream_buffers_.resize(stream_buffer_count);
    alGenBuffers(stream_buffer_count, stream_buffers_.data());
    idle_buffers_ = stream_buffers_;
}

SoundDevice::Channel::~Channel() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(stream_buffers_.size()), stream_buffers_.data());
}

void SoundDevice::Channel::update(float gain, float pitch, bool loop, bool paused) {
    if (std::exchange(gain_, gain) != gain) alSourcef(source_, AL_GAIN, gain);
    if (std::exchange(pitch_, pitch) != pitch) alSourcef(source_, AL_PITCH, pitch);
    if (!is_stream_ && std::exchange(loop_, loop) != loop) alSourcei(source_, AL_LOOPING, loop);
    if (is_stream_) feed_stream(loop);
    if (std::exchange(is_running_, !paused) == paused)
        paused ? alSourcePause(source_) : alSourcePlay(source_);
}

void SoundDevice::Channel::finish_decoding() {
    if (next_samples_.valid()) next_samples_.wait();
}

void SoundDevice::Channel::feed_stream(bool loop) {
    const auto take_back_played = [this] {
        for (ALint played = source_value(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source_, 1, &idle_buffers_.emplace_back());
        }
    };
    take_back_played();
    // A stream that ran dry in a stall has stopped, and must be started again once it is fed. A stopped
    // source counts all that it holds as played, so it is rewound, for the pieces that it is fed while it
    // waits, paused, to be started to wait with it rather than be taken back unheard in the next frame. The
    // state is asked after taking back what was played, since a device that mixes on a thread of its own
    // may stop the source in between.
    if (source_value(source_, AL_SOURCE_STATE) == AL_STOPPED) {
        take_back_played();
        alSourceRewind(source_);
        is_running_ = false;
    }
    // Waiting for the decoder is better only than running dry. One that has not begun can as well begin in
    // the next frame.
    const bool is_dry = has_begun_ && idle_buffers_.size() == stream_buffers_.size();
    if (idle_buffers_.empty() || !next_samples_.valid()) return;
    if (!is_dry && !next_samples_.is_ready()) return;

    const std::vector<std::int16_t> samples = next_samples_.get();
    if (samples.empty()) return;
    fill(idle_buffers_.back(), stream_->channels, stream_->rate, samples);
    alSourceQueueBuffers(source_, 1, &idle_buffers_.back());
    idle_buffers_.pop_back();
    has_begun_ = true;
    next_samples_ = workers().run([&decoder = *stream_, loop] {
        std::vector<std::int16_t> next = decoder.read(decoder.rate);
        if (!next.empty() || !loop) return next;
        decoder.rewind();
        return decoder.read(decoder.rate);
    });
}
