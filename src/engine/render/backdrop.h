#pragma once

#include "engine/render/drawable.h"

class TerrainRenderer;

/// The sky, and pictures that slide behind the world more slowly than the camera. It fills the screen.
/// Its measures are the pixels of a 1600 by 900 screen, centred on the real one.
///
/// It is drawn in columns, each layer only from where the nearer ones stop hiding it. Drawn whole, the
/// layers would cover the screen three times over.
class Backdrop : public Drawable {
public:
    struct Layer {
        Sprite sprite;
        float parallax = 0;          ///< Its speed as a share of the ground's.
        float bottom = 0;            ///< The height of the picture's lower edge.
        std::optional<float> x;      ///< Set: drawn once, at this share of the width. Otherwise repeated.
        std::optional<Color> below;  ///< Continues the picture down the screen.
    };

    std::vector<Color> sky;       ///< Evenly spaced from the top of the screen to the horizon. At least two.
    std::vector<Layer> layers;    ///< Back to front.
    Ref<TerrainRenderer> ground;  ///< Optional: what will be drawn over it.

private:
    void draw(Painter& painter, const View& view) const override;
};
