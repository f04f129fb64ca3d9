/*
 * Keeps the home screen's texts and signs in step with the player's progress and money. Creation
 * publishes `Instance`, through which `HomeManager::Instance` and `ui_helper::Instance` also find
 * their components; start then refreshes the texts and prepares the level page. Buying nitro and
 * awarding the daily bonus change the stored amounts first and redraw afterwards, because the
 * redraw reads them back.
 */
#include "frontend/screens/home_gui.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/economy/shop_gui.h"
#include "core/game_controller.h"
#include "core/progress/garage_selector_gui.h"
#include "core/progress/map_data.h"
#include "engine/platform/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/popup/loading_gui_v1.h"
#include "frontend/popup/receive_gui_popup.h"
#include "frontend/screens/home_manager.h"
#include "frontend/screens/level_gui.h"
#include "frontend/screens/tab_manager.h"
#include "frontend/util/badge_sign.h"
#include "l10n/string_localized.h"

void home_GUI::on_create() {
    Instance = *this;
    Prefs::set_int("Level0", 1);
    garage_selector_GUI::mark_owned(0);
    clear_play_home();
}

void home_GUI::on_start() {
    refresh();
    // The first load also records the current experience as already shown, so what is earned later
    // has a starting point to count up from.
    if (!level_GUI::Instance) level_GUI::loadSilent();
}

void home_GUI::clear_play_home() {
    if (loading_GUI_v1::Instance) loading_GUI_v1::Instance->close();
}

void home_GUI::refresh_level() {
    if (!Instance || !Instance->level_txt) return;
    Instance->level_txt->set_text(fmt::format("XP LEVEL {}", MoneyHandler::Level()));
}

void home_GUI::refresh() {
    refresh_level();
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    if (garage_selector_GUI::Instance) garage_selector_GUI::Instance->LoadItemInfor();
    if (map_data::Instance) map_data::Instance->LoadItemInfor();
}

void home_GUI::show_NO2(bool status) {
    const bool is_full = game_controller::NO2_is_MAX();
    NO2_container->set_active(status);
    NO2_amount_txt->set_text(fmt::format("x{}", game_controller::NO2_amount()));
    NO2_price_txt->set_text(is_full ? "MAX" : helper::format_short_money(MoneyHandler::no2CoinPrice));
    NO2_gold_icon->set_active(!is_full);
}

void home_GUI::buy_NO2() {
    constexpr int price = MoneyHandler::no2CoinPrice;
    const bool is_full = game_controller::NO2_is_MAX();
    analytics_v3::log("garage", "buy_NO2", is_full ? "MAX" : "");
    // Being full is checked before the money, so a player who can carry no more is neither charged
    // nor sent to the shop.
    if (is_full) return;
    // Coins equal to the price are enough. With fewer, the shop opens instead, and its back button
    // leads to the garage again.
    if (MoneyHandler::Coins() < price) {
        return HomeManager::_homeManager->OpenIAP("NO2", ui_helper::PLACE::GARAGE, false);
    }
    MoneyHandler::set_Coins(MoneyHandler::Coins() - price);
    game_controller::set_NO2_amount(game_controller::NO2_amount() + 1);
    shop_GUI::Instance->set_money_text(0, -price, 0);
    // Reads the amount anew; if this purchase reached the maximum, the price turns into "MAX" and
    // the coin icon goes.
    show_NO2(true);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::NO2);
}

void home_GUI::show_popup_gift() {
    game_controller::Instance->close_all_GUI();
    ui_helper::Instance()->change_background(false);
    SoundManager::Instance->swipe_sound();
    // With no current tab, a press on any tab counts as a change, so even the tab that was open
    // before can be opened again.
    tab_manager::Instance->clear_tab_active();
    ui_helper::Instance()->show_back_btn(ui_helper::PLACE::MAP);
    analytics_v3::log("gift");
}

void home_GUI::AwardDailyBonus(int amount, const std::string& dayString, int /*day*/,
                               MoneyHandler::MoneyType moneyType) {
    using enum MoneyHandler::MoneyType;
    Log::info("Award for Day: {}", dayString);
    MoneyHandler::AddMoney(moneyType, amount);
    // The popup takes bars and coins separately: an amount of 50 gives 50 and 50 for `All`, but 0
    // bars and 50 coins for `Coins`.
    const int bars = moneyType == All || moneyType == Bars ? amount : 0;
    const int coins = moneyType == All || moneyType == Coins ? amount : 0;
    receive_GUI_popup::load(fmt::format("{}: {}", string_localized::today_s_gift(), dayString), bars, 1,
                            coins, 1, 0, false);
    refresh();
}
