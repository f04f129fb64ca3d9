/*
 * Plays the UI through simulated fingers, keys and window sizes and checks what a player would
 * see. The Trial tests load a whole scene and read the outcome from wheel joints or card
 * positions, while the others put a bare canvas on an EmptyStage and check hits, extents or
 * captured pixels. The game object comes first in each test, because canvases and scene lookups
 * are reached through free functions that are not handed the game.
 */
#include <gtest/gtest.h>

#include "engine/physics/joint.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/canvas.h"
#include "support/trial_scene.h"

namespace {

class Trial : public testing::Test {
protected:
    Trial() { game.frame(); }

    // Counts running motors over the whole scene, so the result tells how many pedals are held,
    // not which: one gives 1, both give 2.
    static int driven_wheels() {
        const auto joints = Scenes::root().find_all_below<WheelJoint>();
        return static_cast<int>(
            std::count_if(joints.begin(), joints.end(), [](auto* joint) { return joint->use_motor; }));
    }

    TestGame game{{.content = load_trial_scene}};
};

TEST_F(Trial, TwoFingersDriveOverTheHillsUntilFocusIsLost) {
    game.press("rear");
    game.press("front");
    EXPECT_TRUE(game.wait_until([] { return Scenes::find_by_name("body")->position().x > 50; }));
    EXPECT_EQ(driven_wheels(), 2);
    // Neither finger is lifted, so the drop to 0 has to come from the loss of focus.
    game.set_focus(false);
    game.frame();
    EXPECT_EQ(driven_wheels(), 0);
}

TEST_F(Trial, AKeyHoldsItsButtonOnlyWhileAFingerCouldReachIt) {
    game.tap("card 0");
    // The key stays down while the popup opened by the card is up. Closing the popup must bring
    // the motor on without a second key press.
    game.key("Right", true);
    game.wait(0.6);
    EXPECT_EQ(driven_wheels(), 0);
    game.tap("close");
    EXPECT_EQ(driven_wheels(), 1);
    game.press("front");
    game.key("Right", false);
    game.frame();
    EXPECT_EQ(driven_wheels(), 1) << "the finger still holds it";
    // No frame runs between hiding the button and counting, so hiding it has to release the hold
    // at once.
    game.find("front")->set_active(false);
    EXPECT_EQ(driven_wheels(), 0);
}

TEST_F(Trial, ADragFromACardScrollsAndGlidesAndIsNoTap) {
    const Object& card = *game.find("card 1");
    const Vec2 start = card.position();
    game.drag(start, start - Vec2{300, 0}, 0.2);
    EXPECT_FALSE(game.is_visible("popup"));
    game.wait(3);
    // The finger covers 300, so getting past 500 takes at least 200 more of gliding after it
    // lifts.
    EXPECT_LT(card.position().x, start.x - 500);

    // The start position was copied before the first drag, so it still marks the resting place
    // that this pull of 1400 the other way must settle on exactly.
    game.drag({100, start.y}, {1500, start.y}, 0.2);
    game.wait(3);
    EXPECT_EQ(card.position(), start) << "it springs back to the end of its range";
}

TEST(Ui, ThePopupShownLastTakesTheTapsWhicheverCanvasHoldsIt) {
    EmptyStage game;
    const auto add_popup = [](Object& canvas, const char* name) -> Object& {
        Object& popup = canvas.add_child(name, whole_parent);
        popup.add<UiLayer>(UiLayer::popup);
        popup.add<Button>();
        return popup;
    };
    Object& low = add_popup(make_canvas(), "low");
    add_popup(make_canvas(UiLayer::hud), "high");
    EXPECT_FALSE(game.can_tap("low"));
    // Until now the popup added later wins. Moving this one to the front outranks it even across
    // canvases, and a scale of 0 takes it out of the contest again.
    low.move_to_front();
    EXPECT_TRUE(game.can_tap("low"));
    low.set_scale(0);
    EXPECT_TRUE(game.can_tap("high"));
}

TEST(Ui, AButtonTakesTapsBeforeTheBlockerBesideItAndLeavesThemToItWhenOff) {
    EmptyStage game;
    Object& both = make_canvas().add_child("both", whole_parent);
    const auto& blocker = both.add<Blocker>();
    auto& button = both.add<Button>();
    EXPECT_EQ(hit_test(both.position()), &button);
    button.set_enabled(false);
    EXPECT_EQ(hit_test(both.position()), &blocker);
}

TEST(Ui, TheCanvasKeepsItsWidthAndIsLetterboxedBeyondItsShapes) {
    EmptyStage game;
    Object& canvas = make_canvas();
    // The canvas is 1600 wide, so 160 in from the right edge is 1440, or 0.9 of the width, at full
    // height.
    const Object& corner = canvas.add_child("corner", at(anchor::top_right, {-160, 0}, {10, 10}));
    struct Case {
        int width, height;
        Vec2 screen;
    };
    // The first two windows are exactly 4:3 and 20:9 and are filled. 3000x900 is wider than 20:9,
    // so 900 * 20 / 9 = 2000 of its width is used; 800x1200 is narrower than 4:3, which leaves 800
    // * 3 / 4 = 600 of its height.
    for (const auto [width, height, screen] : {Case{1024, 768, {1024, 768}},
                                               {2400, 1080, {2400, 1080}},
                                               {3000, 900, {2000, 900}},
                                               {800, 1200, {800, 600}}}) {
        game.resize(width, height);
        EXPECT_FLOAT_EQ(canvas.size().x, 1600);
        EXPECT_NEAR((corner.position() - screen * Vec2{0.9f, 1}).length(), 0, 0.01) << width << "x" << height;
    }
}

TEST(Ui, TextWrapsAndShrinksIntoItsRectangle) {
    EmptyStage game;
    auto& text = make_canvas().add_child("text", at({}, {300, 100})).add<Text>();
    struct Case {
        const char* words;
        bool wraps, shrinks;
    };
    // The last words contain no spaces, so wrapping has to break between characters to fit without
    // a smaller font.
    for (const auto [words, wraps, shrinks] : {Case{"Short", false, false},
                                               {"This is too long for a single line", false, true},
                                               {"This is too long for a single line", true, false},
                                               {"空白のない長い行でも折り返します", true, false}}) {
        text.set_text(words);
        text.wraps = wraps;
        EXPECT_LE(text.extent().x, 300) << words;
        EXPECT_EQ(text.fitted_font_size() < text.font_size, shrinks) << words;
    }
}

TEST(Ui, ASliderFollowsADrag) {
    EmptyStage game;
    Object& track = make_canvas().add_child("track", at({}, {400, 40}));
    auto& slider = track.add<Slider>();
    slider.max_value = 100;
    slider.fill = track.add_child("fill");
    // The track is 400 wide around x = 800 and so starts at 600. Letting go at 900 gives (900 -
    // 600) / 400 = 0.75 of the maximum.
    game.drag({620, 450}, {900, 450}, 0.1);
    EXPECT_FLOAT_EQ(slider.value(), 75);
    EXPECT_FLOAT_EQ(slider.fill->bounds().max.x, 900);
}

/// White over black, fading in between a quarter and three quarters of the way, and the same across.
std::array<Bitmap, 2> draw_gradients() {
    std::array<Bitmap, 2> screens;
    for (const bool across : {false, true}) {
        EmptyStage game;
        game.resize(1000, 300);
        // At 1000x300 the picture is limited to 20:9, which makes the canvas 1600 by 720, so this
        // rectangle covers it completely.
        Gradient& shade = make_canvas().add_child("shade", at({}, {1600, 720})).add<Gradient>();
        shade.stops = {{0.25f, 0}, {0.75f, 1}};
        shade.is_across = across;
        screens[across ? 1 : 0] = Screen::capture();
    }
    return screens;
}

TEST(Gradient, FadesBetweenItsStopsAndKeepsTheirShadesBeyondThem) {
    const auto [upwards, across] = draw_gradients();
    // The capture is 666 by 300 pixels, from the lower left.
    const auto grey = [](const Bitmap& screen, int x, int y) { return pixel(screen, x, y)[0]; };
    // Row 30 is a tenth of the way up, before the first stop; 150 is halfway between the stops;
    // 270 is past the last one.
    EXPECT_EQ(grey(upwards, 333, 30), 0);
    EXPECT_NEAR(grey(upwards, 333, 150), 128, 4);
    EXPECT_EQ(grey(upwards, 333, 270), 255);
    EXPECT_EQ(grey(upwards, 30, 270), 255);
    EXPECT_EQ(grey(across, 66, 150), 0);
    EXPECT_NEAR(grey(across, 333, 150), 128, 4);
    EXPECT_EQ(grey(across, 600, 150), 255);
    EXPECT_EQ(grey(across, 600, 10), 255);
}

}  // namespace
