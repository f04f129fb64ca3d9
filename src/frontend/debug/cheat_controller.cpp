/*
 * Carries cheat values from the stored settings to the static getters. Creation overwrites the
 * fields with what the settings hold, and enabling copies the fields into the statics, so a field
 * edited while the component runs shows up at the next enabling.
 */
#include "frontend/debug/cheat_controller.h"

#include "core/economy/money_handler.h"
#include "core/progress/game_data.h"
#include "engine/platform/application.h"
#include "engine/storage/settings.h"

void CheatController::on_create() {
    const DataNode settings = Settings::of("CheatController");
    const auto read_switch = [&settings](std::string_view field, bool& value) {
        value = settings[field].boolean_or(value);
    };
    // A missing entry falls back to the field's own value, which is clamped like a stored one.
    const auto read_level = [&settings](std::string_view field, int& level) {
        level = std::clamp(settings[field].integer_or(level), 0, game_data::top_upgrade_level);
    };
    read_switch("_infiniteMoney", _infiniteMoney);
    read_switch("_infiniteFuel", _infiniteFuel);
    read_switch("_unlockVehicles", _unlockVehicles);
    read_switch("_unlockLevels", _unlockLevels);
    read_switch("_unlockUpgrades", _unlockUpgrades);
    read_switch("_useFixedUpgrades", _useFixedUpgrades);
    read_level("_engineUpgrade", _engineUpgrade);
    read_level("_wheelUpgrade", _wheelUpgrade);
    read_level("_suspensionUpgrade", _suspensionUpgrade);
    read_level("_controlUpgrade", _controlUpgrade);
}

void CheatController::on_enable() {
    const bool is_allowed = Application::is_development();
    infinite_fuel_ = is_allowed && _infiniteFuel;
    unlock_vehicles_ = is_allowed && _unlockVehicles;
    unlock_levels_ = is_allowed && _unlockLevels;
    unlock_upgrades_ = is_allowed && _unlockUpgrades;
    use_fixed_upgrades_ = is_allowed && _useFixedUpgrades;
    // The four levels keep their last published values on this path.
    if (!is_allowed) return;

    engine_ = _engineUpgrade;
    wheel_ = _wheelUpgrade;
    suspension_ = _suspensionUpgrade;
    control_ = _controlUpgrade;
    // A top-up on enabling: 150'000 coins become 500'000, while 200'000 stay as they are.
    if (_infiniteMoney && MoneyHandler::Coins() < 200'000) MoneyHandler::set_Coins(500'000);
    if (_infiniteMoney && MoneyHandler::Bars() < 200) MoneyHandler::set_Bars(500);
}
