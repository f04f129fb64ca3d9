#pragma once

/// The game's typeface, with a fallback for the scripts that it lacks.
namespace Fonts {

bool has_glyph(char32_t character);
/// How far the pen moves from `character` to `next` (0 for none), as a share of the font size.
float advance(char32_t character, char32_t next);

}  // namespace Fonts
