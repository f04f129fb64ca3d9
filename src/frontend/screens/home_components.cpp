/*
 * Four small behaviours for screens and popups: two remove their popup or object, one picks which
 * child shows, and one rescales its object on each frame.
 */
#include "frontend/screens/home_components.h"

#include "analytics/analytics.h"
#include "core/progress/vehicle_selector.h"
#include "engine/ui/controls.h"
#include "frontend/popup/popup_core.h"

void close_btn::on_start() {
    object().require<Button>().on_click.set([self = Ref(*this)] { destroy(*self->object().parent()); });
}

void back_android::on_frame() {
    if (!Input::went_down(Key::Escape) || Input::was_taken(Key::Escape)) return;
    if (auto* popup = object().get<popup_core>()) {
        popup->close();
        analytics_v3::log("back", "popup");
    } else {
        destroy(object());
        analytics_v3::log("back", "destroy");
    }
}

void car_preview::on_enable() {
    const int selected = vehicle_selector::selected_vehicle();
    for (int i = 0; i < object().child_count(); ++i) object().child(i).set_active(i == selected);
}

void ScaleWithHeight::on_frame() {
    // Linear between the two heights, which must differ: with 0 and 1000, a parent 500 high gives
    // 0.5. Only the upper end is capped.
    const float scale = (object().parent()->size().y - height_at_zero) / (height_at_one - height_at_zero);
    object().set_scale(std::min(scale, max_scale));
}
