#pragma once

#include <string>

#include "core/economy/money_handler.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Text;

/// The home screen's level text and nitro box, and the refresh of everything that shows progress.
/// `HomeManager` and `ui_helper` sit on the same object.
class home_GUI : public Component {
public:
    static inline Ref<home_GUI> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Object> NO2_container;
    Ref<Text> NO2_amount_txt, NO2_price_txt;
    Ref<Object> NO2_gold_icon;
    Ref<Text> level_txt;

    /// Closes the loading popup that the scene before left open.
    static void clear_play_home();
    /// The level text alone. Does nothing outside the home scene.
    static void refresh_level();

    void refresh();
    void show_NO2(bool status);
    void buy_NO2();
    /// Clears the screen for whatever the gift button shows next.
    void show_popup_gift();
    void AwardDailyBonus(int amount, const std::string& dayString, int day,
                         MoneyHandler::MoneyType moneyType);

private:
    void on_create() override;
    void on_start() override;
};
