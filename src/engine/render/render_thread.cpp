#include "engine/render/render_thread.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/application.h"

static_assert(sizeof(RenderThread::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderThread::Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderThread::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Where there is no graphics card, Mesa's software rasteriser draws each frame with a thread for every core.
/// Past eight, a thread more costs more processor time in sharing out the frame than it saves: on fifteen
/// cores, a frame of a run takes about a tenth less of it with eight threads, and a popup opens about as
/// quickly. A value set in the environment stands.
void limit_rasteriser_threads() {
    constexpr unsigned most_threads = 8;
    if (std::thread::hardware_concurrency() > most_threads)
        setenv("LP_NUM_THREADS", std::to_string(most_threads).c_str(), 0);
}

void start_video(RenderThread::Mode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == RenderThread::Mode::offscreen)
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

struct Made {
    TextureId texture;
    int width, height;
};
struct Freed {
    TextureId texture;
};
struct Filled {
    TextureId texture;
    SDL_Rect place;
    Bitmap pixels;
};
struct Icon {
    Bitmap pixels;
};

/// What the game's thread asked for in one frame.
struct Frame {
    enum class End { nothing, present, read };
    struct Call {
        TextureId texture;
        bool blends;
        int first_corner, corners;

        bool operator==(const Call&) const = default;
    };

    std::vector<std::variant<Made, Freed, Filled, Icon>> textures;
    std::optional<SDL_Rect> viewport;  ///< Set when the frame is drawn.
    std::vector<SDL_Vertex> corners;
    std::vector<Call> calls;
    End end = End::nothing;
    /// Shows what the frame before showed, with the same textures as they were.
    bool repeats = false;

    bool makes(TextureId texture) const {
        return std::ranges::any_of(textures, [texture](const auto& order) {
            const auto* made = std::get_if<Made>(&order);
            return made && made->texture == texture;
        });
    }
    bool draws(TextureId texture) const {
        return std::ranges::any_of(calls, [texture](const Call& call) { return call.texture == texture; });
    }

    /// Keeps what the drawing's vectors hold room for, since the next frame needs about as much. Orders for
    /// textures come in bursts as a screen opens, and room kept for the largest would be held for good.
    void reset() {
        textures = decltype(textures)();
        viewport.reset();
        corners.clear();
        calls.clear();
        end = End::nothing;
        repeats = false;
    }

    bool draws_as(const Frame& other) const {
        return viewport && other.viewport && viewport->x == other.viewport->x &&
               viewport->y == other.viewport->y && viewport->w == other.viewport->w &&
               viewport->h == other.viewport->h && calls == other.calls &&
               corners.size() == other.corners.size() &&
               std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(SDL_Vertex)) == 0;
    }
};

}  // namespace

struct RenderThread::Shared {
    // The render thread's own.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{nullptr, SDL_DestroyRenderer};
    std::unordered_map<TextureId, SDL_Texture*> textures;
    std::vector<int> indices;
    /// Set when what the window shows may have been lost or no longer fits it, until a frame is shown.
    bool is_window_spoilt = true, was_shown = false;

    // The game's thread's own.
    Frame building;
    TextureId last_texture = 0;
    std::vector<SDL_Event> taken;

    // Shared, under the mutex.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool is_ready = false, is_busy = false, is_stopping = false;
    Frame handed;  ///< The render thread's while it is busy.
    std::exception_ptr failure, not_opened;
    /// Let go of between frames, and drawn by none still to come: at once, or once what was handed over
    /// before they were let go of is done, since that may draw them or make them.
    std::vector<TextureId> unused, unused_after_handed;
    std::vector<SDL_Event> events;
    Window window_state;
    Bitmap pixels_read;
    double last_frame_seconds = 0, uploading_seconds = 0;
    int frames_shown = 0;
    std::thread thread;

    void open(Mode mode, int width, int height);
    void run();
    void carry_out(Frame& frame);
    void destroy(TextureId texture);
    void draw(const Frame& frame);
    void take_window_events();
    void close();

    // On the game's thread.
    void hand_over(Frame::End end);
    void upload(bool waits);
    /// Until the window is open, and rethrows why it could not be, as often as asked.
    std::unique_lock<std::mutex> lock_when_open() const;
    /// Until the render thread is idle, then rethrows what went wrong in the last frame handed over.
    std::unique_lock<std::mutex> wait_for_idle();
};

