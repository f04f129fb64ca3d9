/*
 * Runs short effects on one bare object and checks the scale, angle or clock they leave behind.
 * Several tests sample a value frame by frame until the effect has removed itself from the object,
 * so an effect that stays attached fails the test.
 */
#include "frontend/effects/small_effects.h"

#include "engine/scene/game_time.h"
#include "support/sandbox.h"

namespace {

class SmallEffects : public testing::Test {
protected:
    /// Each new value that `read` gives until the effect removes itself.
    template <class Effect>
    std::vector<float> values_during(const std::function<float()>& read) {
        std::vector<float> values;
        EXPECT_TRUE(game.wait_until([&] {
            // The value is recorded before the check for removal, so the last entry is the state
            // the effect left behind. Repeated values collapse into one.
            if (values.empty() || values.back() != read()) values.push_back(read());
            return !subject.get<Effect>();
        }));
        return values;
    }

    float scale() const { return subject.scale().x; }
    float angle() const { return signed_angle(subject.local_angle()); }

    Sandbox game;
    Object& subject = game.add_object();
};

TEST_F(SmallEffects, APulsePeaksOnceAndEndsAtFullSize) {
    effect_zoom_v1::pulse(subject, 1.2f, 0.1f);
    // The second pulse comes while the first is running and must be ignored: a peak near 3 would
    // not match the list below.
    effect_zoom_v1::pulse(subject, 3, 0.1f);
    // The scale moves by 0.08 a step. The third step would give 1.24 but stops at 1.201, and the
    // last would give 0.961 but is held at 1.
    const std::vector<float> expected{1, 1.08f, 1.16f, 1.201f, 1.121f, 1.041f, 1};
    const std::vector<float> scales = values_during<effect_zoom_v1>([this] { return scale(); });
    ASSERT_EQ(scales.size(), expected.size());
    for (std::size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4);
}

TEST_F(SmallEffects, APopInRunsWhileTheGameIsPaused) {
    Time::set_scale(0);
    subject.add<effect_popup_show>();
    game.frame();
    EXPECT_LT(scale(), 0.7f);
    game.wait(0.55);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(SmallEffects, HidingOverridesAPopInAndEndsWithASilentOne) {
    subject.add<effect_popup_show>();
    game.wait(0.1);
    // Sound goes on after the first pop-in has begun, so the empty list at the end speaks for the
    // hiding and the second pop-in.
    game.set_sound(true);
    subject.add<hide_seconds>().seconds_wait = 2;
    game.wait(1.9);
    EXPECT_EQ(scale(), 0);
    game.wait(0.8);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(subject.get<hide_seconds>());
    EXPECT_TRUE(game.sounds().empty());
}

TEST_F(SmallEffects, ARotationStopsJustPastItsEndInEitherDirection) {
    // Signed angles turn 335 into -25, so the reverse turn, like the forward one, ends one degree
    // beyond its goal.
    for (const auto& [begin, end, last] : {std::tuple{0.0f, 25.0f, 26.0f}, {360.0f, 335.0f, -26.0f}}) {
        auto& turn = subject.add<effect_rotate>();
        turn.angle_begin = begin;
        turn.angle_end = end;
        turn.is_reverse = end < begin;
        EXPECT_FLOAT_EQ(values_during<effect_rotate>([this] { return angle(); }).back(), last);
    }
}

TEST_F(SmallEffects, AWobbleSwingsBothWaysAndEndsUpright) {
    subject.add<effect_shake>();
    const std::vector<float> angles = values_during<effect_shake>([this] { return angle(); });
    EXPECT_FLOAT_EQ(std::ranges::max(angles), 11);
    EXPECT_FLOAT_EQ(std::ranges::min(angles), -11);
    EXPECT_EQ(angles.back(), 0);
}

TEST_F(SmallEffects, SlowMotionLastsItsTimeOnTheSlowedClock) {
    subject.add<effect_slow>().slow_percent = 0.5f;
    // The wait runs on real time, so at half speed these 1.9 seconds are 0.95 seconds of game
    // time.
    game.wait(1.9);
    EXPECT_EQ(Time::scale(), 0.5f);
    game.wait(0.2);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(SmallEffects, ACoinRestsAfterAFullTurn) {
    const auto& spin = subject.add<coin_rotator>();
    ASSERT_TRUE(game.wait_until([&] { return spin.count == 6; }, 2));
    game.wait(1.25);
    EXPECT_EQ(spin.count, 6);
    game.wait(0.1);
    EXPECT_EQ(spin.count, 7);
}

TEST_F(SmallEffects, ATileSlidesAgainstItsTarget) {
    auto& manager = subject.add<InfiniteScrollManager>();
    EXPECT_EQ(game.errors(), Texts{"InfiniteScrollManager sprite is null!"});

    Object& target = Scenes::root().add_child("target");
    Object& tile = subject.add_child("tile");
    tile.add<ScrollableTile>().Initialize({10, 0}, {}, target, manager.speedMultiplier, manager);
    for (const auto& [x, is_in_range] : {std::pair{30.0f, true}, {410.0f, false}}) {
        target.set_position({x, 5});
        game.wait(0.1);
        // The tile moves opposite to the target along x: from 10, a target at 30 puts it at -20
        // and one at 410 at -400. The target's y of 5 has no effect.
        EXPECT_EQ(tile.local_position(), (Vec2{10 - x, 0}));
        EXPECT_EQ(manager.IsInsideValidRange(tile), is_in_range);
    }
}

}  // namespace
