/*
 * Carries out what the home screen's links and popups ask of the application root. The link
 * methods open a page outside the game, and most of them log it. The popup and closing methods
 * work on the home screen's own objects, so `home_GUI::Instance` and `HomeManager::_homeManager`
 * must be set before they are called.
 */
#include "analytics/analytics.h"
#include "core/game_controller.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "engine/net/network.h"
#include "engine/ui/graphic.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/screens/home_gui.h"
#include "frontend/screens/home_manager.h"
#include "frontend/screens/level_gui.h"
#include "frontend/social/ask_popup.h"
#include "frontend/social/constants.h"
#include "frontend/social/fb.h"
#include "frontend/util/badge_sign.h"

void game_controller::more_game() {
    Network::open_url(constants::URL_DEVELOPER_ANDROID());
    analytics_v3::log("more_game");
}

void game_controller::rate() {
    Network::open_url(constants::URL_STORE_ANDROID());
    analytics_v3::log("rate", std::to_string(GameManager::count_play_finish()));
}

void game_controller::like() {
    // Needs an `fb` component on the same object as this one.
    get_fb()->OpenFacebookPage();
    analytics_v3::log("like");
}

void game_controller::youtube() { Network::open_url(constants::URL_YOUTUBE_CHANNEL()); }

void game_controller::show_ask_popup(const std::string& message, int price, Sprite bg, vask_event ae) {
    Object& popup =
        resources_controller_v1::load_prefab_CLONE("popup/ask_popup", home_GUI::Instance->object(), false);
    // The callback is moved into the popup, so `ae` must not be used after this line.
    popup.require<ask_popup_v0_1>().show_message(message, price, std::move(ae));
    popup.get_or_add<Image>().sprite = bg;
}

void game_controller::show_parental_gates_popup(const std::string& /*delivery_to_str*/,
                                                const parental_gates_callback& pgc) {
    pgc();
}

void game_controller::close_all_GUI() {
    const HomeManager& home = *HomeManager::_homeManager;
    // The unlock button is held by the vehicle selector, not by the home manager, so it is fetched
    // through the vehicle panel.
    const Ref<Object> unlock_btn = home.vehiclePanel->require<vehicle_selector>().unlock_btn;
    for (const Ref<Object>& page : {home.mapPanel, home.vehiclePanel, unlock_btn, home.upgradeCarPanel,
                                    home.rank_panel, home.IAPPanel}) {
        page->set_active(false);
    }
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    level_GUI::close_static();
}
