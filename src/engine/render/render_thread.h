#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/render/picture.h"

union SDL_Event;

/// The window and the renderer, on a thread of their own. The game's thread builds a frame's orders while
/// the thread draws the last one, so that a frame costs it no more than its update and the list of quads.
///
/// Everything here is called from the game's thread. What is asked for takes effect on the render thread
/// when the frame is handed over, in the order it was asked.
class RenderThread {
public:
    enum class Mode { window, fullscreen, offscreen };

    /// In the layout of the renderer's own vertex, which the render thread passes on as it is.
    struct Vertex {
        Vec2 position;  ///< In pixels from the upper left of the viewport.
        std::uint8_t r, g, b, a;
        Vec2 uv;  ///< In fractions of the texture, from its upper left.
    };

    struct Window {
        Vec2 pixels, units;  ///< Its size in pixels and in its own units, which on a dense display differ.
        bool is_minimised = false;
    };

    /// Begins to open the window, and returns at once: that takes the renderer a tenth of a second, which the
    /// game's thread can spend loading. When there is nowhere to draw, whatever next needs the window throws,
    /// with a message for the player.
    RenderThread(Mode mode, int width, int height);
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;
    /// Draws what was handed over, and closes the window.
    ~RenderThread();

    /// As the window was when the render thread last looked.
    Window window() const;
    /// Passes on, oldest first, what the window has received since the last call.
    void take_events(const std::function<void(const SDL_Event&)>& take);

    void set_icon(Bitmap icon);
    /// Its pixels are undefined until filled. Failing to make one is reported when a frame is handed over.
    TextureId make_texture(int width, int height);
    /// Once the frame is drawn. Later frames draw nothing with it.
    void free_texture(TextureId texture);
    void fill_texture(TextureId texture, int x, int y, Bitmap pixels);

    /// Clears the window and starts a frame in the rectangle from (x, y), counted from the upper left.
    void clear(int x, int y, int width, int height);
    /// Quads, four corners each, round their edge. A texture of 0 draws plain colour.
    void draw_quads(TextureId texture, bool blends, std::span<const Vertex> corners);

    /// Hands the frame over, to be shown if it was drawn. Waits for the one before to be finished first, and
    /// rethrows what went wrong in it. A frame that draws just what the last one showed is not drawn again,
    /// unless the window has been uncovered or changed since.
    void present();
    /// Hands over what was asked of the textures so far, and waits for it to be done. The frame's drawing
    /// stays to be handed over. A failure is thrown where the next frame is.
    void upload();
    /// Hands over what was asked of the textures so far, as `upload` does, and returns at once: making a
    /// large texture takes the renderer milliseconds, which it can spend while the pictures are read.
    void upload_ahead();
    /// Hands the frame over without showing it, waits for it to be drawn, and gives the viewport's pixels.
    Bitmap read_pixels();
    /// Waits for the frame that was handed over last to be drawn, and for what it held to be let go of.
    void wait_until_drawn();
    /// How long the render thread took over the last frame that it finished.
    double last_frame_seconds() const;
    /// Those drawn and shown in the window, as of the last frame finished.
    int frames_shown() const;

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};