void RenderThread::Shared::open(Mode mode, int width, int height) {
    start_video(mode);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const std::string title = Application::product_name();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Asking for OpenGL at once saves the renderer from making the window a second time.
    for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, flags | api));
        if (window) break;
    }
    if (!window) {
        SDL_VideoQuit();
        fail("Cannot open a window");
    }
    if (mode != Mode::offscreen) SDL_SetWindowMinimumSize(window.get(), 320, 180);
    renderer.reset(
        SDL_CreateRenderer(window.get(), -1, mode == Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        const std::string error = SDL_GetError();
        window.reset();
        SDL_VideoQuit();
        throw std::runtime_error("Cannot draw in the window (" + error + ")");
    }
    SDL_StopTextInput();
    take_window_events();
}

void RenderThread::Shared::close() {
    for (const auto& [id, texture] : textures) SDL_DestroyTexture(texture);
    textures.clear();
    renderer.reset();
    window.reset();
    SDL_VideoQuit();
}

void RenderThread::Shared::run() {
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return is_busy || is_stopping || !unused.empty(); });
        const std::vector<TextureId> to_destroy = std::exchange(unused, {});
        const bool has_frame = is_busy;
        if (!has_frame && to_destroy.empty()) break;
        lock.unlock();

        for (const TextureId texture : to_destroy) destroy(texture);
        if (!has_frame) continue;
        const auto started = std::chrono::steady_clock::now();
        std::exception_ptr failed;
        try {
            carry_out(handed);
        } catch (...) {
            failed = std::current_exception();
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

        lock.lock();
        for (const TextureId texture : std::exchange(unused_after_handed, {})) destroy(texture);
        if (failed && !failure) failure = failed;
        if (std::exchange(was_shown, false)) ++frames_shown;
        // A frame's pictures may have gone ahead of it, and their uploads count as part of it.
        if (handed.end == Frame::End::nothing) {
            uploading_seconds += took.count();
        } else {
            last_frame_seconds = took.count() + std::exchange(uploading_seconds, 0);
        }
        is_busy = false;
        changed.notify_all();
    }
    close();
}

void RenderThread::Shared::destroy(TextureId texture) {
    if (const auto found = textures.find(texture); found != textures.end()) {
        SDL_DestroyTexture(found->second);
        textures.erase(found);
    }
}

void RenderThread::Shared::carry_out(Frame& frame) {
    // Before drawing, so that the renderer has seen a change of size first.
    // Pictures that go ahead of their frame need nothing of the window.
    const bool is_upload = frame.end == Frame::End::nothing;
    if (!is_upload) take_window_events();
    for (auto& order : frame.textures) {
        if (const auto* freed = std::get_if<Freed>(&order)) {
            if (!frame.draws(freed->texture)) destroy(freed->texture);
        } else if (const auto* made = std::get_if<Made>(&order)) {
            SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_STATIC, made->width, made->height);
            if (!texture) fail("Cannot make a texture");
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            textures[made->texture] = texture;
        } else if (auto* filled = std::get_if<Filled>(&order)) {
            if (const auto found = textures.find(filled->texture); found != textures.end()) {
                SDL_UpdateTexture(found->second, &filled->place, filled->pixels.pixels.data(),
                                  4 * filled->pixels.width);
            }
            // The renderer has a copy, and a level's pictures come to tens of megabytes.
            filled->pixels = {};
        } else if (auto* icon = std::get_if<Icon>(&order)) {
            Bitmap& pixels = icon->pixels;
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width, pixels.height, 32,
                                                   4 * pixels.width, SDL_PIXELFORMAT_RGBA32);
            SDL_SetWindowIcon(window.get(), surface);
            SDL_FreeSurface(surface);
        }
    }
    // What is on the screen already stays there, unless the window has lost it.
    const bool is_still = frame.repeats && !is_window_spoilt;
    if (frame.viewport && !is_still) draw(frame);
    // A texture may be let go of in the frame that last draws it.
    for (const auto& order : frame.textures) {
        if (const auto* freed = std::get_if<Freed>(&order)) destroy(freed->texture);
    }

    if (frame.end == Frame::End::present && frame.viewport && !is_still) {
        SDL_RenderPresent(renderer.get());
        is_window_spoilt = false;
        was_shown = true;
    } else if (frame.end == Frame::End::read && frame.viewport) {
        Bitmap bitmap{frame.viewport->w, frame.viewport->h, {}};
        bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
        if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                 4 * bitmap.width) != 0) {
            fail("Cannot read the screen");
        }
        for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
        const std::scoped_lock lock(mutex);
        pixels_read = std::move(bitmap);
    }
    // And after, for what arrived while it drew, since the game's thread is about to ask.
    if (!is_upload) take_window_events();
}

