#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/fonts.h"
#include "engine/render/render_thread.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"

/// Four corners, in order round the edge.
using Quad = std::array<RenderThread::Vertex, 4>;

/// Collects a frame's quads, in screen pixels from the lower left, and hands them to the renderer in as few
/// calls as their textures allow. Pictures and glyphs are loaded when first asked for.
///
/// A software renderer spends far longer on a change of texture than on a quad, so a quad joins an earlier
/// batch of its texture when nothing drawn since then overlaps it: the frame looks the same either way.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;  ///< Within the region, from its lower left.
        Color color;
    };

    struct Glyph {
        Region region;
        Bounds box;  ///< In pixels from the pen on the baseline. Empty for a blank.
    };

    static constexpr Bounds whole{{0, 0}, {1, 1}};

    explicit Painter(RenderThread& renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// The picture at the resolution that suits `scale` screen pixels for each of its own.
    Region region(Sprite sprite, float scale);
    /// Starts reading the picture that `region` would give for `scale`, on another thread, so that the frame
    /// that first draws it need not wait. Once read, it is made into a texture in one of the next frames, a
    /// few at a time, since making a large one takes the renderer milliseconds. It is kept until the textures
    /// are forgotten.
    void warm(Sprite sprite, float scale);
    /// Runs `draw` without drawing anything, and warms the largest pictures that it asks for, as many as
    /// `fill` would read at once. For a scene just built, whose first frame is drawn after its first update.
    void rehearse(const std::function<void()>& draw);
    const Glyph& glyph(char32_t character, int pixels, float stroke);

    /// Corners in order round the edge.
    void quad(const Region& region, const std::array<Corner, 4>& corners);
    /// Draws `part` of the region over the rectangle `area`, as `to_screen` places it.
    void rectangle(const Region& region, const Transform& to_screen, const Bounds& area, Color color,
                   const Bounds& part = whole);
    /// The whole picture over the unit square around the origin, as `to_screen` places it.
    void sprite(Sprite sprite, const Transform& to_screen, Color color);
    /// Says that what is drawn next covers `area`, as `to_screen` places it, with opaque colour, so that
    /// nothing drawn so far need be drawn there. Only a large upright rectangle is worth the cutting.
    void hide_below(const Transform& to_screen, const Bounds& area);

    /// Hands what was collected to the renderer.
    void submit();
    /// Frees every texture. What is still in use comes back when it is next drawn.
    void forget_textures();
    int texture_count() const { return store_.texture_count(); }

private:
    using Vertex = RenderThread::Vertex;

    struct Batch {
        TextureId texture = 0;
        bool blends = true;
        Bounds covers;  ///< On the screen, around all its quads.
        int first_quad = 0, quads = 0;
    };

    /// A rectangle that hides the quads before `first_above`, in the renderer's pixels.
    struct Hider {
        std::size_t first_above = 0;
        Bounds hides;
    };

    /// A texture already made that suits `scale`, whose own scale would be `Picture::scales[level]`.
    const Region* made_for(const Picture* picture, std::size_t level, float scale) const;
    /// Reserves the picture's texture at `Picture::scales[level]`, with what `warm` read of it.
    Region load(Picture* picture, std::size_t level);
    /// Gives textures to warmed pictures whose reading has ended, as many as the renderer can make in a
    /// frame without it showing.
    void load_warmed();
    int batch_for(TextureId texture, bool blends, const Bounds& covers);
    /// Cuts the quads that hiders lie over, and leaves out those that they hide entirely.
    void leave_out_hidden();

    RenderThread& renderer_;
    TextureStore store_;
    std::unordered_map<const Picture*, std::array<Region, Picture::scales.size()>> pictures_;
    /// Read ahead by `warm`, by picture and scale.
    std::map<std::pair<Picture*, std::size_t>, std::shared_ptr<std::future<Bitmap>>> warming_;
    /// What a rehearsal has asked for so far, by picture and scale, with the scale that it was asked at.
    std::optional<std::map<std::pair<Picture*, std::size_t>, std::pair<Sprite, float>>> rehearsed_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    /// This frame's new characters, each shared by its plain and its outlined glyph.
    std::map<std::uint64_t, std::optional<Fonts::Glyph>> shapes_;
    std::vector<Vertex> vertices_, in_batches_;
    /// The batch of each quad in `vertices_`.
    std::vector<int> quad_batches_;
    std::vector<Batch> batches_;
    std::vector<Hider> hiders_;
    /// What `leave_out_hidden` works in, kept from frame to frame.
    std::vector<Vertex> kept_vertices_;
    std::vector<int> kept_batches_;
    std::vector<Quad> parts_, cut_;
    int page_budget_ = 0;
};

/// The parts of a quad, its corners in order round the edge, that lie outside `hole`, with their texture
/// places and colours as the quad had them there. Gives none for a quad that lies inside, and the quad itself
/// when it misses the hole or is not an upright rectangle whose shading runs evenly. Returns how many.
int cut_out(const Quad& quad, const Bounds& hole, std::array<Quad, 4>& pieces);

/// Calls `piece(from, to, tile_start)` for each part of the range that lies within one tile. The renderer
/// cannot repeat a texture, so the mesh is cut wherever the picture starts again.
template <class Piece>
void for_each_tile(float from, float to, float tile, const Piece& piece) {
    for (int index = static_cast<int>(std::floor(from / tile)); static_cast<float>(index) * tile < to;
         ++index) {
        const float start = static_cast<float>(index) * tile;
        piece(std::max(from, start), std::min(to, static_cast<float>(index + 1) * tile), start);
    }
}
