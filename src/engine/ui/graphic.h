#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Painter;

/// Repeats the graphic on its object in one colour, behind it and `distance` away.
class Shadow : public Component {
public:
    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
};

/// Draws a line round the graphic on its object. For an image `distance` is the line's width. For a text
/// its x counts strokes, whose width grows with the font size; a shadow then follows the outlined shape.
class Outline : public Shadow {};

/// What an object below a canvas looks like. It fills the object's rectangle, and takes no taps.
class Graphic : public Component {
public:
    Color color;

    /// Draws every canvas.
    static void draw_all(Painter& painter);

protected:
    /// The enabled effects on the object; either may be null.
    struct Effects {
        const Shadow* shadow = nullptr;
        const Outline* outline = nullptr;
    };

    virtual void draw(Painter& painter, const Transform& to_screen, Vec2 size) const = 0;
    Effects effects() const;
    /// The screen pixels for each unit to rasterise at. It holds still while the object pops in or pulses.
    static float steady_scale(const Transform& to_screen);
};

class Image : public Graphic {
public:
    enum class Fit {
        stretch,
        contain,  ///< As large as fits, keeping its shape.
        cover,    ///< Fills the rectangle, keeping its shape and cutting off the rest.
        sliced,   ///< Nine-slice: the outer thirds keep their size, or shrink alike when room is short.
    };

    Sprite sprite;  ///< Without one, the rectangle is filled with `color`.
    Fit fit = Fit::contain;

    /// Reads ahead the picture that an image of `size`, on a canvas and at its own scale, will draw, so that
    /// a screen that shows it later opens without waiting for it.
    static void warm(Sprite sprite, Vec2 size, Fit fit = Fit::contain);
    /// The same for every image below `root` and on it that is active itself, whether its parents are or
    /// not, at the scales that their objects have now.
    static void warm_all(const Object& root);

private:
    void draw(Painter& painter, const Transform& to_screen, Vec2 size) const override;
    void draw_once(Painter& painter, const Transform& to_screen, Vec2 size, Color tint) const;
};

/// A shade of `color` whose opacity changes in straight lines between stops, from one edge of the rectangle
/// to the other. It needs no picture, and a software renderer fills a flat colour several times faster
/// than it samples a picture.
class Gradient : public Graphic {
public:
    struct Stop {
        float at;  ///< From the lower or the left edge, as a fraction of the rectangle.
        float opacity;
    };

    std::vector<Stop> stops;  ///< In order; beyond the first and the last, the shade keeps theirs.
    bool is_across = false;   ///< From left to right, rather than from the bottom up.

private:
    void draw(Painter& painter, const Transform& to_screen, Vec2 size) const override;
};
