#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "support/empty_stage.h"

namespace {

/// The real mixer, rendering to memory.
class Sound : public testing::Test {
protected:
    Sound() {
        auto opened = SoundDevice::open(SoundDevice::Kind::memory);
        device = opened.get();
        Mixer::set_device(std::move(opened));
    }

    struct Heard {
        float peak = 0;
        int zero_crossings = 0;
    };

    /// Frame by frame. The frames come far faster than the game's, so each waits for the piece of a stream
    /// that is being decoded, as the game's frames give the workers time to finish it.
    Heard listen(double seconds) {
        Heard heard;
        float last = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game.frame();
            Mixer::finish_decoding();
            for (const float sample : device->render(SoundDevice::memory_rate / 60)) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                heard.zero_crossings += (sample > 0) != (std::exchange(last, sample) > 0) ? 1 : 0;
            }
        }
        return heard;
    }

    EmptyStage game;
    SoundDevice* device = nullptr;
    AudioSource& source = Scenes::root().add_child("source").add<AudioSource>();
};

TEST_F(Sound, PitchAndScalesAboveOneAreHeard) {
    source.clip = AudioClip::load("engines/engine-electric");
    source.volume = 0.5f;
    source.play_one_shot();
    const Heard plain = listen(0.8);
    source.stop();
    source.play_one_shot(3);
    EXPECT_NEAR(listen(0.8).peak / plain.peak, 3, 0.1);
    source.stop();
    source.pitch = 2;
    source.play();
    EXPECT_NEAR(listen(0.4).zero_crossings, plain.zero_crossings, 0.15 * plain.zero_crossings);
}

TEST_F(Sound, AClipDecodedAheadSoundsAsOneDecodedWhenPlayed) {
    source.clip = AudioClip::load("engines/engine-muscle");
    source.prepare();
    source.play();
    const Heard ahead = listen(0.5);
    ASSERT_GT(ahead.peak, 0.01);

    // A fresh device has nothing decoded yet. The old one goes first, as closing it leaves no device current.
    Mixer::set_device(nullptr);
    auto opened = SoundDevice::open(SoundDevice::Kind::memory);
    device = opened.get();
    Mixer::set_device(std::move(opened));
    source.play();
    const Heard when_played = listen(0.5);
    EXPECT_FLOAT_EQ(ahead.peak, when_played.peak);
    EXPECT_EQ(ahead.zero_crossings, when_played.zero_crossings);
}

TEST_F(Sound, AStreamLoopsAndIsSilencedByMuteAndPause) {
    source.clip = AudioClip::load("wind");
    source.loop = true;
    source.prepare();  // Of a stream, that only learns its length.
    source.play();
    listen(source.clip.seconds() + 1);
    EXPECT_GT(listen(0.2).peak, 0.001);

    source.mute = true;
    listen(0.1);
    EXPECT_LT(listen(0.2).peak, 1e-5);
    source.mute = false;
    Audio::set_paused(true);
    listen(0.1);
    EXPECT_LT(listen(0.2).peak, 1e-5);
    Audio::set_paused(false);
    EXPECT_GT(listen(0.2).peak, 0.001);

    source.loop = false;
    source.play();
    listen(source.clip.seconds() - 0.1);
    EXPECT_TRUE(source.is_playing());
    listen(0.2);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(Sound, AStreamThatRanDryInAStallGoesOnWhereItStoppedAfterAPause) {
    source.clip = AudioClip::load("wind");
    source.loop = true;
    const auto after_a_stall = [&](double paused_seconds) {
        source.play();
        listen(0.5);
        // No frame comes while the device plays on, for longer than all that a stream holds.
        device->render(SoundDevice::memory_rate * 5);
        Audio::set_paused(true);
        listen(paused_seconds);
        Audio::set_paused(false);
        return listen(0.5);
    };
    const Heard unpaused = after_a_stall(0);
    ASSERT_GT(unpaused.peak, 0.001);
    const Heard paused = after_a_stall(0.25);
    EXPECT_FLOAT_EQ(paused.peak, unpaused.peak);
    EXPECT_EQ(paused.zero_crossings, unpaused.zero_crossings);

    // Nor is the rest of a clip that does not loop lost.
    source.loop = false;
    EXPECT_GT(after_a_stall(2).peak, 0.001);
}

}  // namespace
