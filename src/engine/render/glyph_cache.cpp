#include "engine/render/glyph_cache.h"

#include "engine/render/texture_store.h"

const Painter::Glyph& GlyphCache::glyph(char32_t character, int pixels, float stroke) {
    constexpr float stroke_steps = 4;
    const int steps = round_to_int(stroke * stroke_steps);
    const std::uint64_t key =
        std::uint64_t{character} << 32 | static_cast<std::uint64_t>(pixels << 16 | steps);
    const auto [entry, is_new] = glyphs_.try_emplace(key);
    if (!is_new) return entry->second;

    auto& shape = shapes_[key & ~std::uint64_t{0xFFFF}];
    if (!shape) shape = Fonts::rasterise(character, pixels);
    if (shape->coverage.empty()) return entry->second;

    stroke = static_cast<float>(steps) / stroke_steps;
    const int margin = shape->margin(stroke);
    const Picture::Header header{shape->width + 2 * margin, shape->height + 2 * margin};
    const Vec2 size{static_cast<float>(header.width), static_cast<float>(header.height)};
    const Vec2 corner{static_cast<float>(shape->left - margin),
                      static_cast<float>(shape->top + margin) - size.y};
    const Region region =
        store_.reserve(TextureStore::Use::glyph, header, [&shape, stroke] { return shape->grown(stroke); });
    return entry->second = {region, {corner, corner + size}};
}
