#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/fonts.h"
#include "engine/render/painter.h"

class TextureStore;

/// The glyphs drawn so far, each at its size in pixels and the width of its outline, on the store's pages.
class GlyphCache {
public:
    explicit GlyphCache(TextureStore& store) : store_(store) {}

    const Painter::Glyph& glyph(char32_t character, int pixels, float stroke);
    /// Lets go of the frame's new characters, whose glyphs the store has filled by then.
    void end_frame() { shapes_.clear(); }
    void forget() { glyphs_.clear(); }

private:
    TextureStore& store_;
    std::unordered_map<std::uint64_t, Painter::Glyph> glyphs_;
    /// This frame's new characters, each shared by its plain and its outlined glyph.
    std::map<std::uint64_t, std::optional<Fonts::Glyph>> shapes_;
};