void RenderThread::Shared::draw(const Frame& frame) {
    SDL_Renderer* const target = renderer.get();
    SDL_RenderSetViewport(target, nullptr);
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
    SDL_RenderSetViewport(target, &*frame.viewport);
    for (int quad = static_cast<int>(indices.size() / 6); quad < static_cast<int>(frame.corners.size() / 4);
         ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    for (const Frame::Call& call : frame.calls) {
        SDL_Texture* texture = nullptr;
        if (call.texture != 0) {
            const auto found = textures.find(call.texture);
            if (found == textures.end()) continue;
            texture = found->second;
        }
        const SDL_BlendMode mode = call.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(target, mode);
        SDL_RenderGeometry(target, texture, &frame.corners[static_cast<std::size_t>(call.first_corner)],
                           call.corners, indices.data(), call.corners / 4 * 6);
    }
}

void RenderThread::Shared::take_window_events() {
    SDL_PumpEvents();
    std::vector<SDL_Event> arrived;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        const bool is_finger =
            event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION;
        // A touchpad's fingers are not on the screen; it moves the mouse instead.
        if (is_finger && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) continue;
        if (event.type == SDL_WINDOWEVENT && event.window.event != SDL_WINDOWEVENT_MOVED)
            is_window_spoilt = true;
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
            is_window_spoilt = true;
        arrived.push_back(event);
    }
    Window now;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    now.pixels = {static_cast<float>(width), static_cast<float>(height)};
    SDL_GetWindowSize(window.get(), &width, &height);
    now.units = {static_cast<float>(width), static_cast<float>(height)};
    now.is_minimised = (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;

    const std::scoped_lock lock(mutex);
    window_state = now;
    events.insert(events.end(), arrived.begin(), arrived.end());
    // Nobody takes them from a window that only makes pictures for tests.
    constexpr std::ptrdiff_t most_kept = 4096;
    if (std::ssize(events) > most_kept) events.erase(events.begin(), events.end() - most_kept);
}

RenderThread::RenderThread(Mode mode, int width, int height) : shared_(std::make_unique<Shared>()) {
    Shared& shared = *shared_;
    // Before the thread that makes the renderer, which reads it.
    limit_rasteriser_threads();
    shared.thread = std::thread([&shared, mode, width, height] {
        std::exception_ptr failed;
        try {
            shared.open(mode, width, height);
        } catch (...) {
            failed = std::current_exception();
        }
        {
            const std::scoped_lock lock(shared.mutex);
            shared.not_opened = failed;
            shared.is_ready = true;
            shared.changed.notify_all();
        }
        if (!failed) shared.run();
        // SDL keeps its last error for each thread, and only frees that of a thread it made itself.
        SDL_TLSCleanup();
    });
}

std::unique_lock<std::mutex> RenderThread::Shared::lock_when_open() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return is_ready; });
    if (not_opened) std::rethrow_exception(not_opened);
    return lock;
}

RenderThread::~RenderThread() {
    Shared& shared = *shared_;
    {
        const std::scoped_lock lock(shared.mutex);
        shared.is_stopping = true;
        shared.changed.notify_all();
    }
    shared.thread.join();
}

RenderThread::Window RenderThread::window() const {
    const std::unique_lock lock = shared_->lock_when_open();
    return shared_->window_state;
}

