/*
 * Sells upgrades for the selected vehicle and keeps the panel's prices, levels, effects and badge
 * in step with what is stored. A purchase goes from Upgrade through buy, which takes the coins,
 * stores the new level and refreshes the row. Upgrade then redraws the effects and moves the
 * badge. Levels are stored from 0 but shown from 1, and each is read again from game_data when
 * needed, so a new level has to be stored before anything is redrawn. StartGame leaves the panel
 * for the selected map.
 */
#include "core/progress/upgrade_car.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/debug/cheat_controller.h"
#include "frontend/effects/small_effects.h"
#include "frontend/popup/loading_gui_v1.h"
#include "frontend/screens/home_manager.h"
#include "frontend/util/badge_sign.h"
#include "frontend/util/helper.h"

namespace {

constexpr std::size_t row_of(UpgradeCar::Kind kind) { return static_cast<std::size_t>(kind); }

void fix_levels_by_cheat() {
    const std::array levels{CheatController::EngineUpgrade(), CheatController::WheelUpgrade(),
                            CheatController::SuspensionUpgrade(), CheatController::ControlUpgrade()};
    for (int vehicle = 0; vehicle < game_data::vehicle_count; ++vehicle) {
        // The cheat's levels are written as they are; upgrade_level brings them into range when
        // they are next read.
        for (const auto kind : game_data::upgrades) {
            game_data::set_upgrade_level(kind, vehicle, levels[row_of(kind)]);
        }
    }
}

}  // namespace

UpgradeCar* UpgradeCar::Instance() {
    const HomeManager* home = HomeManager::Instance();
    return home ? home->upgradeCarPanel->get<UpgradeCar>() : nullptr;
}

bool UpgradeCar::is_fist_time_play() { return Prefs::get_int("is_fist_time_play") == 0; }

void UpgradeCar::set_is_fist_time_play(bool is_first) {
    // Stored the other way round: 0 means that no run has been started, 1 that one has.
    Prefs::set_int("is_fist_time_play", is_first ? 0 : 1);
}

bool UpgradeCar::is_available_for_upgrade() {
    const UpgradeCar& panel = *Ref(Instance());
    bool is_available = false;
    for (int vehicle = 0; garage_selector_GUI::Item & item : garage_selector_GUI::of_home()._item) {
        // Has to be set before is_lock below, which looks the vehicle up by it. The loop runs on
        // after a hit, so all the items get their index.
        item.index_temp = vehicle++;
        for (const Kind kind : game_data::upgrades) {
            is_available |= panel.can_buy(game_data::upgrade_level(kind, item.index_temp)) && !item.is_lock();
        }
    }
    return is_available;
}

int UpgradeCar::level(Kind kind) {
    return game_data::upgrade_level(kind, vehicle_selector::selected_vehicle());
}

void UpgradeCar::set_level(Kind kind, int value) {
    game_data::set_upgrade_level(kind, vehicle_selector::selected_vehicle(), value);
}

bool UpgradeCar::can_afford(int from_level) const {
    return CheatController::UnlockUpgrades() || MoneyHandler::Coins() >= GetPrice(from_level);
}

int UpgradeCar::GetPrice(int from_level) const {
    const int last = static_cast<int>(upgradePrices.size()) - 1;
    // From level 3 the price is entry 4. At the last level the index would pass the end, so it
    // stays on the last entry, and the saturating sum keeps a huge level from overflowing.
    return upgradePrices.at(static_cast<std::size_t>(std::clamp(saturating_add(from_level, 1), 0, last)));
}

void UpgradeCar::on_enable() {
    // Comes before the texts and prices are filled, so that they show the fixed levels.
    if (CheatController::UseFixedUpgrades()) fix_levels_by_cheat();
    LoadUpgrade();
    // Each call refreshes the price of its own kind only, so all four are needed. Going down to 0
    // leaves the engine as the chosen kind.
    for (const int index : {3, 2, 1, 0}) SetChooseItem(index);
    update_UI();
}

void UpgradeCar::on_start() { Log::info("start called"); }

void UpgradeCar::SetChooseItem(int index) {
    _type = index;
    switch (static_cast<Kind>(index)) {
        case Kind::engine: set_engine_price(); break;
        case Kind::wheel: set_speed_price(); break;
        case Kind::suspension: set_suspension_price(); break;
        case Kind::control: set_fuel_price(); break;
    }
    set_effect_upgrade();
}

void UpgradeCar::show_price(Kind kind, const Ref<Text>& price, const Ref<Object>& check) {
    const bool is_complete = is_max(level(kind));
    // Level 18 still shows the price of the last step; level 19 shows "Completed" and hides its
    // button.
    price->set_text(is_complete ? "Completed" : helper::format_short_money(GetPrice(level(kind))));
    upgrade_btn.at(row_of(kind))->set_active(!is_complete);
    check->set_active(is_complete);
}

