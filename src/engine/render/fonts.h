#pragma once

#include "engine/render/bitmap.h"

/// The game's typeface, with a fallback for the scripts that it lacks.
namespace Fonts {

bool has_glyph(char32_t character);
/// How far the pen moves from `character` to `next` (0 for none), as a share of the font size.
float advance(char32_t character, char32_t next);

/// A character's shape at one size. The rows run from the top, and a blank has none.
struct Glyph {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< From the pen on the baseline to the upper left corner.
    std::vector<std::uint8_t> coverage;
    float extra_stroke = 0;  ///< Pixels by which the thin fallback face should be thickened.

    /// What `grown` adds on each side.
    int margin(float stroke) const;
    /// White, with the shape in its alpha, grown outwards by `stroke` pixels. Safe on any thread.
    Bitmap grown(float stroke) const;
};

/// At a font size of `pixels`.
Glyph rasterise(char32_t character, int pixels);

}  // namespace Fonts
