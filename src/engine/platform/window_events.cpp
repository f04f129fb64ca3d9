#include "engine/platform/window_events.h"

#include <SDL.h>

#include <csignal>

#include "engine/platform/input.h"
#include "engine/render/display.h"

namespace {

constexpr Input::PointerId mouse = -1;

volatile std::sig_atomic_t is_stopping = 0;

void post_mouse(const SDL_Event& event, const Display& display) {
    const auto point = [&](int x, int y) {
        return display.to_screen_point({static_cast<float>(x), static_cast<float>(y)});
    };
    if (event.type == SDL_MOUSEMOTION)
        return Input::post_pointer_move(mouse, point(event.motion.x, event.motion.y));
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const auto post = event.type == SDL_MOUSEBUTTONDOWN ? Input::post_pointer_down : Input::post_pointer_up;
    post(mouse, point(event.button.x, event.button.y));
}

/// Only fingers on the screen come here: a touchpad's move the mouse instead.
void post_finger(const SDL_TouchFingerEvent& finger, const Display& display) {
    const auto post = finger.type == SDL_FINGERDOWN ? Input::post_pointer_down
                      : finger.type == SDL_FINGERUP ? Input::post_pointer_up
                                                    : Input::post_pointer_move;
    post(finger.fingerId, display.to_screen_point(Vec2{finger.x, finger.y} * display.size_in_window_units()));
}

void post_key(const SDL_KeyboardEvent& event) {
    // By position, so that A and D lie side by side on every layout.
    const std::optional<Key> key = Input::key_named(SDL_GetScancodeName(event.keysym.scancode));
    if (key && event.repeat == 0) Input::post_key(*key, event.type == SDL_KEYDOWN);
}

}  // namespace

void catch_stop_signals() {
    const auto stop = [](int) { is_stopping = 1; };
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, stop);
    // A game started under nohup was asked to outlive its terminal.
    struct sigaction hangup {};
    sigaction(SIGHUP, nullptr, &hangup);
    if (hangup.sa_handler != SIG_IGN) std::signal(SIGHUP, stop);
    // A limit on file size is a full disk, not a reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool pump_window_events(Display& display) {
    display.take_events([&display](const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: is_stopping = 1; break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: post_mouse(event, display); break;
            case SDL_FINGERMOTION:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: post_finger(event.tfinger, display); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: post_key(event.key); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::post_focus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::post_focus(false);
                break;
            default: break;
        }
    });
    return is_stopping == 0;
}
