#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/frame_painter.h"
#include "engine/render/render_thread.h"

/// The window, its renderer and what draws in it. Only the engine uses it. There is one at a time.
class Display {
public:
    using Mode = RenderThread::Mode;

    /// Returns while the window is still opening. When there is nowhere to draw, whatever next needs the
    /// window throws, with a message for the player.
    Display(Mode mode, int width, int height);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Null when there is none. Without a window there is none until a picture is first asked for.
    static std::unique_ptr<Display>& current();

    void set_icon(const std::string& sprite_name);
    bool is_minimised() const;
    /// In pixels, which on a dense display are smaller than the window's own units.
    Vec2 size() const;
    /// From the window's own units, counted from its upper left.
    Vec2 to_screen_point(Vec2 window_point) const;
    Vec2 size_in_window_units() const;
    /// Passes on what the window received since the last call.
    void take_events(const std::function<void(const SDL_Event&)>& take) { thread_.take_events(take); }

    /// Draws the world and the canvases.
    void draw();
    /// Hands the frame to the render thread: shown if it was drawn, and otherwise only a look at the window.
    void present();
    Bitmap read_pixels();
    FramePainter& painter() { return painter_; }
    /// How long the render thread took over the last frame that it finished.
    double render_seconds() const { return thread_.last_frame_seconds(); }

private:
    RenderThread thread_;
    FramePainter painter_{thread_};
};
