#pragma once

#include <functional>

#include "engine/render/glyph_cache.h"
#include "engine/render/painter.h"
#include "engine/render/picture_scales.h"
#include "engine/render/quad_batcher.h"
#include "engine/render/quad_hider.h"
#include "engine/render/read_ahead.h"
#include "engine/render/texture_store.h"

/// Paints the frame that is to be shown, and hands it to the renderer. Pictures and glyphs are loaded when
/// first asked for, and kept until the textures are forgotten.
class FramePainter final : public Painter {
public:
    explicit FramePainter(RenderThread& renderer) : renderer_(renderer), store_(renderer) {}

    Region region(Sprite sprite, float scale) override;
    const Glyph& glyph(char32_t character, int pixels, float stroke) override;
    void quad(const Region& region, const std::array<Corner, 4>& corners) override;
    void hide_below(const Transform& to_screen, const Bounds& area) override;

    /// Starts reading the picture that `region` would give for `scale`, on the engine's workers.
    void warm(Sprite sprite, float scale);
    /// Runs `draw` into a `Rehearsal`, which draws nothing, and reads ahead the largest pictures that it
    /// asks for.
    void rehearse(const std::function<void(Painter&)>& draw);
    const ReadAhead& read_ahead() const { return read_ahead_; }

    /// Hands what was collected to the renderer.
    void submit();
    /// Frees every texture. What is still in use comes back when it is next drawn.
    void forget_textures();
    int texture_count() const { return store_.texture_count(); }

private:
    RenderThread& renderer_;
    TextureStore store_;
    PictureScales scales_{store_};
    ReadAhead read_ahead_{scales_};
    GlyphCache glyphs_{store_};
    QuadBatcher batcher_;
    QuadHider hider_;
    int page_budget_ = 0;
    /// Of pictures handed to the renderer since the freed memory was last given back, and the frames since
    /// the last of them.
    std::size_t bytes_handed_ = 0;
    int frames_since_handed_ = 0;
};