void RenderThread::take_events(const std::function<void(const SDL_Event&)>& take) {
    Shared& shared = *shared_;
    {
        const std::unique_lock lock = shared.lock_when_open();
        shared.taken.swap(shared.events);
    }
    for (const SDL_Event& event : shared.taken) take(event);
    shared.taken.clear();
}

void RenderThread::set_icon(Bitmap icon) { shared_->building.textures.emplace_back(Icon{std::move(icon)}); }

TextureId RenderThread::make_texture(int width, int height) {
    const TextureId texture = ++shared_->last_texture;
    shared_->building.textures.emplace_back(Made{texture, width, height});
    return texture;
}

void RenderThread::free_texture(TextureId texture) {
    Shared& shared = *shared_;
    if (shared.building.makes(texture) || shared.building.draws(texture)) {
        shared.building.textures.emplace_back(Freed{texture});
        return;
    }
    // At once, rather than with the next frame, so that a scene's pictures are gone before the next one's are
    // read.
    const std::scoped_lock lock(shared.mutex);
    (shared.is_busy ? shared.unused_after_handed : shared.unused).push_back(texture);
    shared.changed.notify_all();
}

void RenderThread::fill_texture(TextureId texture, int x, int y, Bitmap pixels) {
    const SDL_Rect place{x, y, pixels.width, pixels.height};
    shared_->building.textures.emplace_back(Filled{texture, place, std::move(pixels)});
}

void RenderThread::clear(int x, int y, int width, int height) {
    Frame& frame = shared_->building;
    frame.viewport = SDL_Rect{x, y, width, height};
    frame.corners.clear();
    frame.calls.clear();
}

void RenderThread::draw_quads(TextureId texture, bool blends, std::span<const Vertex> corners) {
    Frame& frame = shared_->building;
    if (corners.empty()) return;
    const std::size_t first = frame.corners.size();
    frame.calls.push_back({texture, blends, static_cast<int>(first), static_cast<int>(corners.size())});
    frame.corners.resize(first + corners.size());
    std::memcpy(&frame.corners[first], corners.data(), corners.size_bytes());
}

std::unique_lock<std::mutex> RenderThread::Shared::wait_for_idle() {
    std::unique_lock lock = lock_when_open();
    changed.wait(lock, [this] { return !is_busy; });
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    return lock;
}

void RenderThread::Shared::hand_over(Frame::End end) {
    const std::unique_lock lock = wait_for_idle();
    // A still screen is drawn once, rather than at every refresh: the renderer pays for each pixel.
    building.repeats = end == Frame::End::present && handed.end == Frame::End::present &&
                       building.textures.empty() && building.draws_as(handed);
    std::swap(handed, building);
    handed.end = end;
    building.reset();
    is_busy = true;
    changed.notify_all();
}

void RenderThread::Shared::upload(bool waits) {
    std::unique_lock lock = wait_for_idle();
    handed.reset();
    // What the frame being built draws is let go of after that frame.
    std::vector<std::variant<Made, Freed, Filled, Icon>>& orders = building.textures;
    const auto handed_on = std::stable_partition(orders.begin(), orders.end(), [this](const auto& order) {
        const auto* freed = std::get_if<Freed>(&order);
        return freed && building.draws(freed->texture);
    });
    std::move(handed_on, orders.end(), std::back_inserter(handed.textures));
    orders.erase(handed_on, orders.end());
    is_busy = true;
    changed.notify_all();
    if (waits) changed.wait(lock, [this] { return !is_busy; });
}

void RenderThread::present() { shared_->hand_over(Frame::End::present); }

void RenderThread::upload() { shared_->upload(true); }

void RenderThread::upload_ahead() { shared_->upload(false); }

Bitmap RenderThread::read_pixels() {
    Shared& shared = *shared_;
    shared.hand_over(Frame::End::read);
    std::unique_lock lock(shared.mutex);
    shared.changed.wait(lock, [&] { return !shared.is_busy; });
    if (shared.failure) std::rethrow_exception(std::exchange(shared.failure, nullptr));
    return std::exchange(shared.pixels_read, {});
}

void RenderThread::wait_until_drawn() {
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait(lock, [this] { return !shared_->is_busy; });
}

int RenderThread::frames_shown() const {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->frames_shown;
}

double RenderThread::last_frame_seconds() const {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->last_frame_seconds;
}
