/*
 * Follows each finger and key from press to release, and decides whether it holds a button, clicks
 * it or drags a control. down() records what lies under the point, move() turns the press into a
 * drag once it has gone far enough, giving up the button, and up() ends the drag or clicks. A key
 * clicks as it goes down, and is recorded even without a button, so that press_waiting_pedals()
 * can give it one later.
 */
#include "engine/ui/pointers.h"

#include <map>

#include "engine/engine_state.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float drag_threshold = 12;  ///< Canvas units.

using Pointer = Pointers::State::Pointer;

Pointers::State& state() { return engine_state().pointers; }

/// A drag passes through buttons to the control around them, but not through a blocker or out of a layer.
Draggable* draggable_around(const Object* object) {
    for (; object; object = object->parent()) {
        Draggable* draggable = object->get<Draggable>();
        if (draggable && draggable->is_active()) return draggable;
        if (object->get<UiLayer>() || (object->get<Blocker>() && !object->get<Button>())) break;
    }
    return nullptr;
}

bool is_being_dragged(const Ref<Draggable>& control) {
    return std::any_of(state().pointers.begin(), state().pointers.end(), [&](const auto& entry) {
        return entry.second.is_dragging && entry.second.draggable == control;
    });
}

Button* button_for(Key key) {
    Button* topmost = nullptr;
    for (const Object* object : visible_ui_objects()) {
        Button* button = object->get<Button>();
        if (!button || std::ranges::count(button->keys, key) == 0) continue;
        // A button answers a key only if a tap at its position would reach it, so one that is
        // covered there ignores the key.
        if (hit_test(object->position()) == button) topmost = button;
    }
    return topmost;
}

}  // namespace

void Pointers::drop(Ref<Button>& button) {
    if (Button* held = std::exchange(button, nullptr).get()) held->let_go();
}

void Pointers::down(Input::PointerId id, Vec2 point) {
    if (state().pointers.contains(id)) return;
    Blocker* target = hit_test(point);
    if (!target) return;
    auto* button = dynamic_cast<Button*>(target);
    state().pointers[id] = {point, point, button, draggable_around(&target->object())};
    if (button) button->hold();
}

void Pointers::move(Input::PointerId id, Vec2 point) {
    const auto found = state().pointers.find(id);
    if (found == state().pointers.end()) return;
    Pointer& pointer = found->second;
    pointer.point = point;
    Draggable* control = pointer.draggable.get();
    if (!control || !control->is_active()) {
        pointer.draggable = nullptr;
        return;
    }
    if (!pointer.is_dragging) {
        // Measured in canvas units: on a screen 1.5 times as wide as the canvas, the threshold of
        // 12 is 18 pixels.
        const float distance = (point - pointer.went_down_at).length() * Canvas::width / Screen::size().x;
        if (distance < drag_threshold) return;
        drop(pointer.button);
        // Another finger already drags this control. The test repeats with each move, so this
        // finger can take over once the other has let go.
        if (is_being_dragged(control)) return;
        pointer.is_dragging = true;
        guarded(control, [&] { control->begin_drag(pointer.went_down_at); });
    }
    guarded(control, [&] { control->drag(point); });
}

void Pointers::up(Input::PointerId id, Vec2 point) {
    // The last step counts as a move, so a quick flick that ends far away becomes a drag and not a
    // click.
    move(id, point);
    const auto entry = state().pointers.extract(id);
    if (entry.empty()) return;
    Pointer& pointer = entry.mapped();
    if (Draggable* control = pointer.draggable.get(); control && pointer.is_dragging) {
        guarded(control, [&] { control->end_drag(point); });
    }
    // drop() empties the reference, so a copy is kept for the click. After a drag the copy is
    // null, since move() has already dropped the button.
    const Ref<Button> button = pointer.button;
    drop(pointer.button);
    if (button && hit_test(point) == button.get()) button->on_click.raise(button.get());
}

bool Pointers::key_down(Key key) {
    Button* button = button_for(key);
    state().keys[key] = button;
    if (!button) return false;
    button->hold();
    if (button->is_active()) button->on_click.raise(button);
    return true;
}

void Pointers::key_up(Key key) {
    if (const auto entry = state().keys.extract(key); !entry.empty()) drop(entry.mapped());
}

void Pointers::press_waiting_pedals() {
    for (auto& [key, held] : state().keys) {
        Button* button = held ? nullptr : button_for(key);
        if (!button || !button->is_pedal) continue;
        held = button;
        button->hold();
    }
}

void Pointers::release(Button& button) {
    if (!button.is_held()) return;
    for (auto& [id, pointer] : state().pointers) {
        if (pointer.button.get() == &button) drop(pointer.button);
    }
    for (auto& [key, held] : state().keys) {
        // The key's entry stays without a button, so press_waiting_pedals() can press a pedal with
        // it again.
        if (held.get() == &button) drop(held);
    }
}

void Pointers::release_all() {
    while (!state().pointers.empty()) {
        auto& [id, pointer] = *state().pointers.begin();
        // Without its button the pointer cannot click in up(), which still ends a drag and removes
        // the entry.
        drop(pointer.button);
        up(id, pointer.point);
    }
    while (!state().keys.empty()) key_up(state().keys.begin()->first);
}
