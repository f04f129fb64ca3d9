#pragma once

#include <map>

#include "engine/platform/input.h"
#include "engine/ui/controls.h"

/// Turns fingers, the mouse and keys into presses, clicks and drags. Only the engine uses it.
class Pointers {
public:
    /// One for each engine.
    struct State {
        struct Pointer {
            Vec2 went_down_at, point;
            Ref<Button> button;
            Ref<Draggable> draggable;
            bool is_dragging = false;
        };
        std::map<Input::PointerId, Pointer> pointers;
        std::map<Key, Ref<Button>> keys;
    };

    static void down(Input::PointerId id, Vec2 point);
    static void move(Input::PointerId id, Vec2 point);
    static void up(Input::PointerId id, Vec2 point);
    /// Whether it pressed a button.
    static bool key_down(Key key);
    static void key_up(Key key);

    /// Lets keys that are already down press the pedals that have come within reach.
    static void press_waiting_pedals();
    static void release(Button& button);
    static void release_all();

private:
    /// Ends a hold without a click.
    static void drop(Ref<Button>& button);
};
