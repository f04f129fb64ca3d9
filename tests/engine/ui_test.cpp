#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/physics/joint.h"
#include "engine/render/display.h"
#include "engine/render/frame_painter.h"
#include "engine/render/quad_hider.h"
#include "engine/render/render_thread.h"
#include "engine/render/screen.h"
#include "engine/render/texture_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/empty_stage.h"
#include "support/trial_scene.h"

namespace {

class Trial : public testing::Test {
protected:
    Trial() { game.frame(); }

    static int driven_wheels() {
        const auto joints = Scenes::root().find_all_below<WheelJoint>();
        return static_cast<int>(
            std::count_if(joints.begin(), joints.end(), [](auto* joint) { return joint->use_motor; }));
    }

    TestGame game{{.content = load_trial_scene}};
};

Object& make_canvas(UiLayer::Level level = UiLayer::page) {
    return EmptyStage::make("canvas", [level](Object& object) { object.add<Canvas>(level); });
}

std::array<int, 3> pixel(const Bitmap& screen, int x, int y) {
    const Bitmap one = screen.block(x, y, 1, 1);
    return {one.pixels[0], one.pixels[1], one.pixels[2]};
}

TEST_F(Trial, TwoFingersDriveOverTheHillsUntilFocusIsLost) {
    game.press("rear");
    game.press("front");
    EXPECT_TRUE(game.wait_until([] { return Scenes::find_by_name("body")->position().x > 50; }));
    EXPECT_EQ(driven_wheels(), 2);
    game.set_focus(false);
    game.frame();
    EXPECT_EQ(driven_wheels(), 0);
}

TEST_F(Trial, AKeyHoldsItsButtonOnlyWhileAFingerCouldReachIt) {
    game.tap("card 0");
    game.key("Right", true);
    game.wait(0.6);
    EXPECT_EQ(driven_wheels(), 0);
    game.tap("close");
    EXPECT_EQ(driven_wheels(), 1);
    game.press("front");
    game.key("Right", false);
    game.frame();
    EXPECT_EQ(driven_wheels(), 1) << "the finger still holds it";
    game.find("front")->set_active(false);
    EXPECT_EQ(driven_wheels(), 0);
}

TEST_F(Trial, ADragFromACardScrollsAndGlidesAndIsNoTap) {
    const Object& card = *game.find("card 1");
    const Vec2 start = card.position();
    game.drag(start, start - Vec2{300, 0}, 0.2);
    EXPECT_FALSE(game.is_visible("popup"));
    game.wait(3);
    EXPECT_LT(card.position().x, start.x - 500);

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
    const Object& corner = canvas.add_child("corner", at(anchor::top_right, {-160, 0}, {10, 10}));
    struct Case {
        int width, height;
        Vec2 screen;
    };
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
    game.drag({620, 450}, {900, 450}, 0.1);
    EXPECT_FLOAT_EQ(slider.value(), 75);
    EXPECT_FLOAT_EQ(slider.fill->bounds().max.x, 900);
}

TEST(Screen, ACaptureShowsWhatIsDrawnTheRightWayUpAndSurvivesPng) {
    EmptyStage game;
    game.resize(1000, 300);
    Object& canvas = make_canvas();
    canvas.add_child("red", at(anchor::bottom_left, {100, 100}, {200, 200})).add<Image>().color = {1, 0, 0,
                                                                                                   1};
    Object& letter = canvas.add_child("letter", at({}, {600, 600}));
    letter.add<Outline>().color = {0, 0, 1, 1};
    letter.add<Text>().set_text("H");
    letter.require<Text>().font_size = 400;

    const Bitmap screen = Bitmap::decode_png(Screen::capture().encode_png());
    ASSERT_EQ(std::pair(screen.width, screen.height), std::pair(666, 300));
    EXPECT_EQ(pixel(screen, 2, 2), (std::array{255, 0, 0}));
    EXPECT_EQ(pixel(screen, 2, 297), (std::array{0, 0, 0}));
    EXPECT_EQ(pixel(screen, 333, 150), (std::array{255, 255, 255}));
    EXPECT_EQ(pixel(screen, 333, 170), (std::array{0, 0, 255}));
}

/// A big outlined letter, drawn after so many others that it needs a second page of glyphs, or else at once.
Bitmap draw_letter(bool after_others) {
    EmptyStage game;
    game.resize(1000, 300);
    Object& letter = make_canvas().add_child("letter", at({}, {600, 600}));
    letter.add<Outline>().color = {0, 0, 1, 1};
    Text& text = letter.add<Text>();
    for (int i = 0; after_others && game.engine().texture_count() < 2; ++i) {
        if (i == 500) throw std::runtime_error("The glyphs never filled the first page");
        text.set_text(std::string(1, static_cast<char>('A' + i % 26)));
        const int alphabets = i / 26;  // Each at a larger size, so that every glyph is new.
        text.font_size = 200 + 5 * static_cast<float>(alphabets);
        Screen::capture();
    }
    text.set_text("H");
    text.font_size = 400;
    return Screen::capture();
}

TEST(Screen, AGlyphOnALaterPageLooksAsItDoesOnTheFirst) {
    EXPECT_TRUE(draw_letter(true).pixels == draw_letter(false).pixels);
}

/// Plain red, a picture over the red's right half, and if asked plain green over the picture. The green may
/// share the red's draw call only while it still ends up on top.
Bitmap draw_layers(bool with_green) {
    EmptyStage game;
    game.resize(1000, 300);
    Object& canvas = make_canvas();
    canvas.add_child("red", at({-100, 0}, {300, 200})).add<Image>().color = {1, 0, 0, 1};
    Image& picture = canvas.add_child("picture", at({50, 0}, {300, 200})).add<Image>();
    picture.sprite = Sprite::load("ui/backgrounds/sky");
    picture.fit = Image::Fit::stretch;
    if (with_green) canvas.add_child("green", at({50, 0}, {100, 100})).add<Image>().color = {0, 1, 0, 1};
    return Screen::capture();
}

TEST(Screen, WhatIsDrawnLaterStaysOnTopWhenItSharesAnEarlierDrawCall) {
    const Bitmap without = draw_layers(false), with = draw_layers(true);
    // The canvas is 720 units high on 300 pixels, from the middle of the screen.
    ASSERT_EQ(pixel(without, 250, 150), (std::array{255, 0, 0}));
    ASSERT_NE(pixel(without, 354, 150), (std::array{0, 255, 0}));
    EXPECT_EQ(pixel(with, 354, 150), (std::array{0, 255, 0}));
}

/// White over black, fading in between a quarter and three quarters of the way, and the same across.
std::array<Bitmap, 2> draw_gradients() {
    std::array<Bitmap, 2> screens;
    for (const bool across : {false, true}) {
        EmptyStage game;
        game.resize(1000, 300);
        Gradient& shade = make_canvas().add_child("shade", at({}, {1600, 720})).add<Gradient>();
        shade.stops = {{0.25f, 0}, {0.75f, 1}};
        shade.is_across = across;
        screens[across ? 1 : 0] = Screen::capture();
    }
    return screens;
}

TEST(Screen, AGradientFadesBetweenItsStopsAndKeepsTheirShadesBeyondThem) {
    const auto [upwards, across] = draw_gradients();
    // The capture is 666 by 300 pixels, from the lower left.
    const auto grey = [](const Bitmap& screen, int x, int y) { return pixel(screen, x, y)[0]; };
    EXPECT_EQ(grey(upwards, 333, 30), 0);
    EXPECT_NEAR(grey(upwards, 333, 150), 128, 4);
    EXPECT_EQ(grey(upwards, 333, 270), 255);
    EXPECT_EQ(grey(upwards, 30, 270), 255);
    EXPECT_EQ(grey(across, 66, 150), 0);
    EXPECT_NEAR(grey(across, 333, 150), 128, 4);
    EXPECT_EQ(grey(across, 600, 150), 255);
    EXPECT_EQ(grey(across, 600, 10), 255);
}

Quad upright(Bounds box, Bounds uv, std::array<std::uint8_t, 4> low, std::array<std::uint8_t, 4> high) {
    const auto corner = [&](float x, float y) {
        const auto& rgba = y == box.min.y ? low : high;
        return RenderThread::Vertex{
            {x, y},  rgba[0], rgba[1],
            rgba[2], rgba[3], {x == box.min.x ? uv.min.x : uv.max.x, y == box.min.y ? uv.min.y : uv.max.y}};
    };
    return {corner(box.min.x, box.min.y), corner(box.max.x, box.min.y), corner(box.max.x, box.max.y),
            corner(box.min.x, box.max.y)};
}

TEST(Painter, CutsAQuadAroundAHoleIntoPiecesThatShadeAsItDid) {
    const Bounds box{{0, 0}, {100, 200}};
    const Quad fading = upright(box, {{0, 0}, {1, 1}}, {255, 0, 0, 0}, {255, 0, 0, 200});
    struct Case {
        Bounds hole;
        int pieces;
        float area;  ///< What the pieces cover together.
    };
    for (const auto& [hole, pieces, area] : std::vector<Case>{
             {{{20, 50}, {60, 150}}, 4, 20000 - 4000},  // inside
             {{{-10, 150}, {110, 250}}, 1, 15000},      // over one end
             {{{50, -10}, {150, 210}}, 1, 10000},       // over one side
             {{{-10, -10}, {110, 210}}, 0, 0},          // over it all
             {{{200, 0}, {300, 100}}, 1, 20000},        // beside it
         }) {
        std::array<Quad, 4> cut{};
        ASSERT_EQ(cut_out(fading, hole, cut), pieces) << hole.min.x << " " << hole.min.y;
        float covered = 0;
        for (int i = 0; i < pieces; ++i) {
            const Vec2 size = cut[i][2].position - cut[i][0].position;
            covered += size.x * size.y;
            for (const RenderThread::Vertex& corner : cut[i]) {
                const Vec2 at = corner.position;
                EXPECT_FALSE(at.x > hole.min.x && at.x < hole.max.x && at.y > hole.min.y &&
                             at.y < hole.max.y);
                // The texture runs with the place, and the shade fades with the height.
                EXPECT_NEAR(corner.uv.x, at.x / 100, 1e-5f);
                EXPECT_NEAR(corner.uv.y, at.y / 200, 1e-5f);
                EXPECT_NEAR(corner.a, at.y, 0.5f);
                EXPECT_EQ(corner.r, 255);
            }
        }
        EXPECT_FLOAT_EQ(covered, area);
    }
    // A quad that is turned, or shaded unevenly, is kept whole.
    Quad turned = fading;
    turned[2].position.x += 10;
    Quad uneven = fading;
    uneven[2].a = 0;
    for (const Quad& quad : {turned, uneven}) {
        std::array<Quad, 4> cut{};
        EXPECT_EQ(cut_out(quad, {{20, 50}, {60, 150}}, cut), 1);
        EXPECT_EQ(cut[0][2].position, quad[2].position);
    }
}

/// A picture under a large panel, which it shows through only where `see_through` makes the panel's
/// colour a shade less than opaque.
Bitmap draw_under_panel(bool see_through) {
    EmptyStage game;
    game.resize(1280, 720);
    Object& canvas = make_canvas();
    Image& sky = canvas.add_child("sky", at({}, {1600, 720})).add<Image>();
    sky.sprite = Sprite::load("ui/backgrounds/sky");
    sky.fit = Image::Fit::stretch;
    canvas.add_child("red", at({-300, 0}, {400, 400})).add<Image>().color = {1, 0, 0, 1};
    Image& panel = canvas.add_child("panel", at({}, {900, 500})).add<Image>();
    panel.sprite = Sprite::load("ui/frames/panel");
    panel.fit = Image::Fit::sliced;
    panel.color.a = see_through ? 0.999f : 1;
    Screen::capture();  // Reads the panel, and with it the shape of its middle.
    return Screen::capture();
}

TEST(Screen, WhatAPanelHidesIsLeftOutAndTheRestLooksTheSame) {
    const Bitmap hiding = draw_under_panel(false), seen_through = draw_under_panel(true);
    // Else nothing would be hidden at all.
    ASSERT_TRUE(Sprite::load("ui/frames/panel").silhouette().is_solid_in_middle());
    ASSERT_EQ(hiding.pixels.size(), seen_through.pixels.size());
    int most_apart = 0;
    for (std::size_t i = 0; i < hiding.pixels.size(); ++i)
        most_apart = std::max(most_apart, std::abs(hiding.pixels[i] - seen_through.pixels[i]));
    EXPECT_LE(most_apart, 1);
}

/// A large picture at `drawn` units across, once it was read ahead for `warmed` units if that is given.
Bitmap draw_rays(float drawn, std::optional<float> warmed) {
    EmptyStage game;
    game.resize(1280, 720);
    Screen::capture();  // There is nothing to read ahead for without a display.
    const Sprite rays = Sprite::load("ui/pictures/rays");
    if (warmed) Image::warm(rays, {*warmed, *warmed});
    make_canvas().add_child("rays", at({}, {drawn, drawn})).add<Image>().sprite = rays;
    return Screen::capture();
}

TEST(Screen, APictureReadAheadLooksAsItDoesWhenReadOnItsFirstDrawing) {
    // The same size, and one that takes another of the rendered scales.
    for (const float warmed : {780.0f, 300.0f}) {
        EXPECT_TRUE(draw_rays(780, warmed).pixels == draw_rays(780, std::nullopt).pixels) << warmed;
    }
}

TEST(Screen, APictureReadAheadHasItsTextureBeforeItIsDrawn) {
    EmptyStage game;
    game.resize(1280, 720);
    Screen::capture();
    const int before = game.engine().texture_count();
    // Two of its scales, each large enough to take a frame of its own.
    const Sprite rays = Sprite::load("ui/pictures/rays");
    Image::warm(rays, {780, 780});
    Image::warm(rays, {1300, 1300});
    // Both are likely read by then, and still they come one at a time.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int frame = 0; game.engine().texture_count() < before + 2; ++frame) {
        if (frame == 500) FAIL() << "The pictures read ahead never got their textures";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int made = game.engine().texture_count();
        Screen::capture();
        EXPECT_LE(game.engine().texture_count(), made + 1);
    }
    make_canvas().add_child("rays", at({}, {780, 780})).add<Image>().sprite = rays;
    Screen::capture();
    EXPECT_EQ(game.engine().texture_count(), before + 2);
}

