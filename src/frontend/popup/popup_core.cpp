/*
 * Shows a popup by activating its object, popping in the panel if there is one and raising it to
 * the front; closing only deactivates it, so it can be shown again.
 */
#include "frontend/popup/popup_core.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "frontend/effects/small_effects.h"
#include "frontend/util/helper.h"

namespace {

/// The object's name without the loader's use count: "[2]settings_GUI" is logged as "settings_GUI".
std::string log_name(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    for (const char bracket : {']', ')'}) {
        const std::size_t first = name.find(bracket);
        if (first == name.npos) continue;
        name.erase(0, first + 1);
        // Keeps what lies between the first and the second bracket: "[3]a]b" becomes "a".
        name = name.substr(0, name.find(bracket));
    }
    return name;
}

}  // namespace

void popup_core::show(bool is_sound) {
    object().set_active(true);
    if (panel) {
        panel->set_active(true);
        // The flag has to be set before the effect's first frame.
        panel->add<effect_popup_show>().is_sound_popup = is_sound;
    }
    object().move_to_front();
    analytics_v3::log("popup", "show", log_name(object().name()));
}

void popup_core::close() {
    // A repeated close ends here and adds no second event to the analytics.
    if (!object().is_active()) {
        helper::LOG_EDITOR(fmt::format("hide detect {} False", object().name()));
        return;
    }
    object().set_active(false);
    analytics_v3::log("popup", "close");
}

void popup_core::close_out_side() {
    object().set_active(false);
    analytics_v3::log("popup", "close_out_side");
}