void UpgradeCar::Upgrade() {
    switch (static_cast<Kind>(_type)) {
        case Kind::engine: EngineUpgrade(); break;
        case Kind::wheel: SpeedUpgrade(); break;
        case Kind::suspension: SuspensionUpgrade(); break;
        case Kind::control: FuelUpgrade(); break;
    }
    set_effect_upgrade();
    update_UI();
}

void UpgradeCar::choose_and_upgrade(int index) {
    SetChooseItem(index);
    Upgrade();
}

void UpgradeCar::buy(Kind kind, const char* event_suffix, const char* shop_refer) {
    // Read once, before the purchase, so the price and the new level both follow from the same
    // starting level.
    const int current = level(kind);
    if (can_buy(current)) {
        const int price = GetPrice(current);
        if (!CheatController::UnlockUpgrades()) MoneyHandler::set_Coins(MoneyHandler::Coins() - price);
        shop_GUI::Instance->set_money_text(0, -price, 0);
        set_level(kind, current + 1);
        LoadUpgrade();
        SoundManager::Instance->play_scale(SoundManager::Instance->upgrade, 1);
        Analytics::Log(fmt::format("car{}{}", vehicle_selector::selected_vehicle(), event_suffix));
    } else if (!is_max(current)) {
        HomeManager::_homeManager->OpenIAP(shop_refer, ui_helper::PLACE::GARAGE, false);
    }
    // Runs on each outcome, so the price or "Completed" matches the stored level and this kind
    // becomes the chosen one.
    SetChooseItem(static_cast<int>(kind));
}

void UpgradeCar::LoadUpgrade() {
    for (const Kind kind : game_data::upgrades) {
        _item[row_of(kind)].levelInfo->set_text(
            fmt::format("{0}/{1}", level(kind) + 1, game_data::maxUpgradeLevel));
    }
}

void UpgradeCar::set_effect_upgrade() {
    for (const Kind kind : game_data::upgrades) {
        const UpgradeItem& row = _item[row_of(kind)];
        // Runs from 0.05 at level 0 to 1 at level 19. Level 0 gives the border alpha 0D and the
        // icon scale 0.715; level 19 gives FF and 1.
        const float strength = static_cast<float>(level(kind) + 1) / game_data::maxUpgradeLevel;
        row._border->color =
            helper::color_from_hex(fmt::format("#FFFFFF{:02X}", round_to_int(strength * 255)));
        // Reached from stored level 11, which is shown as 12/20.
        row._border->object().require<rotation>().set_enabled(strength >= 0.6f);
        row.icon->object().set_scale(0.7f + 0.3f * strength);
    }
}

void UpgradeCar::update_UI() {
    Object* suggested = suggested_button();
    if (suggested) setup_badge_sign(*suggested, true);
    // With no suggestion the pointer is null and matches no button, so all the badges go.
    clear_all_button_badge_except(suggested);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

Object* UpgradeCar::suggested_button() const {
    const int engine = current_engine_level(), wheel = current_wheel_level();
    const int suspension = current_Suspension_level();
    // In the order of Kind, and the first true entry wins, so the engine goes before the wheel
    // when both qualify. Suspension and control are never held back for balance.
    const std::array is_suggested{
        is_upgrade_engine_available() && !check_unbalance(engine, {wheel, suspension}),
        is_upgrade_speed_available() && !check_unbalance(wheel, {engine, suspension}),
        is_upgrade_suspension_available(),
        is_upgrade_fuel_available(),
    };
    for (const Kind kind : game_data::upgrades) {
        if (is_suggested[row_of(kind)]) return upgrade_btn.at(row_of(kind)).get();
    }
    return nullptr;
}

bool UpgradeCar::check_unbalance(int upgrade_check_level, const std::vector<int>& list_upgrade_compare) {
    constexpr int middle = 9;
    // With the engine at 9 and the wheel at 8 the engine has to wait, while the wheel, still below
    // 9, may be suggested. Once the others are at 9 too, the engine is free again.
    return upgrade_check_level >= middle &&
           std::ranges::any_of(list_upgrade_compare, [](int other) { return other < middle; });
}

void UpgradeCar::setup_badge_sign(Object& button, bool status) {
    // Looked up first so that repeated calls with the same status change nothing.
    badge_sign* badge = button.get<badge_sign>();
    if (status && !badge) button.add<badge_sign>(badge_sign::TYPE::GARAGE_UPGRADE);
    if (!status && badge) destroy(*badge);
}

void UpgradeCar::clear_all_button_badge_except(const Object* work_btn) {
    for (const Ref<Object>& button : upgrade_btn) {
        if (button.get() != work_btn) setup_badge_sign(*button, false);
    }
}

void UpgradeCar::StartGame() {
    SoundManager::Instance->car_start();
    // The loading screen goes up before the scene starts to load in the background.
    loading_GUI_v1::load("", false);
    Scenes::load_async(GameManager::selected_level_name());
    analytics_v3::log("play", "level", std::to_string(GameManager::selected_level()));
    analytics_v3::log("play", "vehicle", std::to_string(vehicle_selector::selected_vehicle()));
    // Written on the first run only; later runs find the flag already cleared.
    if (is_fist_time_play()) set_is_fist_time_play(false);
}
