#pragma once

#include <array>

#include "engine/render/bitmap.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "support/empty_stage.h"

/// A canvas of its own at the top of the scene.
inline Object& make_canvas(UiLayer::Level level = UiLayer::page) {
    return EmptyStage::make("canvas", [level](Object& object) { object.add<Canvas>(level); });
}

/// The red, green and blue of the pixel at (x, y), counted from the lower left.
inline std::array<int, 3> pixel(const Bitmap& screen, int x, int y) {
    const Bitmap one = screen.block(x, y, 1, 1);
    return {one.pixels[0], one.pixels[1], one.pixels[2]};
}