TEST(Screen, ARehearsalDrawsNothingAndReadsAheadTheLargestPicturesItAsksFor) {
    EmptyStage game;
    game.resize(1280, 720);
    const Bitmap empty = Screen::capture();
    const int before = game.engine().texture_count();
    const Sprite rays = Sprite::load("ui/pictures/rays");
    // 1024 and 768 pixels square come to more than a frame may read at once, so the smaller is left.
    Display::current()->painter().rehearse([&](Painter& painter) {
        for (const float scale : {1.5f, 0.5f, 2.0f}) {
            painter.rectangle(painter.region(rays, scale), {}, {{0, 0}, {500, 500}}, {});
        }
        painter.hide_below({}, {{0, 0}, {1280, 720}});
        painter.glyph('A', 40, 0);
    });
    for (int frame = 0; game.engine().texture_count() < before + 2; ++frame) {
        if (frame == 500) FAIL() << "The rehearsed pictures were never read ahead";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(Screen::capture().pixels == empty.pixels);
    }
    for (int frame = 0; frame < 30; ++frame) Screen::capture();
    EXPECT_EQ(game.engine().texture_count(), before + 2);
    EXPECT_TRUE(Screen::capture().pixels == empty.pixels);
}

/// A rectangle in pixels from the upper left, over the whole of its texture.
std::array<RenderThread::Vertex, 4> square(Vec2 min, Vec2 max, std::array<std::uint8_t, 4> rgba) {
    const auto corner = [&](Vec2 at, Vec2 uv) {
        return RenderThread::Vertex{at, rgba[0], rgba[1], rgba[2], rgba[3], uv};
    };
    return {corner(min, {0, 0}), corner({max.x, min.y}, {1, 0}), corner(max, {1, 1}),
            corner({min.x, max.y}, {0, 1})};
}

