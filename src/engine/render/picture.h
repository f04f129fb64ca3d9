#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/geometry.h"

/// Names a texture of the render thread. 0 is none.
using TextureId = std::uint32_t;

/// A rectangle of a texture. Without a texture, it stands for plain colour.
struct Region {
    TextureId texture = 0;
    Vec2 top_left, size;  ///< In fractions of the texture.
    bool is_opaque = true;
};

/// How a picture fills its rectangle, so that a large one need only be drawn where it shows. All values are
/// fractions of the picture, from its lower left.
class Silhouette {
public:
    struct Column {
        float bottom = 0, top = 1;  ///< Everything outside is clear.
        float solid = 0;            ///< Opaque from the lower edge up to here.

        Column joined(const Column& other) const {
            return {std::min(bottom, other.bottom), std::max(top, other.top), std::min(solid, other.solid)};
        }
    };

    /// Of a picture that has not been read yet: it may show anywhere and hides nothing.
    Silhouette() = default;
    explicit Silhouette(const Bitmap& bitmap);

    /// What holds all the way between two places along the width.
    Column between(float left, float right) const;
    /// Whether the middle third each way is opaque, so that a nine-slice hides what lies behind its middle.
    bool is_solid_in_middle() const { return is_solid_in_middle_; }

private:
    std::vector<Column> columns_{1};
    bool is_solid_in_middle_ = false;
};

/// What a `Sprite` names. The build renders each drawing at all of `scales`.
struct Picture {
    struct Header {
        int width = 0, height = 0;
        bool is_opaque = false;
    };

    static constexpr std::array<float, 5> scales{0.5f, 0.8f, 1, 1.5f, 2};

    std::string name;
    Vec2 size;
    Silhouette silhouette;

    std::string file(float scale) const;
    // These two throw a `DataError`.
    Header read_header(float scale) const;
    Bitmap read(float scale) const;
};
