/*
 * Drives the money counters, which hold their own numbers apart from the stored balances.
 * `init_value` sets the starting numbers, `add_displayed` changes them and `refresh_money` writes
 * them out. Callers reach the current counter through `Instance`, so one must have been created
 * before `router_GUI` is used.
 */
#include "core/economy/shop_gui.h"

#include "core/economy/money_handler.h"
#include "core/progress/map_data.h"
#include "engine/ui/text.h"
#include "frontend/effects/effect_earning.h"
#include "frontend/popup/share_gui.h"
#include "frontend/screens/home_gui.h"
#include "frontend/util/helper.h"

namespace {

/// An amount that is paid out in steps.
struct Instalments {
    int remaining, step;

    /// The last step, and all of a negative amount, stay in `remaining`.
    int next() {
        // For 57 coins the step is 5: ten steps show 50, and 7 remain. For 50 coins, nine steps
        // show 45 and the tenth returns 0, so 5 remain. Below 10 the step is 0 and everything
        // remains.
        if (step >= remaining) return 0;
        remaining -= step;
        return step;
    }
};

}  // namespace

void shop_GUI::on_create() {
    Instance = *this;
    effect_earning_controller::init_or_refresh();
}

void shop_GUI::init_playing(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp,
                            Ref<Text> exp_txt) {
    // `is_playing` has to be set before `on_start` reads it, or the coins would begin at the
    // stored balance.
    share_GUI::Instance->object().add<shop_GUI>().is_playing = true;
    router_GUI(icon_coin, coin_txt, icon_exp, exp_txt);
}

void shop_GUI::router_GUI(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp,
                          Ref<Text> exp_txt) {
    shop_GUI& counter = *Instance;
    counter.icon_coin = icon_coin;
    counter.coin_txt = coin_txt;
    counter.icon_exp = icon_exp;
    counter.exp_txt = exp_txt;
    counter.refresh_money();
}

void shop_GUI::init_value(bool playing) {
    guiBars = MoneyHandler::Bars();
    // Only the coins depend on the mode. Bars show the balance in a run too, and experience starts
    // at 0 in both.
    guiCoins = playing ? 0 : MoneyHandler::Coins();
    guiExp = 0;
    refresh_money();
}

void shop_GUI::set_money_text(int golds_add, int coins_add, int exp_add) {
    start(set_money_with_effect(golds_add, coins_add, exp_add));
}

Routine shop_GUI::set_money_with_effect(int golds_add, int coins_add, int exp_add) {
    constexpr int steps = 10;
    Instalments coins{coins_add, coins_add / steps}, exp{exp_add, exp_add / steps};
    // The steps write no text: they show when another piece's routine ends and refreshes.
    for (int i = 0; i < steps; ++i) {
        co_await wait;
        add_displayed(0, coins.next(), exp.next());
    }
    // Adds whatever the steps left over, so the total is exact despite the rounded division. Bars
    // are not split and arrive here in one piece.
    set_money_immediate(golds_add, coins.remaining, exp.remaining);
}

void shop_GUI::set_money_immediate(int golds_add, int coins_add, int exp_add) {
    add_displayed(golds_add, coins_add, exp_add);
    refresh_money();
}

void shop_GUI::add_displayed(int bars, int coins, int exp) {
    guiBars = saturating_add(guiBars, bars);
    guiCoins = saturating_add(guiCoins, coins);
    guiExp = saturating_add(guiExp, exp);
}

void shop_GUI::refresh_money() {
    if (coin_txt) coin_txt->set_text(helper::format_short_money(guiCoins));
    if (gold_txt) gold_txt->set_text(std::to_string(guiBars));
    if (exp_txt) exp_txt->set_text(helper::format_short_money(guiExp));
    if (map_data::Instance && map_data::Instance->is_active()) map_data::Instance->LoadItemInfor();
    home_GUI::refresh_level();
}
