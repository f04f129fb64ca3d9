#include "engine/render/texture_store.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

constexpr int page_side = 1024;
constexpr int max_shared_side = 600, max_shared_area = 120'000;

std::uint8_t* pixel(Bitmap& bitmap, std::ptrdiff_t x, std::ptrdiff_t y) {
    return &bitmap.pixels[4 * (y * bitmap.width + x)];
}

bool is_opaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != 255) return false;
    }
    return true;
}

/// Clear pixels are black in the files, and filtering would blend that into a dark fringe.
void bleed_colour_outwards(Bitmap& bitmap) {
    const auto share = [](std::uint8_t* a, std::uint8_t* b) {
        if ((a[3] == 0) != (b[3] == 0)) a[3] == 0 ? std::memcpy(a, b, 3) : std::memcpy(b, a, 3);
    };
    for (int y = 0; y + 1 < bitmap.height; ++y) {
        std::uint8_t* here = pixel(bitmap, 0, y);
        std::uint8_t* below = pixel(bitmap, 0, y + 1);
        for (int x = 0; x + 1 < bitmap.width; ++x, here += 4, below += 4) {
            share(here, here + 4);
            share(here, below);
        }
    }
}

/// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Bitmap with_border(Bitmap& inner) {
    Bitmap outer{inner.width + 2, inner.height + 2, {}};
    outer.pixels.resize(std::size_t{4} * outer.width * outer.height);
    for (int y = 0; y < outer.height; ++y) {
        const int row = std::clamp(y - 1, 0, inner.height - 1);
        std::memcpy(pixel(outer, 0, y), pixel(inner, 0, row), 4);
        std::memcpy(pixel(outer, 1, y), pixel(inner, 0, row), std::size_t{4} * inner.width);
        std::memcpy(pixel(outer, outer.width - 1, y), pixel(inner, inner.width - 1, row), 4);
    }
    return outer;
}

void upload(SDL_Texture* texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), 4 * bitmap.width);
}

Vec2 share_of_page(int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / page_side; }

}  // namespace

Region TextureStore::add(Bitmap bitmap) {
    const bool opaque = is_opaque(bitmap);
    if (!opaque) bleed_colour_outwards(bitmap);
    if (std::max(bitmap.width, bitmap.height) > max_shared_side ||
        bitmap.width * bitmap.height > max_shared_area) {
        SDL_Texture* texture = make_texture(bitmap.width, bitmap.height);
        upload(texture, 0, 0, bitmap);
        return {texture, {0, 0}, {1, 1}, opaque};
    }
    const Bitmap padded = with_border(bitmap);
    Shelf& shelf = shelf_for(padded.width, padded.height);
    const int x = std::exchange(shelf.used_width, shelf.used_width + padded.width);
    upload(shelf.page, x, shelf.y, padded);
    return {shelf.page, share_of_page(x + 1, shelf.y + 1), share_of_page(bitmap.width, bitmap.height),
            opaque};
}

TextureStore::Shelf& TextureStore::shelf_for(int width, int height) {
    for (Shelf& shelf : shelves_) {
        const bool suits = height <= shelf.height && 3 * height >= 2 * shelf.height - 16;
        if (suits && shelf.used_width + width <= page_side) return shelf;
    }
    height = (height + 7) / 8 * 8;
    if (!shelves_.empty()) {
        const Shelf last = shelves_.back();
        const int y = last.y + last.height;
        if (y + height <= page_side) return shelves_.emplace_back(Shelf{last.page, y, height});
    }
    ++page_count_;
    return shelves_.emplace_back(Shelf{make_texture(page_side, page_side), 0, height});
}

SDL_Texture* TextureStore::make_texture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    textures_.emplace_back(texture, SDL_DestroyTexture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void TextureStore::clear() {
    shelves_.clear();
    textures_.clear();
    page_count_ = 0;
}
