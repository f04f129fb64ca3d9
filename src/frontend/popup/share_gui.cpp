/*
 * Hosts the popups: passes their paths on to the resource loader with its own object as parent, so
 * Instance must be set before a load. It also switches the overlay that catches taps and logs
 * them.
 */
#include "frontend/popup/share_gui.h"

#include "analytics/analytics.h"
#include "engine/ui/controls.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/util/small_components.h"

void share_GUI::on_create() { keep_first(Instance, *this); }

void share_GUI::on_start() { Scenes::keep_across_loads(object()); }

Object& share_GUI::load_cached(std::string_view path) {
    return resources_controller_v1::load_prefab_CLONE(path, Instance->object(), false);
}

Object& share_GUI::prepare_cached(std::string_view path) {
    return resources_controller_v1::prepare_prefab(path, Instance->object());
}

void share_GUI::show_anti_click(bool is_border, const std::string& analytics_refer) {
    anti_click->set_active(true);
    // The handler keeps its own copy of the text, because it outlives this call.
    anti_click->require<Button>().on_click.set(
        [analytics_refer] { analytics_v3::log("anti_click", analytics_refer); });
    anti_click->move_to_front();
    for (Object* border : anti_click->children()) border->set_active(is_border);
}

void share_GUI::hide_anti_click(float time_delay) {
    call_after(time_delay, [this] { anti_click->set_active(false); });
}
