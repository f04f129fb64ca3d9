#pragma once

#include "engine/scene/object.h"

/// The developers' switches. Each time it is enabled it publishes its fields to the rest of the game, or, in
/// anything but a development build, turns every switch off.
class CheatController : public Component {
public:
    bool _infiniteMoney = true, _infiniteFuel = true, _unlockVehicles = true, _unlockLevels = true,
         _unlockUpgrades = true, _useFixedUpgrades = true;
    int _engineUpgrade = 0, _wheelUpgrade = 0, _suspensionUpgrade = 0, _controlUpgrade = 0;

    static bool InfiniteFuel() { return published().infinite_fuel; }
    static bool UnlockVehicles() { return published().unlock_vehicles; }
    static bool UnlockLevels() { return published().unlock_levels; }
    static bool UnlockUpgrades() { return published().unlock_upgrades; }
    static bool UseFixedUpgrades() { return published().use_fixed_upgrades; }
    static int EngineUpgrade() { return published().engine; }
    static int WheelUpgrade() { return published().wheel; }
    static int SuspensionUpgrade() { return published().suspension; }
    static int ControlUpgrade() { return published().control; }

private:
    struct Switches {
        bool infinite_fuel = false, unlock_vehicles = false, unlock_levels = false, unlock_upgrades = false,
             use_fixed_upgrades = false;
        int engine = 0, wheel = 0, suspension = 0, control = 0;
    };

    static Switches& published();

    /// Takes the fields from the settings.
    void on_create() override;
    void on_enable() override;
};
