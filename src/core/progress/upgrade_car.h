#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/progress/game_data.h"
#include "engine/scene/object.h"

class Image;
class Text;

/// The garage's upgrade panel: sells the selected vehicle's next level of each kind, suggests one of them
/// with a badge, and starts the run.
class UpgradeCar : public Component {
public:
    using Kind = game_data::Upgrade;

    struct UpgradeItem {
        enum class TYPE_UPGRADE { ENGINE, WHEEL, SUSPENSION, Control };

        Ref<Text> levelInfo;
        Ref<Image> _border;  ///< Carries a `rotation`.
        Ref<Image> icon;
        TYPE_UPGRADE type_upgrade = TYPE_UPGRADE::ENGINE;
        std::string _content;
    };

    // Everything that there is four of is in the order of `Kind`.
    std::array<UpgradeItem, 4> _item;
    Ref<Text> price_txt_1, price_txt_2, price_txt_3, price_txt_4;
    std::vector<Ref<Object>> upgrade_btn;
    Ref<Object> check_img_1, check_img_2, check_img_3, check_img_4;
    int _type = 0;                   ///< The kind chosen last.
    std::vector<int> upgradePrices;  ///< Entry L is the price of reaching level L.

    /// Null outside the home scene.
    static UpgradeCar* Instance();
    /// No run has ever been started.
    static bool is_fist_time_play();
    static void set_is_fist_time_play(bool is_first);
    /// Some owned vehicle has an upgrade that the player can afford.
    static bool is_available_for_upgrade();

    static int current_engine_level() { return level(Kind::engine); }
    static int current_wheel_level() { return level(Kind::wheel); }
    static int current_Suspension_level() { return level(Kind::suspension); }
    static int current_control_level() { return level(Kind::control); }
    static void set_current_engine_level(int value) { set_level(Kind::engine, value); }
    static void set_current_wheel_level(int value) { set_level(Kind::wheel, value); }
    static void set_current_Suspension_level(int value) { set_level(Kind::suspension, value); }
    static void set_current_control_level(int value) { set_level(Kind::control, value); }

    static bool is_engine_update_max() { return is_max(current_engine_level()); }
    static bool is_Wheel_update_max() { return is_max(current_wheel_level()); }
    static bool is_Suspension_update_max() { return is_max(current_Suspension_level()); }
    static bool is_control_update_max() { return is_max(current_control_level()); }

    bool is_enought_money_upgrade_engine() const { return can_afford(current_engine_level()); }
    bool is_enought_money_upgrade_speed() const { return can_afford(current_wheel_level()); }
    bool is_enought_money_upgrade_suspension() const { return can_afford(current_Suspension_level()); }
    bool is_enought_money_upgrade_fuel() const { return can_afford(current_control_level()); }

    bool is_upgrade_engine_available() const { return can_buy(current_engine_level()); }
    bool is_upgrade_speed_available() const { return can_buy(current_wheel_level()); }
    bool is_upgrade_suspension_available() const { return can_buy(current_Suspension_level()); }
    bool is_upgrade_fuel_available() const { return can_buy(current_control_level()); }

    void set_engine_price() { show_price(Kind::engine, price_txt_1, check_img_1); }
    void set_speed_price() { show_price(Kind::wheel, price_txt_2, check_img_2); }
    void set_suspension_price() { show_price(Kind::suspension, price_txt_3, check_img_3); }
    void set_fuel_price() { show_price(Kind::control, price_txt_4, check_img_4); }

    void EngineUpgrade() { buy(Kind::engine, "_engine_up", "engine_upgrade"); }
    void SpeedUpgrade() { buy(Kind::wheel, "_wheels_up", "speed_upgrade"); }
    void SuspensionUpgrade() { buy(Kind::suspension, "_suspension_up", "suspension_upgrade"); }
    void FuelUpgrade() { buy(Kind::control, "_control_up", "fuel_upgrade"); }

    /// Of the step from this level to the next.
    int GetPrice(int from_level) const;
    void SetChooseItem(int index);
    void Upgrade();
    void choose_and_upgrade(int index);
    void LoadUpgrade();
    void set_effect_upgrade();
    /// Moves the badge to the suggested upgrade.
    void update_UI();
    void StartGame();

    /// A kind that has reached the middle of its range waits for the others to get there.
    static bool check_unbalance(int upgrade_check_level, const std::vector<int>& list_upgrade_compare);
    static void setup_badge_sign(Object& button, bool status);
    void clear_all_button_badge_except(const Object* work_btn);

private:
    void on_enable() override;
    void on_start() override;

    static int level(Kind kind);
    static void set_level(Kind kind, int value);
    static bool is_max(int value) { return value >= game_data::top_upgrade_level; }
    bool can_afford(int from_level) const;
    bool can_buy(int from_level) const { return can_afford(from_level) && !is_max(from_level); }

    void show_price(Kind kind, const Ref<Text>& price, const Ref<Object>& check);
    void buy(Kind kind, const char* event_suffix, const char* shop_refer);
    Object* suggested_button() const;
};

/// A marker with no behaviour.
class UpgradeLoader : public Component {};
