#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "engine/storage/data_node.h"
#include "engine/storage/files.h"

namespace Fonts {
namespace {

/// Metrics are taken once at this size and scaled, so a text has the same shape at every size.
constexpr int reference_size = 256;

class Face {
public:
    Face(const char* file, float extra_weight) : extra_weight_(extra_weight) {
        const std::string path = Files::asset_path(file);
        if (TTF_Init() == 0) {
            font_ = TTF_OpenFont(path.c_str(), size_);
            metrics_ = TTF_OpenFont(path.c_str(), reference_size);
        }
        if (!font_ || !metrics_) throw DataError(path + ": " + TTF_GetError());
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        TTF_SetFontHinting(metrics_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font_);
        TTF_CloseFont(metrics_);
        TTF_Quit();
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character) != 0; }
    float extra_weight() const { return extra_weight_; }

    TTF_Font* at_size(int pixels) {
        if (pixels != size_) TTF_SetFontSize(font_, size_ = pixels);
        return font_;
    }
    /// Always at the reference size, so that measuring never changes the size that glyphs are drawn at.
    TTF_Font* metrics() const { return metrics_; }

private:
    TTF_Font* font_ = nullptr;
    TTF_Font* metrics_ = nullptr;
    int size_ = reference_size;
    float extra_weight_;  ///< A share of the font size, by which a thin face is thickened.
};

Face& face_for(char32_t character) {
    static Face main("fonts/main.ttf", 0);
    if (main.has(character)) return main;
    static Face fallback("fonts/fallback.ttc", 0.02f);
    return fallback;
}

std::uint8_t pixel(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

SDL_Rect inked_area(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (pixel(surface, x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

/// For each pixel of a square around a point, how far inside a disc of that radius it lies.
std::vector<float> disc_of(float radius, int reach) {
    std::vector<float> depths;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            depths.push_back(radius - std::sqrt(static_cast<float>(x * x + y * y)));
    }
    return depths;
}

}  // namespace

bool has_glyph(char32_t character) { return face_for(character).has(character); }

float advance(char32_t character, char32_t next) {
    static std::map<std::pair<char32_t, char32_t>, float> known;
    const auto [entry, is_new] = known.try_emplace({character, next});
    if (!is_new) return entry->second;
    Face& face = face_for(character);
    TTF_Font* font = face.metrics();
    int pixels = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    if (next != 0 && face.has(next)) pixels += TTF_GetFontKerningSizeGlyphs32(font, character, next);
    return entry->second = static_cast<float>(pixels) / reference_size + 2 * face.extra_weight();
}

Glyph rasterise(char32_t character, int pixels) {
    Face& face = face_for(character);
    TTF_Font* font = face.at_size(pixels);
    // Shaded on black, the 8-bit pixels are the coverage itself.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    const SDL_Rect ink = surface ? inked_area(*surface) : SDL_Rect{};
    if (ink.w <= 0) return {};

    // The surface starts at the pen and the ascent, unless the glyph sticks out beyond them.
    int min_x = 0, max_y = 0;
    TTF_GlyphMetrics32(font, character, &min_x, nullptr, nullptr, &max_y, nullptr);
    Glyph glyph{ink.w, ink.h, ink.x + std::min(min_x, 0), std::max(TTF_FontAscent(font), max_y) - ink.y};
    glyph.extra_stroke = face.extra_weight() * static_cast<float>(pixels);
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) glyph.coverage.push_back(pixel(*surface, x, y));
    }
    return glyph;
}

int Glyph::margin(float stroke) const { return static_cast<int>(std::ceil(stroke + extra_stroke)) + 1; }

// Stamps a disc on each pixel of the shape's edge. A pixel's coverage tells how far into it the edge lies,
// which keeps the grown edge smooth.
Bitmap Glyph::grown(float stroke) const {
    const auto at = [this](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : static_cast<float>(coverage[y * width + x]) / 255;
    };
    const int border = margin(stroke), reach = border - 1, side = 2 * reach + 1;
    const std::vector<float> disc = disc_of(stroke + extra_stroke, reach);
    Bitmap bitmap{width + 2 * border, height + 2 * border, {}};
    std::vector<float> alpha(static_cast<std::size_t>(bitmap.width) * bitmap.height);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float own = at(x, y);
            if (own == 0) continue;
            float* center = &alpha[(y + border) * bitmap.width + x + border];
            *center = std::max(*center, own > 0.5f && reach > 1 ? 1 : own);
            if (std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) >= 0.5f) continue;
            for (int row = 0; row < side; ++row) {
                float* target = center + (row - reach) * bitmap.width - reach;
                for (int i = 0; i < side; ++i) target[i] = std::max(target[i], disc[row * side + i] + own);
            }
        }
    }
    bitmap.pixels.assign(4 * alpha.size(), 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        bitmap.pixels[4 * i + 3] = static_cast<std::uint8_t>(255 * clamp01(alpha[i]));
    }
    return bitmap;
}

}  // namespace Fonts
