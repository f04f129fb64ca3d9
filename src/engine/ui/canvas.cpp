/*
 * Tracks the enabled interface layers and scales canvases to the screen. Enabling and disabling a
 * layer edit one list in the engine's state, and the queries read it from there.
 */
#include "engine/ui/canvas.h"

#include "engine/engine_state.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace {
std::vector<UiLayer*>& active_layers() { return engine_state().ui_layers.active; }
}  // namespace

void UiLayer::on_enable() { active_layers().push_back(this); }

void UiLayer::on_disable() { std::erase(active_layers(), this); }

bool UiLayer::is_on(const Object& object) {
    return std::ranges::any_of(active_layers(),
                               [&](const UiLayer* layer) { return &layer->object() == &object; });
}

std::vector<UiLayer*> UiLayer::in_order() {
    std::vector<UiLayer*> layers = active_layers();
    // Sorts the copy, so the shared list stays as it was. Level decides first: a popup shown at 3
    // still comes after a hud shown at 9.
    std::sort(layers.begin(), layers.end(), [](const UiLayer* a, const UiLayer* b) {
        return std::pair(a->level, a->object().shown_at()) < std::pair(b->level, b->object().shown_at());
    });
    return layers;
}

void Canvas::on_create() { fit(); }

void Canvas::fit() {
    // A screen of 1920 by 1080 gives a scale of 1.2 and a canvas of 1600 by 900 units.
    const float scale = Screen::size().x / width;
    object().set_scale(scale);
    object().place({.offset = Screen::size() / 2, .size = Screen::size() / scale});
}

void Canvas::fit_all() {
    for (const Object* root : {&Scenes::root(), &Scenes::kept_root()}) {
        for (Canvas* canvas : root->find_all_below<Canvas>()) canvas->fit();
    }
}
