/*
 * Fits the drawing area into the window and reads pictures of it back. The sizes live in the
 * current engine's state, and a change of window size recomputes them before the canvases are
 * fitted to the result.
 */
#include "engine/render/screen.h"

#include "engine/engine_state.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"

namespace Screen {
namespace {

State& state() { return engine_state().screen; }

}  // namespace

int width() { return state().screen_width; }
int height() { return state().screen_height; }
Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }

Vec2 origin_in_window() {
    const State& sizes = state();
    const int x = (sizes.window_width - sizes.screen_width) / 2,
              y = (sizes.window_height - sizes.screen_height) / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void set_window_size(int width, int height) {
    State& sizes = state();
    if (width == sizes.window_width && height == sizes.window_height) return;
    sizes.window_width = std::max(width, 4);
    sizes.window_height = std::max(height, 3);
    // A window of 3000 by 900 gives a screen 2000 wide with bars at the sides; 900 by 1600 gives
    // one 675 high.
    sizes.screen_width = std::min(sizes.window_width, sizes.window_height * 20 / 9);
    sizes.screen_height = std::min(sizes.window_height, sizes.window_width * 3 / 4);
    // That display still has the old size; the next capture makes a new one.
    if (sizes.owns_display) Display::current().reset();
    Canvas::fit_all();
}

Bitmap capture() {
    std::unique_ptr<Display>& display = Display::current();
    if (!display) {
        display =
            std::make_unique<Display>(Display::Mode::offscreen, state().window_width, state().window_height);
        state().owns_display = true;
    }
    display->draw();
    return display->read_pixels();
}

}  // namespace Screen
