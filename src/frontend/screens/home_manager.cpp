/*
 * Opens the home screen's pages and prepares saves and greetings when the scene begins. A page is
 * opened by hiding the others, activating its panel and, except for the upgrade panel, calling
 * `frame_page` for the background, sound, tab and back button. The tab bar and the back button
 * both end up in these methods, so the current tab is set here rather than by the button that was
 * pressed. Work on old saves runs at creation, and stored marks keep it from being repeated.
 */
#include "frontend/screens/home_manager.h"

#include <fmt/core.h>

#include "ad_management/ad_manager.h"
#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/game_controller.h"
#include "core/progress/game_data.h"
#include "core/progress/garage_selector_gui.h"
#include "core/progress/map_data.h"
#include "engine/platform/log.h"
#include "engine/storage/prefs.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/screens/first_launch.h"
#include "frontend/screens/home_gui.h"
#include "frontend/screens/level_gui.h"
#include "frontend/screens/settings_gui.h"
#include "frontend/screens/tab_manager.h"

using Velmora::AdManagement::AdManager;
using PLACE = ui_helper::PLACE;

namespace {

void hide_pages() { game_controller::Instance->close_all_GUI(); }

/// Sets everything around a page that has just opened: background, tab and back button.
void frame_page(const Ref<Object>& tab, PLACE back_to) {
    ui_helper& ui = *ui_helper::Instance();
    // The garage is recognised by its tab, so any other tab gets the normal background.
    ui.change_background(tab == tab_manager::Instance->item_garage);
    SoundManager::Instance->swipe_sound();
    tab_manager::Instance->set_tab_active(tab);
    ui.show_back_btn(back_to);
}

/// Level events began after the first release, so the levels reached before them are reported once.
void report_first_levels() {
    if (Prefs::has("LoggedFirstLevels")) return;
    // At level 3 this logs XP_level1, XP_level2 and XP_level3. The mark set after the loop makes
    // later calls return early.
    for (int level = 1; level <= MoneyHandler::Level(); ++level) {
        Analytics::Log(fmt::format("XP_level{}", level));
    }
    Prefs::set_int("LoggedFirstLevels", 1);
}

}  // namespace

HomeManager* HomeManager::Instance() {
    return home_GUI::Instance ? home_GUI::Instance->object().get<HomeManager>() : nullptr;
}

void HomeManager::on_create() {
    // `tab_manager` and `ui_helper` dereference this in their start methods, so it has to be set
    // by then.
    _homeManager = *this;
    report_first_levels();
    Update128();
}

void HomeManager::on_start() {
    SoundManager::Instance->LoadMusicAndSound();
    SoundManager::Instance->stop_level_music();
    // At most one of the two is loaded per start: the gift is considered only when the tutorial
    // check has already come out true.
    if (!tutorial_GUI::is_show()) {
        tutorial_GUI::load();
    } else if (!first_bonus_GUI::is_first_bonus()) {
        first_bonus_GUI::load();
    }
}

void HomeManager::Update128() {
    Log::info("trying to update to 128");
    // Without this mark the levels would be doubled again each time the home scene is created.
    if (Prefs::has("Build128Update")) return;
    Log::info("updating");
    const int vehicle_count = Ref(object().find_below<garage_selector_GUI>())->CarCount();
    for (int vehicle = 0; vehicle < vehicle_count; ++vehicle) {
        for (const auto kind : game_data::upgrades) {
            // An upgrade with no stored level is skipped, so the update creates no entry for it.
            if (!Prefs::has(game_data::upgrade_key(kind, vehicle))) continue;
            const int doubled = 2 * game_data::upgrade_level(kind, vehicle);
            // A stored 3 becomes 6, or `top_upgrade_level` if that is lower.
            game_data::set_upgrade_level(kind, vehicle, std::min(doubled, game_data::top_upgrade_level));
        }
    }
    Prefs::set_int("Build128Update", 1);
    Prefs::save();
}

void HomeManager::OpenMapPanel() {
    hide_pages();
    // The map is filled before it is activated, so it opens with current progress.
    mapPanel->require<map_data>().LoadItemInfor();
    mapPanel->set_active(true);
    frame_page(tab_manager::Instance->item_map, PLACE::NONE);
    AdManager::offer_interstitial();
}

void HomeManager::OpenVehiclePanel() {
    hide_pages();
    vehiclePanel->set_active(true);
    frame_page(tab_manager::Instance->item_garage, PLACE::MAP);
    // Besides showing the box, this rereads the nitro amount, so it is current whenever the garage
    // opens.
    home_GUI::Instance->show_NO2(true);
    AdManager::offer_interstitial();
}

void HomeManager::OpenUpgradeVehiclePanel() {
    hide_pages();
    upgradeCarPanel->set_active(true);
    AdManager::offer_interstitial();
}

void HomeManager::OpenRank_panel() {
    hide_pages();
    rank_panel->set_active(true);
    frame_page(tab_manager::Instance->item_rank, PLACE::MAP);
    AdManager::offer_interstitial();
}

void HomeManager::OpenLevelPanel() {
    hide_pages();
    // A page made earlier may be hidden, as after `loadSilent`, so it is activated below in either
    // case.
    if (!level_GUI::Instance) level_GUI::load();
    level_GUI::Instance->object().set_active(true);
    analytics_v3::log("select_tab", "level");
    frame_page(tab_manager::Instance->item_level, PLACE::MAP);
}

void HomeManager::OpenIAP(const std::string& analytics_refer, PLACE place_refer, bool /*is_gold*/) {
    hide_pages();
    IAPPanel->set_active(true);
    // The referrer goes only into the log; `place_refer` alone decides where the back button
    // leads.
    analytics_v3::log("shop", analytics_refer);
    frame_page(tab_manager::Instance->item_shop, place_refer);
}

void HomeManager::CloseIAP() {
    IAPPanel->set_active(false);
    AdManager::offer_interstitial();
}

void HomeManager::SettingPanel() {
    settings_GUI::load();
    AdManager::offer_interstitial();
}

void HomeManager::ChangeCoin(int value) {
    // The subtraction is done in double, so the difference cannot overflow an int before it is
    // rounded. With 100 coins, a `value` of 30 leaves 70.
    MoneyHandler::set_Coins(round_to_int(static_cast<double>(MoneyHandler::Coins()) - value));
}

void HomeManager::AddCoin(int value) { MoneyHandler::AddMoney(MoneyHandler::MoneyType::Coins, value); }

void HomeManager::sound_click() { SoundManager::Instance->play_scale(SoundManager::Instance->click, 1); }
