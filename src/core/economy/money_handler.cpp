/*
 * Keeps the player's balances in the store and pays rewards into them. Every payment through
 * `AddMoney` ends in a setter, which writes the store first and then tells the listeners.
 * Experience does more: its surplus turns into levels, and each level adds coins to an unclaimed
 * pot that `ClaimLevelUpCoins` later moves to the balance. Of the setters, only the one for
 * experience saves the store itself.
 */
#include "core/economy/money_handler.h"

#include <fmt/core.h>

#include <stdexcept>

#include "analytics/analytics.h"
#include "engine/storage/prefs.h"
#include "frontend/util/helper.h"

namespace {

constexpr std::string_view coins_key = "Coins", bars_key = "Bars", experience_key = "Experience",
                           level_key = "PlayerLevel", unclaimed_key = "UnclaimedCoins";

int read_balance(std::string_view key) { return std::max(Prefs::get_int(key), 0); }

// Listeners are called after the write, so one that reads the balance finds the new value. They
// receive the amount as it reads back: -5 written over 20 is announced as 0.
void write_balance(std::string_view key, int value, const Event<int>& on_changed) {
    const int old = read_balance(key);
    Prefs::set_int(key, value);
    if (value != old) on_changed(read_balance(key));
}

}  // namespace

MoneyHandler::MoneyType MoneyHandler::Effect::MoneyType() const {
    using enum MoneyHandler::MoneyType;
    // Experience is named only when neither bars nor coins are paid. The row "Win" with 2000 coins
    // and 100 experience is therefore Coins, and "FirstLaunch" with 2 bars and 5000 coins is All.
    if (barAmount > 0) return coinAmount > 0 ? All : Bars;
    if (coinAmount > 0) return Coins;
    return experience > 0 ? Experience : None;
}

int MoneyHandler::Coins() { return read_balance(coins_key); }
void MoneyHandler::set_Coins(int value) { write_balance(coins_key, value, OnCoinsChanged); }

int MoneyHandler::Bars() { return read_balance(bars_key); }
void MoneyHandler::set_Bars(int value) { write_balance(bars_key, value, OnBarsChanged); }

// A stored 0 reads as level 1, and a stored 250 as level 100.
int MoneyHandler::Level() { return std::clamp(Prefs::get_int(level_key, 1), 1, max_level); }
void MoneyHandler::set_Level(int value) { Prefs::set_int(level_key, value); }

int MoneyHandler::UnclaimedLevelUpCoins() { return read_balance(unclaimed_key); }
void MoneyHandler::set_UnclaimedLevelUpCoins(int value) { Prefs::set_int(unclaimed_key, value); }

int MoneyHandler::Experience() { return read_balance(experience_key); }

void MoneyHandler::set_Experience(int value) {
    // Taken before the loop lowers `value`. A climb that happens to leave the old remainder still
    // raises the event.
    const bool has_changed = value != Experience();
    int level = Level(), reward = 0;
    // From level 1, a value of 1000 pays 350 for level 2 and 550 for level 3. The 100 left do not
    // cover the 750 for level 4, so the player ends at level 3 with 100 experience and 4000
    // unclaimed coins. At the last level the loop stops and the surplus stays in `value`.
    while (level < max_level && value >= GetNextLevelExperience(level + 1)) {
        ++level;
        Analytics::Log(fmt::format("XP_level{}", level));
        value -= GetNextLevelExperience(level);
        reward += level > levelUpLowTierMax ? levelUpCoinRewardHigh : levelUpCoinRewardLow;
    }
    set_Level(level);
    set_UnclaimedLevelUpCoins(saturating_add(UnclaimedLevelUpCoins(), reward));
    Prefs::set_int(experience_key, value);
    Prefs::save();
    if (has_changed) OnXPChanged(Experience());
}

float MoneyHandler::NextLevelProgress() {
    // At level 100 the divisor is the 20150 that a level 101 would cost, and the clamp keeps a
    // larger surplus at 1.
    return clamp01(static_cast<float>(Experience()) /
                   static_cast<float>(GetNextLevelExperience(Level() + 1)));
}

int MoneyHandler::NextLevelExperienceLeft() { return GetNextLevelExperience(Level() + 1) - Experience(); }

const std::map<std::string, MoneyHandler::Effect, std::less<>>& MoneyHandler::effects() {
    // Built on the first call and never changed, so references to its rows stay valid until the
    // program ends.
    static const auto table = [] {
        // clang-format off
        const Effect rows[] = {
            // name         bars    coins  experience
            {"Unknown",        0,       0,   0},
            {"Coin",           0,      20,   1},
            {"Fly",            0,     100,   3},
            {"Win",            0,    2000, 100},
            {"Fail",           0,    1500,  50},
            {"FirstLaunch",    2,    5000,   0},
            {"Day1",           0,    3000,   0},
            {"Day2",           2,    2000,   0},
            {"Day3",           0,    3500,   0},
            {"Day4",           2,    2000,   0},
            {"Day5",           0,    3000,   0},
            {"Coin_0",        10,  50'000,   0},
            {"Coin_1",        50, 300'000,   0},
            {"Coin_2",       100, 650'000,   0},
        };
        // clang-format on
        std::map<std::string, Effect, std::less<>> by_name;
        for (const Effect& row : rows) by_name.emplace(row.name, row);
        return by_name;
    }();
    return table;
}

const MoneyHandler::Effect& MoneyHandler::GetEffect(std::string_view effectName, bool log) {
    if (log) helper::LOG_EDITOR(fmt::format("Get effect: {}", effectName));
    const auto found = effects().find(effectName);
    if (found == effects().end()) throw std::out_of_range(fmt::format("No reward is named {}", effectName));
    return found->second;
}

void MoneyHandler::AddMoney(int bars, int coins, int exp) {
    // Experience goes last because its setter saves, which takes the bars and coins written before
    // it along.
    AddMoney(MoneyType::Bars, bars);
    AddMoney(MoneyType::Coins, coins);
    AddMoney(MoneyType::Experience, exp);
}

void MoneyHandler::AddMoney(MoneyType type, int amount) {
    switch (type) {
        case MoneyType::None: return;
        case MoneyType::All: return AddMoney(amount, amount, amount);
        case MoneyType::Bars: return set_Bars(saturating_add(Bars(), amount));
        case MoneyType::Coins: return set_Coins(saturating_add(Coins(), amount));
        case MoneyType::Experience: return set_Experience(saturating_add(Experience(), amount));
    }
}

void MoneyHandler::ClaimLevelUpCoins() {
    // The pot is emptied only after it is paid out, since the amount is read from it.
    AddMoney(MoneyType::Coins, UnclaimedLevelUpCoins());
    set_UnclaimedLevelUpCoins(0);
}
