#pragma once

#include "engine/render/bitmap.h"

/// The game's typeface, with a fallback for the scripts that it lacks.
namespace Fonts {

bool has_glyph(char32_t character);
/// How far the pen moves from `character` to `next` (0 for none), as a share of the font size.
float advance(char32_t character, char32_t next);

struct Glyph {
    Bitmap bitmap;          ///< White, with the shape in its alpha. Empty for a blank.
    int left = 0, top = 0;  ///< From the pen on the baseline to the bitmap's upper left corner.
};

/// At a font size of `pixels`, grown outwards by `stroke` pixels.
Glyph rasterise(char32_t character, int pixels, float stroke);

}  // namespace Fonts
