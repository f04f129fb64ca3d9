#include "engine/render/screen.h"

#include "engine/render/display.h"
#include "engine/ui/canvas.h"

namespace Screen {
namespace {

int window_width = 1600, window_height = 900, screen_width = 1600, screen_height = 900;
bool owns_display = false;  ///< It was made for a capture, at the size that the screen had then.

}  // namespace

int width() { return screen_width; }
int height() { return screen_height; }
Vec2 size() { return {static_cast<float>(screen_width), static_cast<float>(screen_height)}; }

Vec2 origin_in_window() {
    const int x = (window_width - screen_width) / 2, y = (window_height - screen_height) / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void set_window_size(int width, int height) {
    if (width == window_width && height == window_height) return;
    window_width = std::max(width, 4);
    window_height = std::max(height, 3);
    screen_width = std::min(window_width, window_height * 20 / 9);
    screen_height = std::min(window_height, window_width * 3 / 4);
    if (owns_display) Display::current().reset();
    Canvas::fit_all();
}

Bitmap capture() {
    std::unique_ptr<Display>& display = Display::current();
    if (!display) {
        display = std::make_unique<Display>(Display::Mode::offscreen, window_width, window_height);
        owns_display = true;
    }
    display->draw();
    return display->read_pixels();
}

}  // namespace Screen
