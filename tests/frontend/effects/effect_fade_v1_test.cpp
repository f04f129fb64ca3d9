/*
 * Fades a small tree of two images and a text out and in, checking colours, step counts and what
 * becomes of the tree. The fixture builds the tree afresh for each test, and each test attaches
 * the effect with init before starting a fade.
 */
#include "frontend/effects/effect_fade_v1.h"

#include "engine/scene/game_time.h"
#include "support/sandbox.h"

namespace {

class Fade : public testing::Test {
protected:
    static constexpr Color tint{1, 0.5f, 0, 0.8f};

    Sandbox game;
    Image& image = fill(helper::GUI(), "root", whole_parent, tint);
    Object& root = image.object();
    Text& text = label(root, "text", whole_parent, "Great!");
    Image& hidden = fill(root, "hidden", whole_parent, {});
};

TEST_F(Fade, TakesThirteenStepsOfGameTimeToHideATree) {
    auto& fader = effect_fade_v1::init(root);
    Time::set_scale(0);
    game.frame();
    fader.hide_fade_out();
    game.wait(1);
    EXPECT_EQ(image.color, tint);

    Time::set_scale(1);
    game.wait_until([&] { return fader.count_beat == 5; });
    // Five steps leave 0.6 of the starting alpha, so one step takes 0.08. Twelve would leave 0.04,
    // which makes the thirteenth the one that reaches zero. The image's own 0.8 is scaled by that
    // share, not replaced.
    EXPECT_NEAR(image.color.a, 0.8 * 0.6, 1e-4);
    EXPECT_NEAR(text.color.a, 0.6, 1e-4);
    for (const Shadow* effect : text.object().get_all<Shadow>()) EXPECT_NEAR(effect->color.a, 0.6, 1e-4);
    ASSERT_TRUE(game.wait_until([&] { return !root.is_active(); }));
    EXPECT_EQ(fader.count_beat, 13);
}

TEST_F(Fade, ComesInToTheCapturedColoursAndLeavesHiddenPartsAlone) {
    hidden.object().set_active(false);
    effect_fade_v1::init(root).show_fade_in_from_new();
    EXPECT_EQ(root.scale().x, 0);
    game.wait(0.2);
    EXPECT_EQ(root.scale().x, 1);
    EXPECT_LT(text.color.a, 0.5f);
    EXPECT_EQ(hidden.color.a, 1);

    game.wait(0.6);
    EXPECT_EQ(image.color, tint);
    EXPECT_EQ(text.color, theme::paper);
    EXPECT_FALSE(hidden.object().is_active());
}

TEST_F(Fade, ATreeCanBeShownAndFadedAgainAndAgain) {
    for (int use = 0; use < 10; ++use) {
        root.set_active(true);
        game.wait(0.1);
        // On the first pass there is no effect to remove, and clear must cope with that.
        effect_fade_v1::clear(root, true);
        ASSERT_TRUE(game.is_visible("text")) << use;
        EXPECT_EQ(text.color, theme::paper);
        EXPECT_TRUE(root.find_all_below<effect_fade_v1>().empty());
        effect_fade_v1::init(root).hide_fade_out();
        ASSERT_TRUE(game.wait_until([&] { return !root.is_active(); }));
    }
}

TEST_F(Fade, CanEndByDestroyingItsObject) {
    // The reference turns null when the object is destroyed; the fixture's plain references into
    // the tree must not be used after that.
    const Ref<Object> watched = root;
    effect_fade_v1::init(root).hide_fade_out_and_destroy();
    EXPECT_TRUE(game.wait_until([&] { return !watched; }, 1));
}

}  // namespace
