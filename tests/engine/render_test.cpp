#include <gmock/gmock.h>

#include <chrono>

#include "engine/engine_state.h"
#include "engine/render/display.h"
#include "engine/render/frame_painter.h"
#include "engine/render/quad_hider.h"
#include "engine/render/render_thread.h"
#include "engine/render/screen.h"
#include "engine/render/texture_store.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/canvas.h"

namespace {

/// Far longer than any reading takes, so that only a fault runs into it.
constexpr std::chrono::seconds reading_bound{10};

bool wait_until_read_ahead() {
    return Display::current()->painter().read_ahead().wait_until_read(reading_bound);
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

TEST(GlyphCache, AGlyphOnALaterPageLooksAsItDoesOnTheFirst) {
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

TEST(QuadBatcher, WhatIsDrawnLaterStaysOnTopWhenItSharesAnEarlierDrawCall) {
    const Bitmap without = draw_layers(false), with = draw_layers(true);
    // The canvas is 720 units high on 300 pixels, from the middle of the screen.
    ASSERT_EQ(pixel(without, 250, 150), (std::array{255, 0, 0}));
    ASSERT_NE(pixel(without, 354, 150), (std::array{0, 255, 0}));
    EXPECT_EQ(pixel(with, 354, 150), (std::array{0, 255, 0}));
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

/// 100 by 200 pixels, over the whole of its texture, red that fades in upwards.
Quad fading() { return upright({{0, 0}, {100, 200}}, {{0, 0}, {1, 1}}, {255, 0, 0, 0}, {255, 0, 0, 200}); }

TEST(QuadHider, CutsAQuadAroundAHoleIntoPiecesThatShadeAsItDid) {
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
        ASSERT_EQ(cut_out(fading(), hole, cut), pieces) << hole.min.x << " " << hole.min.y;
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
}

TEST(QuadHider, KeepsAQuadWholeThatIsTurnedOrShadedUnevenly) {
    Quad turned = fading();
    turned[2].position.x += 10;
    Quad uneven = fading();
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

TEST(QuadHider, WhatAPanelHidesIsLeftOutAndTheRestLooksTheSame) {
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

TEST(ReadAhead, APictureLooksAsItDoesWhenReadOnItsFirstDrawing) {
    // The same size, and one that takes another of the rendered scales.
    for (const float warmed : {780.0f, 300.0f}) {
        EXPECT_TRUE(draw_rays(780, warmed).pixels == draw_rays(780, std::nullopt).pixels) << warmed;
    }
}

/// A screen on which two scales of a large picture have been read ahead, each large enough to take a frame
/// of its own to become a texture.
class TwoPicturesReadAhead : public testing::Test {
protected:
    TwoPicturesReadAhead() {
        game.resize(1280, 720);
        Screen::capture();
        before = game.engine().texture_count();
        Image::warm(rays, {780, 780});
        Image::warm(rays, {1300, 1300});
    }

    EmptyStage game;
    const Sprite rays = Sprite::load("ui/pictures/rays");
    int before = 0;
};

TEST_F(TwoPicturesReadAhead, GetTheirTexturesOneAFrame) {
    ASSERT_TRUE(wait_until_read_ahead());
    Screen::capture();
    EXPECT_EQ(game.engine().texture_count(), before + 1);
    Screen::capture();
    EXPECT_EQ(game.engine().texture_count(), before + 2);
}

TEST_F(TwoPicturesReadAhead, HaveTheirTexturesBeforeTheyAreDrawn) {
    ASSERT_TRUE(wait_until_read_ahead());
    for (int frame = 0; game.engine().texture_count() < before + 2; ++frame) {
        ASSERT_LT(frame, 10) << "The pictures read ahead never got their textures";
        Screen::capture();
    }
    make_canvas().add_child("rays", at({}, {780, 780})).add<Image>().sprite = rays;
    Screen::capture();
    EXPECT_EQ(game.engine().texture_count(), before + 2);
}

/// An empty screen, on which a drawing of a panel over all, a large picture at three scales and a letter has
/// been rehearsed. The largest, 768 pixels square, is more than the workers hold at once, so it is left, and
/// the two smaller ones are read ahead.
class Rehearsed : public testing::Test {
protected:
    Rehearsed() {
        game.resize(1280, 720);
        empty = Screen::capture();
        before = game.engine().texture_count();
        const Sprite rays = Sprite::load("ui/pictures/rays");
        Display::current()->painter().rehearse([&](Painter& painter) {
            // The panel first, so that it hides none of what would show if the rehearsal drew.
            painter.hide_below({}, {{0, 0}, {1280, 720}});
            for (const float scale : {1.5f, 0.5f, 0.8f}) {
                painter.rectangle(painter.region(rays, scale), {}, {{0, 0}, {500, 500}}, {});
            }
            const Painter::Glyph& letter = painter.glyph('A', 40, 0);
            painter.rectangle(letter.region, {.origin = {800, 300}}, letter.box, {});
        });
    }

    EmptyStage game;
    Bitmap empty;
    int before = 0;
};

TEST_F(Rehearsed, NothingIsDrawn) {
    ASSERT_TRUE(wait_until_read_ahead());
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Screen::capture().pixels == empty.pixels) << frame;
}

TEST_F(Rehearsed, TheLargestPicturesThatItAskedForAreReadAhead) {
    ASSERT_TRUE(wait_until_read_ahead());
    for (int frame = 0; game.engine().texture_count() < before + 2; ++frame) {
        ASSERT_LT(frame, 10) << "The rehearsed pictures were never read ahead";
        Screen::capture();
    }
    for (int frame = 0; frame < 30; ++frame) Screen::capture();
    EXPECT_EQ(game.engine().texture_count(), before + 2);
}

/// A rectangle in pixels from the upper left, over the whole of its texture.
std::array<RenderThread::Vertex, 4> square(Vec2 min, Vec2 max, std::array<std::uint8_t, 4> rgba) {
    const auto corner = [&](Vec2 at, Vec2 uv) {
        return RenderThread::Vertex{at, rgba[0], rgba[1], rgba[2], rgba[3], uv};
    };
    return {corner(min, {0, 0}), corner({max.x, min.y}, {1, 0}), corner(max, {1, 1}),
            corner({min.x, max.y}, {0, 1})};
}

constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};

/// A render thread of its own, 40 by 20 pixels, with a red and a green texture of a pixel each.
class RenderThreadTest : public testing::Test {
protected:
    RenderThreadTest() {
        thread.fill_texture(red, 0, 0, Bitmap{1, 1, {255, 0, 0, 255}});
        thread.fill_texture(green, 0, 0, Bitmap{1, 1, {0, 255, 0, 255}});
    }

    /// Blue, with `left` over the left half and `right` over the right.
    Bitmap draw_frame(TextureId left, TextureId right) {
        thread.clear(0, 0, 40, 20);
        thread.draw_quads(0, false, square({0, 0}, {40, 20}, {0, 0, 255, 255}));
        thread.draw_quads(left, false, square({0, 0}, {20, 20}, white));
        thread.draw_quads(right, false, square({20, 0}, {40, 20}, white));
        return thread.read_pixels();
    }

    RenderThread thread{RenderThread::Mode::offscreen, 40, 20};
    const TextureId red = thread.make_texture(1, 1), green = thread.make_texture(1, 1);
};

TEST_F(RenderThreadTest, DrawsInTheOrderAskedAndLetsGoOfATextureInTheFrameThatLastDrawsIt) {
    thread.free_texture(green);
    const Bitmap first = draw_frame(red, green);
    ASSERT_EQ(std::pair(first.width, first.height), std::pair(40, 20));
    EXPECT_EQ(pixel(first, 5, 10), (std::array{255, 0, 0}));
    EXPECT_EQ(pixel(first, 30, 10), (std::array{0, 255, 0}));
    // A texture that is gone draws nothing.
    EXPECT_EQ(pixel(draw_frame(red, green), 30, 10), (std::array{0, 0, 255}));
    // Let go of between frames, without waiting for the next.
    thread.free_texture(red);
    EXPECT_EQ(pixel(draw_frame(red, 0), 5, 10), (std::array{0, 0, 255}));
}

TEST_F(RenderThreadTest, ReportsWhatFailedAtTheNextHandOverAndDrawsOn) {
    thread.make_texture(0, 1);
    thread.present();
    EXPECT_THAT([&] { thread.present(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot make a texture")));
    EXPECT_EQ(pixel(draw_frame(red, 0), 5, 10), (std::array{255, 0, 0}));
    // Also when it failed in pictures that went ahead of their frame.
    thread.make_texture(0, 1);
    thread.upload();
    EXPECT_THROW(thread.present(), std::runtime_error);
}

TEST_F(RenderThreadTest, PicturesGoAheadOfTheirFrameWhileWhatTheFrameDrawsStaysUntilItIsDrawn) {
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
}

TEST_F(RenderThreadTest, TexturesGoneAheadTakeWhatIsFilledLaterAndReportWhatFailedAtTheNextHandOver) {
    const TextureId early = thread.make_texture(1, 1), late = thread.make_texture(1, 1);
    thread.fill_texture(early, 0, 0, Bitmap{1, 1, {255, 255, 0, 255}});
    thread.upload_ahead();
    thread.fill_texture(late, 0, 0, Bitmap{1, 1, {255, 0, 255, 255}});
    const Bitmap both = draw_frame(early, late);
    EXPECT_EQ(pixel(both, 5, 10), (std::array{255, 255, 0}));
    EXPECT_EQ(pixel(both, 30, 10), (std::array{255, 0, 255}));
    // Let go of before the renderer has made it.
    const TextureId gone = thread.make_texture(1, 1);
    thread.upload_ahead();
    thread.free_texture(gone);
    EXPECT_EQ(pixel(draw_frame(gone, red), 5, 10), (std::array{0, 0, 255}));
    thread.make_texture(0, 1);
    thread.upload_ahead();
    EXPECT_THAT([&] { thread.present(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot make a texture")));
}

TEST_F(RenderThreadTest, ShowsAgainOnlyAFrameThatDrawsSomethingElseOrNewPixels) {
    const auto frames_shown_by = [&](TextureId texture, float right) {
        const int before = thread.frames_shown();
        thread.clear(0, 0, 40, 20);
        thread.draw_quads(texture, false, square({0, 0}, {right, 20}, white));
        thread.present();
        thread.wait_until_drawn();
        return thread.frames_shown() - before;
    };
    struct Case {
        const char* what;
        TextureId texture;
        float right;
        bool refills, is_shown;
    };
    EXPECT_EQ(frames_shown_by(red, 20), 1);
    for (const auto& [what, texture, right, refills, is_shown] : {
             Case{"the same", red, 20, false, false},
             {"a quad moved", red, 21, false, true},
             {"the same again", red, 21, false, false},
             {"another texture", green, 21, false, true},
             {"new pixels in its texture", green, 21, true, true},
         }) {
        if (refills) thread.fill_texture(green, 0, 0, Bitmap{1, 1, {0, 0, 255, 255}});
        EXPECT_EQ(frames_shown_by(texture, right), is_shown ? 1 : 0) << what;
    }
}

/// A store on a render thread of its own, 60 by 10 pixels.
class TextureStoreTest : public testing::Test {
protected:
    /// Large enough to have a texture each, and more than the store reads before it uploads.
    static constexpr int side = 700, count = 6;

    const EngineState engine;  // The workers are the engine's.
    RenderThread thread{RenderThread::Mode::offscreen, 60, 10};
    TextureStore store{thread};
};

TEST_F(TextureStoreTest, ReadsMorePicturesThanItHoldsAtOnce) {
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
        thread.draw_quads(regions[i].texture, false, square({x, 0}, {x + 10, 10}, white));
    }
    const Bitmap screen = thread.read_pixels();
    for (int i = 0; i < count; ++i) EXPECT_EQ(pixel(screen, 10 * i + 5, 5), (std::array{40 * i, 0, 0})) << i;
}

TEST_F(TextureStoreTest, PassesOnWhatFailedInTheReading) {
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
