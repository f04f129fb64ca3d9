#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/renewal.h"

/// The player's coins, gold bars and experience, and the table of every fixed reward. Nothing is cached:
/// each read and write goes to the store. The counters on screen are a separate copy (`shop_GUI`).
///
/// A stored value that no game could have written reads as the nearest sound one. To pay, use `AddMoney`,
/// whose sums stop at the largest int.
class MoneyHandler {
public:
    enum class MoneyType { None, All, Bars, Coins, Experience };

    /// A row of the reward table. For a coin pack, `barAmount` is the price.
    struct Effect {
        std::string name;
        int barAmount = 0, coinAmount = 0, experience = 0;

        MoneyHandler::MoneyType MoneyType() const;
    };

    static constexpr int levelExperienceBase = -50, levelExperienceIncrease = 200;
    static constexpr int levelUpCoinRewardLow = 2000, levelUpCoinRewardHigh = 3000, levelUpLowTierMax = 4;
    static constexpr int no2CoinPrice = 3000;
    static constexpr int max_level = 100;

    /// Raised with the new value, when it differs from the old.
    static inline Event<int> OnCoinsChanged, OnBarsChanged, OnXPChanged;
    static inline const bool renewed_ = renew_with_each_engine(OnCoinsChanged, OnBarsChanged, OnXPChanged);

    static int Coins();
    static void set_Coins(int value);
    static int Bars();
    static void set_Bars(int value);
    /// Gathered within the current level.
    static int Experience();
    /// Climbs as many levels as `value` pays for, and saves the store at once: write the rest of a payment
    /// first.
    static void set_Experience(int value);
    static int Level();
    static void set_Level(int value);
    static int UnclaimedLevelUpCoins();
    static void set_UnclaimedLevelUpCoins(int value);

    /// What it takes to reach `nextLevel` from the level below it.
    static constexpr int GetNextLevelExperience(int nextLevel) {
        return levelExperienceIncrease * nextLevel + levelExperienceBase;
    }
    /// From 0 to 1.
    static float NextLevelProgress();
    /// Negative once the last level has gathered more than it would cost.
    static int NextLevelExperienceLeft();

    static const std::map<std::string, Effect, std::less<>>& effects();
    /// Throws std::out_of_range for an unknown name.
    static const Effect& GetEffect(std::string_view effectName, bool log);

    /// Ends with `set_Experience`, and so saves.
    static void AddMoney(int bars, int coins, int exp);
    static void AddMoney(MoneyType type, int amount);
    static void ClaimLevelUpCoins();
};
