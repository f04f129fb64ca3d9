/*
 * Links the tab buttons to the pages and draws which tab is current. A press only opens the page
 * through `HomeManager`; the page then calls `set_tab_active`, so the bar is also right when a
 * page is opened by other means.
 */
#include "frontend/screens/tab_manager.h"

#include "analytics/analytics.h"
#include "engine/ui/controls.h"
#include "frontend/screens/home_manager.h"
#include "frontend/util/badge_sign.h"
#include "frontend/util/helper.h"

void tab_manager::set_tab_active(const Ref<Object>& tab) {
    current_tab = tab;
    for (const Ref<Object>& item : {item_map, item_garage, item_level, item_rank, item_shop}) {
        // A null `tab` equals none of the items, so all of them get their inactive picture.
        helper::get_child(*item, "bg_active")->set_active(item == tab);
        helper::get_child(*item, "bg")->set_active(item != tab);
    }
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

void tab_manager::on_start() {
    HomeManager& home = *HomeManager::_homeManager;
    on_select(*item_map, "map", bind(home, &HomeManager::OpenMapPanel));
    on_select(*item_garage, "garage", bind(home, &HomeManager::OpenVehiclePanel));
    on_select(*item_level, "level", bind(home, &HomeManager::OpenLevelPanel));
    on_select(*item_rank, "rank", bind(home, &HomeManager::OpenRank_panel));
    on_select(*item_shop, "shop", bind(home, &HomeManager::OpenIAP, "tab", ui_helper::PLACE::MAP, false));
    item_rank->set_active(false);
}

void tab_manager::on_select(Object& tab, const char* log_name, const std::function<void()>& open_page) {
    tab.require<Button>().on_click.set([self = Ref(*this), item = Ref(tab), log_name, open_page] {
        // Pressing the current tab stops here, so the page is not reopened and no interstitial is
        // offered.
        if (self->is_same_tab(item)) return helper::LOG_EDITOR("same tab, no work");
        open_page();
        analytics_v3::log("select_tab", log_name);
    });
}