TEST(RenderThread, DrawsInTheOrderAskedAndReportsWhatFailedAtTheNextHandOver) {
    Display::current().reset();  // There is one window at a time.
    RenderThread thread(RenderThread::Mode::offscreen, 40, 20);
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    const auto draw_frame = [&](TextureId left, TextureId right) {
        thread.clear(0, 0, 40, 20);
        thread.draw_quads(0, false, square({0, 0}, {40, 20}, {0, 0, 255, 255}));
        thread.draw_quads(left, false, square({0, 0}, {20, 20}, white));
        thread.draw_quads(right, false, square({20, 0}, {40, 20}, white));
        return thread.read_pixels();
    };

    const TextureId red = thread.make_texture(1, 1), green = thread.make_texture(1, 1);
    thread.fill_texture(red, 0, 0, Bitmap{1, 1, {255, 0, 0, 255}});
    thread.fill_texture(green, 0, 0, Bitmap{1, 1, {0, 255, 0, 255}});
    // Let go of in the frame that last draws it.
    thread.free_texture(green);
    const Bitmap first = draw_frame(red, green);
    ASSERT_EQ(std::pair(first.width, first.height), std::pair(40, 20));
    EXPECT_EQ(pixel(first, 5, 10), (std::array{255, 0, 0}));
    EXPECT_EQ(pixel(first, 30, 10), (std::array{0, 255, 0}));
    // A texture that is gone draws nothing.
    EXPECT_EQ(pixel(draw_frame(red, green), 30, 10), (std::array{0, 0, 255}));

    thread.make_texture(0, 1);
    thread.present();
    EXPECT_THAT([&] { thread.present(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot make a texture")));
    EXPECT_EQ(pixel(draw_frame(red, 0), 5, 10), (std::array{255, 0, 0}));

    // Let go of between frames, without waiting for the next.
    thread.free_texture(red);
    EXPECT_EQ(pixel(draw_frame(red, 0), 5, 10), (std::array{0, 0, 255}));

    // Pictures that go ahead of their frame, while what the frame draws already stays until it is drawn.
    const TextureId old = thread.make_texture(1, 1);
    thread.fill_texture(old, 0, 0, Bitmap{1, 1, {255, 255, 0, 255}});
    thread.present();
    thread.clear(0, 0, 40, 20);
    thread.draw_quads(old, false, square({0, 0}, {20, 20}, white));
    thread.free_texture(old);
    const TextureId ahead = thread.make_texture(1, 1);
    thread.fill_texture(ahead, 0, 0, Bitmap{1, 1, {255, 0, 255, 255}});
    thread.upload();
    thread.draw_quads(ahead, false, square({20, 0}, {40, 20}, white));
    const Bitmap both = thread.read_pixels();
    EXPECT_EQ(pixel(both, 5, 10), (std::array{255, 255, 0}));
    EXPECT_EQ(pixel(both, 30, 10), (std::array{255, 0, 255}));
    thread.make_texture(0, 1);
    thread.upload();
    EXPECT_THROW(thread.present(), std::runtime_error);
}

TEST(TextureStore, ReadsMorePicturesThanItHoldsAtOnceAndPassesOnWhatFailed) {
    Display::current().reset();
    RenderThread thread(RenderThread::Mode::offscreen, 60, 10);
    TextureStore store(thread);
    // Large enough to have a texture each, and more than the store reads before it uploads.
    constexpr int side = 700, count = 6;
    std::vector<Region> regions;
    for (int i = 0; i < count; ++i) {
        const auto shade = static_cast<std::uint8_t>(40 * i);
        regions.push_back(store.reserve(TextureStore::Use::picture, {side, side, true}, [shade] {
            Bitmap bitmap{side, side, {}};
            for (int j = 0; j < side * side; ++j)
                bitmap.pixels.insert(bitmap.pixels.end(), {shade, 0, 0, 255});
            return bitmap;
        }));
    }
    store.fill();
    thread.clear(0, 0, 60, 10);
    for (int i = 0; i < count; ++i) {
        const auto x = static_cast<float>(10 * i);
        thread.draw_quads(regions[i].texture, false, square({x, 0}, {x + 10, 10}, {255, 255, 255, 255}));
    }
    const Bitmap screen = thread.read_pixels();
    for (int i = 0; i < count; ++i) EXPECT_EQ(pixel(screen, 10 * i + 5, 5), (std::array{40 * i, 0, 0})) << i;

    for (int i = 0; i < count; ++i) {
        store.reserve(TextureStore::Use::picture, {side, side, true}, [i] {
            if (i == 2) throw std::runtime_error("Unreadable");
            return Bitmap{side, side, std::vector<std::uint8_t>(4 * side * side)};
        });
    }
    EXPECT_THAT([&] { store.fill(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Unreadable")));
}

}  // namespace
