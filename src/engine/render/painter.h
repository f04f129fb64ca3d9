#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

/// What the drawing code draws into, in screen pixels from the lower left: the frame that is to be shown
/// (`FramePainter`), or a rehearsal of it that only learns which pictures it would need (`Rehearsal`).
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

    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    virtual ~Painter() = default;

    /// The picture at the resolution that suits `scale` screen pixels for each of its own.
    virtual Region region(Sprite sprite, float scale) = 0;
    virtual const Glyph& glyph(char32_t character, int pixels, float stroke) = 0;
    /// Corners in order round the edge.
    virtual void quad(const Region& region, const std::array<Corner, 4>& corners) = 0;
    /// Says that what is drawn next covers `area`, as `to_screen` places it, with opaque colour, so that
    /// nothing drawn so far need be drawn there. Only a large upright rectangle is worth the cutting.
    virtual void hide_below(const Transform& to_screen, const Bounds& area) = 0;

    /// Draws `part` of the region over the rectangle `area`, as `to_screen` places it.
    void rectangle(const Region& region, const Transform& to_screen, const Bounds& area, Color color,
                   const Bounds& part = whole);
    /// The whole picture over the unit square around the origin, as `to_screen` places it.
    void sprite(Sprite sprite, const Transform& to_screen, Color color);
};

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
