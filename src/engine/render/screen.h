#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/geometry.h"

/// The part of the window that the game draws on, in pixels. It is between 4:3 and 20:9 in shape; a window
/// beyond that gets black bars.
namespace Screen {

int width();
int height();
Vec2 size();

/// Draws the game as it is now and reads the picture back. Throws std::runtime_error on failure.
Bitmap capture();

// For the engine's loop.
void set_window_size(int width, int height);
/// The lower left corner of the screen within the window.
Vec2 origin_in_window();

/// The sizes, in pixels. One for each engine.
struct State {
    int window_width = 1600, window_height = 900, screen_width = 1600, screen_height = 900;
    bool owns_display = false;  ///< It was made for a capture, at the size that the screen had then.
};

}  // namespace Screen
