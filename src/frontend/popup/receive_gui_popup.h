#pragma once

#include <string_view>
#include <vector>

#include "frontend/popup/popup_core.h"
#include "frontend/util/helper.h"

class Text;

/// The receipt: tells the player what they have just been given, and on closing flies it to the counters.
/// It never touches the balances; the caller has credited them already.
class receive_GUI_popup : public popup_core {
public:
    static constexpr std::string_view path = "popup/receive_GUI";  ///< Of its template.

    vask_event onCloseAction;  ///< Runs once the popup has closed. Every `load` empties it.
    Ref<Object> close_btn, close_panel, ok_btn;
    Ref<Text> gold_amount_txt, coin_amount_txt, exp_amount_txt;  ///< The parent of each is its row.
    Ref<Text> message_txt;
    Ref<Object> exp_icon;
    std::vector<Ref<Object>> list_gold_img, list_coin_shop_img;
    float time_delay_sound = 0;
    int bars = 0;
    int gold_index = -1;  ///< Which picture of bars. Negative for none, and then no bars fly.
    int coin_amount = 0;
    int coin_shop_index = -1;  ///< The same for coins.
    int exp_amount = 0;
    bool is_close_outside = true;
    Ref<Object> preview_gold_obj, preview_coin_obj;

    static receive_GUI_popup& load(std::string_view message, int bars, int gold_index, int coins,
                                   int coin_shop_index, int exp_amount, bool is_close_outside);
    void set_data(std::string_view message, int new_bars, int new_gold_index, int coins,
                  int new_coin_shop_index, int new_exp_amount, bool closes_outside);

    void effect_and_close();
    void get_things() { effect_and_close(); }
    void tap_outside();
    Routine close_delay(float time_delay);

private:
    void on_start() override;
    void on_disable() override { is_unsent_ = false; }

    void abandon_receipt();
    void center_rows();
    void play_opening_sound();
    float send_rewards();

    bool is_unsent_ = false;  ///< The amounts have yet to leave for the counters.
    RoutineHandle closing_, opening_sound_;
};
