#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

/// The developers' switches. Each time it is enabled it publishes its fields to the rest of the game, or, in
/// anything but a development build, turns every switch off.
class CheatController : public Component {
public:
    bool _infiniteMoney = true, _infiniteFuel = true, _unlockVehicles = true, _unlockLevels = true,
         _unlockUpgrades = true, _useFixedUpgrades = true;
    int _engineUpgrade = 0, _wheelUpgrade = 0, _suspensionUpgrade = 0, _controlUpgrade = 0;

    static bool InfiniteFuel() { return infinite_fuel_; }
    static bool UnlockVehicles() { return unlock_vehicles_; }
    static bool UnlockLevels() { return unlock_levels_; }
    static bool UnlockUpgrades() { return unlock_upgrades_; }
    static bool UseFixedUpgrades() { return use_fixed_upgrades_; }
    static int EngineUpgrade() { return engine_; }
    static int WheelUpgrade() { return wheel_; }
    static int SuspensionUpgrade() { return suspension_; }
    static int ControlUpgrade() { return control_; }

private:
    /// Takes the fields from the settings.
    void on_create() override;
    void on_enable() override;

    static inline bool infinite_fuel_ = false, unlock_vehicles_ = false, unlock_levels_ = false,
                       unlock_upgrades_ = false, use_fixed_upgrades_ = false;
    static inline int engine_ = 0, wheel_ = 0, suspension_ = 0, control_ = 0;
    static inline const bool renewed_ =
        renew_with_each_engine(infinite_fuel_, unlock_vehicles_, unlock_levels_, unlock_upgrades_,
                               use_fixed_upgrades_, engine_, wheel_, suspension_, control_);
};
