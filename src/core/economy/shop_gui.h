#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Text;

/// The money counters on screen. The balances change at once; these displayed values follow the reward
/// pieces as they land. Any icon or text may be absent.
class shop_GUI : public Component {
public:
    static inline Ref<shop_GUI> Instance;  ///< The one created last.
    static inline const bool renewed_ = renew_with_each_engine(Instance);
    static constexpr float time_beat = 0.05f;

    Ref<Object> icon_gold, icon_coin, icon_exp;  ///< Where the pieces fly to.
    Ref<Text> gold_txt, coin_txt, exp_txt, message_txt;
    int guiCoins = 0, guiBars = 0, guiExp = 0;
    bool is_playing = false;  ///< Counts a run's gains from 0.

    /// Adds a run's counter to the host canvas.
    static void init_playing(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp,
                             Ref<Text> exp_txt);
    /// Moves the current counter onto other icons and texts.
    static void router_GUI(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp,
                           Ref<Text> exp_txt);

    /// The amounts reach the texts half a second of game time later.
    void set_money_text(int golds_add, int coins_add, int exp_add);
    Routine set_money_with_effect(int golds_add, int coins_add, int exp_add);
    void set_money_immediate(int golds_add, int coins_add, int exp_add);
    /// Writes the texts, and refreshes the screens that show prices.
    void refresh_money();
    void init_value(bool playing);

private:
    static constexpr Wait wait = game_seconds(time_beat);

    void on_create() override;
    void on_start() override { init_value(is_playing); }
    void add_displayed(int bars, int coins, int exp);
};
