#pragma once

#include <array>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/geometry.h"

struct SDL_Texture;

/// A rectangle of a texture. Without a texture, it stands for plain colour.
struct Region {
    SDL_Texture* texture = nullptr;
    Vec2 top_left, size;  ///< In fractions of the texture.
    bool is_opaque = true;
};

/// What a `Sprite` names. The build renders each drawing at all of `scales`.
struct Picture {
    static constexpr std::array<float, 4> scales{0.5f, 1, 1.5f, 2};

    std::string name;
    Vec2 size;

    std::string file(float scale) const;
    /// Throws a `DataError`.
    Bitmap read(float scale) const;
};
