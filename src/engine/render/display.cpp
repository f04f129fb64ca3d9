#include "engine/render/display.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void start_video(Display::Mode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == Display::Mode::offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    const std::string no_display = "No display was found. Start the game from a desktop session";
    if (SDL_VideoInit(SDL_GetHint(SDL_HINT_VIDEODRIVER)) != 0) fail(no_display);
    // SDL falls back to drivers that show nothing, and the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_VideoQuit();
        throw std::runtime_error(no_display + ".");
    }
}

Vec2 to_vec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

Display::Display(Mode mode, int width, int height)
    : window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
    start_video(mode);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const std::string title = Application::product_name();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Asking for OpenGL at once saves the renderer from making the window a second time.
    for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags | api));
        if (window_) break;
    }
    if (!window_) fail("Cannot open a window");
    if (mode != Mode::offscreen) SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, mode == Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) fail("Cannot draw in the window");
    SDL_StopTextInput();
    painter_ = std::make_unique<Painter>(*renderer_);
}

Display::~Display() {
    painter_.reset();
    renderer_.reset();
    window_.reset();
    SDL_VideoQuit();
}

std::unique_ptr<Display>& Display::current() {
    // Never destroyed at exit: when the X server goes away, Xlib calls exit(), and closing the window from
    // there would wait forever for the server. The engine closes it itself on a normal exit.
    static auto* const display = new std::unique_ptr<Display>;
    return *display;
}

void Display::set_icon(const std::string& sprite_name) {
    Bitmap icon = Picture{Sprite::load(sprite_name).name()}.read(0.5f);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

bool Display::is_minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Display::size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return to_vec2(width, height);
}

Vec2 Display::size_in_window_units() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return to_vec2(width, height);
}

Vec2 Display::to_screen_point(Vec2 window_point) const {
    const Vec2 units = size_in_window_units();
    return Vec2{window_point.x, units.y - window_point.y} * (size().x / units.x) - Screen::origin_in_window();
}

void Display::draw() {
    const Vec2 origin = Screen::origin_in_window();
    const SDL_Rect viewport{static_cast<int>(origin.x), static_cast<int>(origin.y), Screen::width(),
                            Screen::height()};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    Drawable::draw_all(*painter_);
    Graphic::draw_all(*painter_);
    painter_->submit();
}

void Display::present() { SDL_RenderPresent(renderer_.get()); }

Bitmap Display::read_pixels() {
    Bitmap bitmap{Screen::width(), Screen::height(), {}};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             4 * bitmap.width) != 0) {
        fail("Cannot read the screen");
    }
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}
