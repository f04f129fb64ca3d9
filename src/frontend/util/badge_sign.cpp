/*
 * Keeps a marker on an object in step with a rule chosen by the badge's type. When it starts, a
 * badge enters itself in the manager's list and refreshes; `refresh_sign` later asks the rule
 * again for the listed badges of one type or of all. The manager sits on the object of
 * `share_GUI::Instance`, which must therefore exist before the first badge starts.
 */
#include "frontend/util/badge_sign.h"

#include "core/game_controller.h"
#include "core/progress/map_data.h"
#include "core/progress/upgrade_car.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "engine/scene/game_time.h"
#include "frontend/effects/small_effects.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/popup/share_gui.h"
#include "frontend/screens/settings_gui.h"
#include "frontend/screens/tab_manager.h"

// Acts only on a change: a marker that is due and present, or neither, is left alone. `sign_UI` is
// not reset after the destroy, so the next refresh relies on the reference reading as empty once
// its object is gone.
void badge_sign::refresh() {
    const bool is_due = is_show();
    if (is_due && !sign_UI) {
        sign_UI = resources_controller_v1::load_prefab_CLONE("racing/badge_sign", object(), true);
    }
    if (!is_due && sign_UI) destroy(*sign_UI);
}

bool badge_sign::is_show() const {
    const bool has_played = !UpgradeCar::is_fist_time_play();
    switch (type) {
        case TYPE::ALL:
        case TYPE::VIDEO: return true;
        case TYPE::SETTINGS:
        // Due from the fifth finished play, until the rating is marked as done.
        case TYPE::RATE: return !settings_GUI::rate_sm.is_reward() && GameManager::count_play_finish() > 4;
        case TYPE::MAP:
            // The tab's badge goes away while its own page is open; the badge for `MAP_ITEM` has
            // no such condition.
            return has_played && map_data::is_available_for_unlock() && !tab_manager::is_map_active();
        case TYPE::MAP_ITEM: return has_played && map_data::is_available_for_unlock();
        case TYPE::GARAGE:
            return has_played && !tab_manager::is_garage_active() &&
                   (garage_selector_GUI::is_available_for_unlock_all() ||
                    UpgradeCar::is_available_for_upgrade());
        case TYPE::GARAGE_UNLOCK:
            return has_played &&
                   garage_selector_GUI::is_available_for_unlock(vehicle_selector::selected_vehicle());
        case TYPE::GARAGE_UPGRADE: return has_played && UpgradeCar::is_available_for_upgrade();
        case TYPE::NO2: return game_controller::NO2_is_need_buy();
        // `GIFT`, `VIP` and `EXP` have no rule and end here, so they never show a marker.
        default: return false;
    }
}

void badge_sign::on_start() {
    badge_sign_manager::add(object());
    refresh();
}

void badge_sign::on_destroy() {
    if (sign_UI) destroy(*sign_UI);
    badge_sign_manager::remove(object());
}

badge_sign_manager* badge_sign_manager::Instance() {
    // Null without a host, and also before the first badge has added the manager to it.
    return share_GUI::Instance ? share_GUI::Instance->object().get<badge_sign_manager>() : nullptr;
}

void badge_sign_manager::add(Object& marked) {
    auto& list = share_GUI::Instance->object().get_or_add<badge_sign_manager>().list_working;
    // An object is listed once, however often it is added.
    if (std::ranges::find(list, Ref(marked)) == list.end()) list.emplace_back(marked);
}

void badge_sign_manager::remove(const Object& marked) {
    // The host may be gone before its badges, in which case there is no list left to clean up.
    if (badge_sign_manager* manager = Instance()) {
        std::erase_if(manager->list_working,
                      [&marked](const Ref<Object>& entry) { return entry.get() == &marked; });
    }
}

void badge_sign_manager::refresh_sign(badge_sign::TYPE type) {
    const badge_sign_manager* manager = Instance();
    if (!manager) return;
    for (const Ref<Object>& marked : manager->list_working) {
        auto& badge = marked->require<badge_sign>();
        // The match is exact: `MAP` does not refresh `MAP_ITEM`, and a badge whose own type is
        // `ALL` is refreshed only by a request for `ALL`.
        if (type == badge_sign::TYPE::ALL || type == badge.type) badge.refresh();
    }
}

void badge_sign_UI::on_frame() {
    // With the default values, a new pulse starts on the first frame more than 0.51 seconds after
    // the last one.
    if (Time::now() - time <= time_beat + time_rest) return;
    time = Time::now();
    effect_zoom_v1::pulse(object(), 1.1f, time_beat);
}
