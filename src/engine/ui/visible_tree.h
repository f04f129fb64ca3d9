#pragma once

#include "engine/ui/canvas.h"

/// Calls `visit(object, to_screen)` for an object and what is drawn with it, parents first.
template <class Visit>
void visit_ui_subtree(Object& object, const Transform& to_screen, const Visit& visit) {
    if (to_screen.determinant() == 0) return;
    visit(object, to_screen);
    for (int i = 0; i < object.child_count(); ++i) {
        Object& child = object.child(i);
        // A child with a layer of its own is visited with that layer.
        if (child.is_active() && !UiLayer::is_on(child))
            visit_ui_subtree(child, to_screen * child.to_parent(), visit);
    }
}

/// Every active object below a canvas that is not scaled to nothing, back to front.
template <class Visit>
void visit_visible_ui(const Visit& visit) {
    for (const UiLayer* layer : UiLayer::in_order())
        visit_ui_subtree(layer->object(), layer->object().to_world(), visit);
}
