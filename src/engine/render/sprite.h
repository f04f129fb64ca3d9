#pragma once

#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

struct Picture;
class Silhouette;

/// A picture from assets/art, named by its path there without the ending: "ui/icons/coin". Cheap to copy.
/// Its pixels are read when it is first drawn, at the resolution that suits its size on screen.
class Sprite {
public:
    Sprite() = default;

    /// Throws a `DataError` when there is no such picture.
    static Sprite load(std::string_view name);
    /// Empty when there is no such picture.
    static Sprite find(std::string_view name);

    explicit operator bool() const { return picture_ != nullptr; }
    friend bool operator==(Sprite, Sprite) = default;

    const std::string& name() const;
    /// The width and height that its SVG declares.
    Vec2 size() const;
    /// Known once it has been drawn. Not for an empty sprite.
    const Silhouette& silhouette() const;

private:
    friend class PictureScales;
    explicit Sprite(Picture* picture) : picture_(picture) {}

    Picture* picture_ = nullptr;
};
