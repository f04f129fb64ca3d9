#include "engine/engine.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/engine_state.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/memory.h"
#include "engine/platform/window_events.h"
#include "engine/platform/workers.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_painter.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A strip across the screen, over everything and taking no taps.
Object& notice_strip(std::string_view message, Vec2 edge, float height) {
    Object& root = Scenes::kept_root().add_child("notice");
    root.add<Canvas>(UiLayer::advert);
    const Vec2 inward{0, edge.y > 0 ? -height / 2 : height / 2};
    Object& strip = root.add_child("strip", at(edge, inward, {Canvas::width, height}));
    strip.add<Image>().color = Color::rgb(0x242522, 0.9f);
    strip.add_child("message", inset(height * 3 / 16)).add<Text>().set_text(message);
    return root;
}

/// Across the bottom of the screen for a few seconds.
void show_notice(std::string_view message) {
    Object& root = notice_strip(message, anchor::bottom, 64);
    root.get<Canvas>()->call_after(10, [&root] { destroy(root); });
}

/// Along the top while saving fails, where it leaves the pedals free.
void follow_saving(Ref<Object>& notice) {
    if (Prefs::is_saving() != static_cast<bool>(notice)) return;
    if (notice) {
        destroy(*notice);
    } else {
        notice = notice_strip("Your progress is not being saved: the game cannot write to its save.",
                              anchor::top, 40);
    }
}

void fit_screen_to(const Display& display) {
    const Vec2 size = display.size();
    Screen::set_window_size(static_cast<int>(size.x), static_cast<int>(size.y));
}

void open_window(const EngineOptions& options) {
    const auto mode = options.fullscreen ? Display::Mode::fullscreen : Display::Mode::window;
    Display::current() = std::make_unique<Display>(mode, options.width, options.height);
    if (!options.window_icon.empty()) Display::current()->set_icon(options.window_icon);
}

void open_sound() {
    std::unique_ptr<SoundDevice> device = SoundDevice::open(SoundDevice::Kind::speakers);
    if (!device) Log::info("No sound device was found, so the game plays silently.");
    Mixer::set_device(std::move(device));
}

/// A frame up to its drawing.
void update(double seconds) {
    Time::advance(seconds);
    HttpRequest::poll_all();
    Input::dispatch();
    Stage::run_starts();
    Physics::advance();
    Stage::run_frame();
    Scheduler::run_due();
    advance_tweens();
    Stage::run_starts();
    Stage::run_late_frame();
    Pointers::press_waiting_pedals();
}

void free_what_ended() {
    Scheduler::drop_finished();
    Stage::free_destroyed();
}

void change_scene() {
    FramePainter* const painter = Display::current() ? &Display::current()->painter() : nullptr;
    // Before the next scene is built, since nothing draws the last one again, and building a level takes
    // megabytes that the last scene's pictures would otherwise add to.
    if (painter && is_scene_change_due()) painter->forget_textures();
    if (!change_scene_if_due() || !painter) return;
    // The pictures of the world can be read while the new scene has its first update. A scene that passes
    // straight on to another has none worth reading.
    if (!is_scene_change_due()) painter->rehearse(&Drawable::draw_all);
}

/// A frame after its drawing.
void finish_frame(Ref<Object>& unsaved_notice) {
    Scheduler::run_end_of_frame();
    Mixer::update(Time::real_delta());
    Files::finish_writing();
    Prefs::commit_frame();
    follow_saving(unsaved_notice);
    change_scene();
    free_what_ended();
}

}  // namespace

struct Engine::State {
    explicit State(const std::string& path) : data_directory(path) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State() {
        try {
            end_all_scenes();
        } catch (const std::exception& error) {
            Log::error(error.what());
        }
        free_what_ended();
        Files::finish_writing();
        Prefs::close();
        Mixer::set_device(nullptr);
        Display::current().reset();
    }

    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    double pace() {
        const auto period =
            std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / Time::frame_rate_target()));
        next_frame = std::max(next_frame + period, Clock::now() - period / 4);
        std::this_thread::sleep_until(next_frame);
        const Clock::time_point now = Clock::now();
        return Seconds(now - std::exchange(last_frame, now)).count();
    }

    EngineState modules;  ///< First, so that it outlives the rest.
    DataDirectory data_directory;
    Ref<Object> unsaved_notice;
    Clock::time_point last_frame = Clock::now(), next_frame;
    Seconds busy{};
};

Engine::Engine(const EngineOptions& options) {
    tune_allocator();
    if (!options.headless) catch_stop_signals();
    state_ = std::make_unique<State>(options.data_dir);
    Application::set_development(options.development);
    Settings::load(options.settings_file);
    Random::seed(options.seed ? *options.seed : std::random_device()());
    Network::set_opens_urls(!options.headless);
    Screen::set_window_size(options.width, options.height);

    if (!options.headless) {
        open_window(options);
        open_sound();
    }
    if (Prefs::open(Files::data_path("save.db")) == Prefs::Opened::after_damage) {
        show_notice("Your save was damaged. It has been set aside, and the game starts fresh.");
    }
    follow_saving(state_->unsaved_notice);
}

Engine::~Engine() = default;

void Engine::step(double seconds) {
    if (Scenes::active_name().empty()) change_scene();
    update(seconds);
    finish_frame(state_->unsaved_notice);
}

bool Engine::run_frame() {
    Display& display = *Display::current();
    const double seconds = state_->pace();
    if (!pump_window_events(display)) return false;
    if (display.is_minimised()) {
        Input::dispatch();
        Files::finish_writing();
        Prefs::commit_frame();
        follow_saving(state_->unsaved_notice);
        Mixer::update(0, true);
        // Nothing is drawn, but the render thread still looks at the window.
        display.present();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
    }
    fit_screen_to(display);
    if (Scenes::active_name().empty()) change_scene();
    update(seconds);
    // A first scene that only passes on to the next is not worth loading pictures for.
    if (Time::frame() > 1 || !is_scene_change_due()) display.draw();
    display.present();
    finish_frame(state_->unsaved_notice);
    state_->busy = Clock::now() - state_->last_frame;
    return true;
}

void Engine::run() {
    while (run_frame()) continue;
}

double Engine::busy_seconds() const { return state_->busy.count(); }

double Engine::render_seconds() const {
    return Display::current() ? Display::current()->render_seconds() : 0;
}

int Engine::texture_count() const {
    return Display::current() ? Display::current()->painter().texture_count() : 0;
}

int Engine::voice_count() const { return Mixer::voice_count(); }

void Engine::finish_decoding() const {
    Mixer::finish_decoding();
    workers().settle();
}
