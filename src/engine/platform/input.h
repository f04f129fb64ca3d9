#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

/// The keys that the game listens to. Escape is the device's back key.
enum class Key { Left, Right, A, D, Space, Return, Escape };

/// The window, the playtest tool and the tests all feed input through the `post_` functions. It takes
/// effect, in order, at the start of the next frame.
namespace Input {

bool is_held(Key key);
bool went_down(Key key);  ///< In this frame.
/// It went down in this frame and pressed a button.
bool was_taken(Key key);
/// The "Horizontal" axis: 1 for Right or D, -1 for Left or A, 0 for neither or both.
float horizontal();
bool has_focus();

/// By its SDL name. Empty for any other key.
std::optional<Key> key_named(const std::string& name);
/// Whether SDL knows the name, be it of a key that the game ignores.
bool is_key_name(const std::string& name);

using PointerId = long long;

void post_pointer_down(PointerId pointer, Vec2 screen_point);
void post_pointer_move(PointerId pointer, Vec2 screen_point);
void post_pointer_up(PointerId pointer, Vec2 screen_point);
void post_key(Key key, bool is_down);
void post_focus(bool has_focus);

/// For the engine's loop.
void dispatch();

/// What was posted and what is held. One for each engine.
struct State {
    std::vector<std::function<void()>> posted;
    std::set<Key> held, newly_down, taken;
    bool focused = true;
};

}  // namespace Input
