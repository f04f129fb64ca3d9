#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"

struct SDL_Window;

/// The window and its renderer. Only the engine uses it. There is one at a time.
class Display {
public:
    enum class Mode { window, fullscreen, offscreen };

    /// Throws, with a message for the player, when there is nowhere to draw.
    Display(Mode mode, int width, int height);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Null when there is none. Without a window there is none until a picture is first asked for.
    static std::unique_ptr<Display>& current();

    void set_icon(const std::string& sprite_name);
    bool is_minimised() const;
    /// In pixels, which on a dense display are smaller than the window's own units.
    Vec2 size() const;
    /// From the window's own units, counted from its upper left.
    Vec2 to_screen_point(Vec2 window_point) const;
    Vec2 size_in_window_units() const;

    /// Draws the world and the canvases.
    void draw();
    void present();
    Bitmap read_pixels();
    Painter& painter() { return *painter_; }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::unique_ptr<Painter> painter_;
};
