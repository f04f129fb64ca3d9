/*
 * Queues input as closures and applies them all in `dispatch`, so that key and focus state changes
 * at one point of the frame. Keys update the sets in the engine's `State` and go on to `Pointers`,
 * which also receives the pointer events. The queries just read those sets.
 */
#include "engine/platform/input.h"

#include <SDL.h>

#include <functional>
#include <set>

#include "engine/engine_state.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointers.h"

namespace Input {
namespace {

State& state() { return engine_state().input; }

void apply_key(Key key, bool is_down) {
    // A second down without an up between them is dropped, as is an up for a key that is not held.
    if (is_down == state().held.contains(key)) return;
    if (is_down) {
        state().held.insert(key);
        // Stays until the next `dispatch`, so a key pressed and released within one frame still
        // counts as having gone down, though it is no longer held.
        state().newly_down.insert(key);
        if (Pointers::key_down(key)) state().taken.insert(key);
    } else {
        state().held.erase(key);
        Pointers::key_up(key);
    }
}

void apply_focus(bool has_focus) {
    if (std::exchange(state().focused, has_focus) == has_focus) return;
    if (!has_focus) {
        // The releases may go to another window, which would leave the keys stuck. If one does
        // arrive later, `apply_key` ignores it.
        state().held.clear();
        Pointers::release_all();
    }
    Stage::announce_focus(has_focus);
}

}  // namespace

bool is_held(Key key) { return state().held.contains(key); }
bool went_down(Key key) { return state().newly_down.contains(key); }
bool was_taken(Key key) { return state().taken.contains(key); }
bool has_focus() { return state().focused; }

float horizontal() {
    const bool right = is_held(Key::Right) || is_held(Key::D), left = is_held(Key::Left) || is_held(Key::A);
    // Both directions together give 1 - 1 = 0.
    return static_cast<float>(right) - static_cast<float>(left);
}

std::optional<Key> key_named(const std::string& name) {
    switch (SDL_GetScancodeFromName(name.c_str())) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

bool is_key_name(const std::string& name) {
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

void post_pointer_down(PointerId pointer, Vec2 screen_point) {
    state().posted.emplace_back([=] { Pointers::down(pointer, screen_point); });
}

void post_pointer_move(PointerId pointer, Vec2 screen_point) {
    state().posted.emplace_back([=] { Pointers::move(pointer, screen_point); });
}

void post_pointer_up(PointerId pointer, Vec2 screen_point) {
    state().posted.emplace_back([=] { Pointers::up(pointer, screen_point); });
}

void post_key(Key key, bool is_down) {
    state().posted.emplace_back([=] { apply_key(key, is_down); });
}

void post_focus(bool has_focus) {
    state().posted.emplace_back([=] { apply_focus(has_focus); });
}

void dispatch() {
    // Cleared before anything is applied, so both sets describe this frame alone.
    state().newly_down.clear();
    state().taken.clear();
    // The list is taken out first. What a handler posts meanwhile goes into the new one and waits
    // for the next frame, without disturbing this loop.
    for (const auto& apply : std::exchange(state().posted, {})) apply();
}

}  // namespace Input
