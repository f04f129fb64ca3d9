/*
 * Keeps consent, tutorial and gift as flags in Prefs and moves between the screens that set them.
 * Policy hides its panel and loads the next scene a frame later. The tutorial shows one of three
 * groups at a time, and its pedals change steps only once step 2 has been shown. The gift is
 * credited through MoneyHandler, and the receipt popup then only displays it.
 */
#include "frontend/screens/first_launch.h"

#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/progress/upgrade_car.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "frontend/effects/small_effects.h"
#include "frontend/popup/receive_gui_popup.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/popup/share_gui.h"
#include "frontend/screens/home_gui.h"
#include "frontend/screens/settings_gui.h"

namespace {

// Renaming a key would lose the flags already stored, and the player would go through that step
// again.
constexpr std::string_view consent_key = "PolicyAccepted", tutorial_key = "tutorial show",
                           gift_key = "is_first_bonus aa";

void tilt(Object& car, float from_degrees, float to_degrees) {
    // The effect removes itself at its end, so quick pedal presses do not restart a tilt that is
    // still under way.
    if (car.get<effect_rotate>()) return;
    auto& turn = car.add<effect_rotate>();
    turn.angle_begin = from_degrees;
    turn.angle_end = to_degrees;
    turn.is_reverse = to_degrees < from_degrees;
}

}  // namespace

void Policy::on_create() {
    // The presence of the key is enough; its value is not read.
    if (Prefs::has(consent_key)) StartLoadNextScene();
}

void Policy::Close() {
    Prefs::set_int(consent_key, 1);
    StartLoadNextScene();
}

void Policy::OpenURL() { Network::open_url(url); }

void Policy::StartLoadNextScene() {
    panel->set_active(false);
    start(LoadNextScene());
}

Routine Policy::LoadNextScene() {
    co_await next_frame();
    Scenes::load(nextScene);
}

bool tutorial_GUI::is_show() { return Prefs::get_int(tutorial_key) == 1; }

void tutorial_GUI::set_is_show(bool is_completed) { Prefs::set_int(tutorial_key, is_completed ? 1 : 0); }

void tutorial_GUI::load() {
    Analytics::Log("First_launch");
    resources_controller_v1::load_prefab_CLONE("racing/tutorial", helper::GUI(), false)
        .require<tutorial_GUI>()
        .show(true);
}

void tutorial_GUI::on_start() {
    show_step_1();
    close_btn->set_active(is_show());
}

void tutorial_GUI::show_only(const Ref<Object>& group) {
    for (const Ref<Object>& step : {group_gas_brake, group_gas_air, group_brake_air}) {
        step->set_active(step == group);
    }
}

void tutorial_GUI::show_step_1() {
    is_step_1 = true;
    show_only(group_gas_brake);
    analytics_v3::log("tutorial", "step_1");
}

void tutorial_GUI::show_step_2() {
    is_step_1 = false;
    show_only(group_gas_air);
    // From here on gas shows step 2 and brake step 3; before that the pedals are only logged.
    is_active_control = true;
    tilt(*car_for_gas_air, 0, 25);
    analytics_v3::log("tutorial", "step_2");
}

void tutorial_GUI::show_step_3() {
    show_only(group_brake_air);
    // Tilts 25 degrees the other way. It runs from 360 to 335, not from 0 to -25, since angles
    // read back within [0, 360).
    tilt(*car_for_brake_air, 360, 335);
    analytics_v3::log("tutorial", "step_3");
}

void tutorial_GUI::gas() {
    analytics_v3::log("tutorial", "press_gas");
    if (is_active_control && !is_step_1) show_step_2();
}

void tutorial_GUI::brake() {
    analytics_v3::log("tutorial", "press_brake");
    if (is_active_control && !is_step_1) show_step_3();
}

void tutorial_GUI::refresh() {
    // Sets is_step_1 again, which disarms the pedals even if is_active_control is still true.
    show_step_1();
    analytics_v3::log("tutorial", "refresh");
}

void tutorial_GUI::close_and_start_game() {
    // Starting the game is what completes the tutorial; the steps need not have been seen.
    set_is_show(true);
    GameManager::set_selected_level(0);
    vehicle_selector::set_selected_vehicle(0);
    close();
    if (settings_GUI::Instance) settings_GUI::Instance->close();
    Ref(UpgradeCar::Instance())->StartGame();
    analytics_v3::log("tutorial", "play");
}

void help_GUI::load() { share_GUI::load_cached("popup/help_GUI").require<help_GUI>().show(true); }

void help_GUI::tutorial_event() {
    close();
    tutorial_GUI::load();
}

bool first_bonus_GUI::is_first_bonus() { return Prefs::get_int(gift_key) == 1; }

void first_bonus_GUI::set_is_first_bonus(bool is_taken) { Prefs::set_int(gift_key, is_taken ? 1 : 0); }

void first_bonus_GUI::load() {
    auto& popup = share_GUI::load_cached("popup/first_bonus_GUI").require<first_bonus_GUI>();
    Analytics::Log("day0_reward");
    popup.show(true);
}

void first_bonus_GUI::get_bonus() {
    const MoneyHandler::Effect& gift = MoneyHandler::GetEffect("FirstLaunch", true);
    set_is_first_bonus(true);
    close();
    MoneyHandler::AddMoney(gift.barAmount, gift.coinAmount, gift.experience);
    // Picture 1 of the bars and 0 of the coins: neither is negative, so both can fly. The final
    // false keeps a tap outside from closing the receipt.
    receive_GUI_popup::load("Welcome gift from Velmora productions.", gift.barAmount, 1, gift.coinAmount, 0,
                            gift.experience, false);
    // Comes after AddMoney, so the home screen is refreshed once the gift has been credited.
    if (home_GUI::Instance) home_GUI::Instance->refresh();
}
