#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Painter;

/// What the camera sees this frame.
struct View {
    Transform to_screen;
    Bounds bounds;  ///< In world units.
    float pixels_per_unit = 1;
};

/// Something drawn in the world while it is active.
class Drawable : public Component {
public:
    /// Higher is nearer; equals are drawn in the order they were enabled. Set it before coming to life.
    int order = 0;
    /// For something that stays put: how far to either side of its first position it ever draws. A track has
    /// hundreds of those, and with this they cost nothing while out of view. Set it before coming to life.
    std::optional<float> reach;

    /// Draws the active ones through the main camera.
    static void draw_all(Painter& painter);

protected:
    virtual void draw(Painter& painter, const View& view) const = 0;

    void on_enable() override;
    void on_disable() override;
};

/// The active drawables, from the back to the front. One for each engine.
struct Drawables {
    struct Entry {
        const Drawable* drawable;
        int order;
        float from_x, to_x;
    };
    std::vector<Entry> back_to_front;
};

class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color;
    float pixels_per_unit = 100;  ///< Of the sprite's declared size.
    Vec2 pivot{0.5f, 0.5f};       ///< The point of the picture, from its lower left, that is at the object.

    /// In world units.
    Bounds bounds() const;

private:
    void draw(Painter& painter, const View& view) const override;
    /// From the unit square around the origin to the world.
    Transform quad() const;
};

/// A picture stretched between two objects: a shock absorber or a length of rope. The picture's longer
/// side runs from `from` (its top, or its left) to `to`.
class SpriteLink : public Drawable {
public:
    Sprite sprite;
    Color color;
    Ref<Object> from, to;
    float width = 0.4f;               ///< World units.
    std::optional<float> max_length;  ///< Pulled further than this, it has snapped and is not drawn.

private:
    void draw(Painter& painter, const View& view) const override;
};
