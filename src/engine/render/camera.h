#pragma once

#include "engine/scene/object.h"

/// An orthographic view of the world, centred on its object. Screen points are pixels, and viewport points
/// fractions of the screen, both from the lower left.
class Camera : public Component {
public:
    /// The world units that are always in view. A window of another shape shows more along one axis.
    Vec2 min_view{35.5f, 20};
    float z = -10;  ///< Its place along the view axis, which changes nothing in the picture.

    /// The camera enabled last, or null.
    static Camera* main();

    float pixels_per_unit() const;
    Bounds view() const;
    Transform to_screen() const;
    Vec2 world_to_screen(Vec2 point) const { return to_screen()(point); }
    Vec2 screen_to_world(Vec2 point) const { return to_screen().inverse(point); }
    Vec2 viewport_to_world(Vec2 point) const;

private:
    void on_enable() override;
};
