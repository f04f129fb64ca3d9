/*
 * Joins the render thread, which owns the window, to the painter that collects a frame's drawing.
 */
#include "engine/render/display.h"

#include "engine/engine_state.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"

Display::Display(Mode mode, int width, int height) : thread_(mode, width, height) {}

std::unique_ptr<Display>& Display::current() { return engine_state().display; }

void Display::set_icon(const std::string& sprite_name) {
    thread_.set_icon(Picture{Sprite::load(sprite_name).name()}.read(0.5f));
}

bool Display::is_minimised() const { return thread_.window().is_minimised; }

Vec2 Display::size() const { return thread_.window().pixels; }

Vec2 Display::size_in_window_units() const { return thread_.window().units; }

Vec2 Display::to_screen_point(Vec2 window_point) const {
    const Vec2 units = size_in_window_units();
    // Flips y, then scales units to pixels: in a window 600 units high with two pixels a unit,
    // (100, 50) becomes (200, 1100), less the origin of the screen area.
    return Vec2{window_point.x, units.y - window_point.y} * (size().x / units.x) - Screen::origin_in_window();
}

void Display::draw() {
    const Vec2 origin = Screen::origin_in_window();
    thread_.clear(static_cast<int>(origin.x), static_cast<int>(origin.y), Screen::width(), Screen::height());
    // Canvases come after the world so that they lie over it, and `submit` follows once both have
    // been painted.
    Drawable::draw_all(painter_);
    Graphic::draw_all(painter_);
    painter_.submit();
}

void Display::present() { thread_.present(); }

Bitmap Display::read_pixels() { return thread_.read_pixels(); }
