/*
 * Shows a receipt on one cached popup and sends its pieces to the counters when it is closed.
 * set_data settles a receipt that is still open before it fills in the new one; a button or a tap
 * outside then leads through effect_and_close and send_rewards to close_delay. They share
 * is_unsent_: set_data raises it, and the first close or a disable clears it, so a receipt is sent
 * at most once.
 */
#include "frontend/popup/receive_gui_popup.h"

#include "core/economy/shop_gui.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/effects/effect_earning.h"
#include "frontend/effects/small_effects.h"
#include "frontend/popup/share_gui.h"

namespace {

Object& row_of(const Text& amount_txt) { return *amount_txt.object().parent(); }

void show_amount(Text& amount_txt, int amount) {
    // An amount of 0 or less hides the whole row, and center_rows then leaves it out.
    row_of(amount_txt).set_active(amount > 0);
    amount_txt.set_text(helper::format_short_money(amount));
}

void show_picture(const std::vector<Ref<Object>>& pictures, int index, Ref<Object>& preview) {
    int i = 0;
    for (const Ref<Object>& picture : pictures) {
        // A negative index matches no picture: all are hidden and preview keeps its old object,
        // which send_rewards leaves alone because it tests the same index.
        const bool is_shown = i++ == index;
        picture->set_active(is_shown);
        if (is_shown) preview = picture;
    }
}

}  // namespace

receive_GUI_popup& receive_GUI_popup::load(std::string_view message, int bars, int gold_index, int coins,
                                           int coin_shop_index, int exp_amount, bool is_close_outside) {
    auto& popup = share_GUI::load_cached(path).require<receive_GUI_popup>();
    popup.onCloseAction = nullptr;
    // Has to come before set_data, which starts the sound with this delay: 0.5 * 0.25 = 0.125 by
    // default.
    popup.time_delay_sound = effect_popup_show::time_duration_default * 0.25f;
    popup.set_data(message, bars, gold_index, coins, coin_shop_index, exp_amount, is_close_outside);
    popup.show(false);
    return popup;
}

void receive_GUI_popup::on_start() {
    for (const Ref<Object>& button : {close_btn, ok_btn}) {
        button->require<Button>().on_click.set(bind(*this, &receive_GUI_popup::effect_and_close));
    }
}

void receive_GUI_popup::set_data(std::string_view message, int new_bars, int new_gold_index, int coins,
                                 int new_coin_shop_index, int new_exp_amount, bool closes_outside) {
    // Comes first because it reads the fields of the old receipt, which the lines below overwrite.
    abandon_receipt();
    bars = new_bars;
    gold_index = new_gold_index;
    coin_amount = coins;
    coin_shop_index = new_coin_shop_index;
    exp_amount = new_exp_amount;
    is_close_outside = closes_outside;
    is_unsent_ = true;

    show_amount(*gold_amount_txt, bars);
    show_amount(*coin_amount_txt, coin_amount);
    show_amount(*exp_amount_txt, exp_amount);
    center_rows();
    message_txt->set_text(message);
    close_btn->set_active(true);
    ok_btn->set_active(true);
    show_picture(list_gold_img, gold_index, preview_gold_obj);
    show_picture(list_coin_shop_img, coin_shop_index, preview_coin_obj);
    play_opening_sound();
}

/// The receipt that is being replaced must not close the new one, and still owes the counters its amounts.
void receive_GUI_popup::abandon_receipt() {
    closing_.stop();
    opening_sound_.stop();
    if (!is_unsent_ || !shop_GUI::Instance) return;
    // These tests match send_rewards: 50 bars with gold_index -1 are passed on as 0.
    shop_GUI::Instance->set_money_text(gold_index >= 0 ? bars : 0, coin_shop_index >= 0 ? coin_amount : 0,
                                       std::max(exp_amount, 0));
}

void receive_GUI_popup::center_rows() {
    std::vector<Object*> rows{&row_of(*gold_amount_txt), &row_of(*coin_amount_txt), &row_of(*exp_amount_txt)};
    std::erase_if(rows, [](const Object* row) { return !row->is_active(); });
    // Spreads the rows evenly about 0: two rows of width 200 start at -0.5 and land at -100 and
    // 100, three at -200, 0 and 200.
    float place = -(static_cast<float>(rows.size()) - 1) / 2;
    for (Object* row : rows) row->set_local_position({place++ * row->size().x, row->local_position().y});
}

void receive_GUI_popup::play_opening_sound() {
    SoundManager& sounds = *SoundManager::Instance;
    // Bars take precedence, so a receipt with bars and coins plays one sound; experience alone
    // plays none.
    if (gold_index >= 0) {
        const Ref<AudioSource> shine = gold_index == 0 ? sounds.gold_shin_low : sounds.gold_shin_high;
        opening_sound_ = start(sounds.play_scale_delay(shine, 1, time_delay_sound));
    } else if (coin_shop_index >= 0) {
        opening_sound_ = start(sounds.play_scale_delay(sounds.coin_earning_one, 3, time_delay_sound));
    }
}

void receive_GUI_popup::tap_outside() {
    if (is_close_outside) effect_and_close();
}

void receive_GUI_popup::effect_and_close() {
    // A second tap finds the flag already cleared and does nothing.
    if (!std::exchange(is_unsent_, false)) return;
    closing_ = start(close_delay(send_rewards()));
}

/// Returns when the last wave of pieces will have left.
float receive_GUI_popup::send_rewards() {
    const shop_GUI* counter = shop_GUI::Instance.get();
    if (!counter) return 0;

    using enum effect_earning::TYPE;
    float delay = 0;
    const auto send = [&delay](auto type, const Ref<Object>& from, const Ref<Object>& to, int amount) {
        // Keeps the longest wait, not the sum: delays of 0.4 and 0.9 give 0.9.
        delay = std::max(delay, effect_earning::spawn_GUI(type, from, to, amount));
    };
    if (gold_index >= 0) send(GOLD, preview_gold_obj, counter->icon_gold, bars);
    if (coin_shop_index >= 0) send(COIN, preview_coin_obj, counter->icon_coin, coin_amount);
    if (exp_amount > 0) send(EXP, exp_icon, counter->icon_exp, exp_amount);
    return delay;
}

Routine receive_GUI_popup::close_delay(float time_delay) {
    close_btn->set_active(false);
    ok_btn->set_active(false);
    co_await game_seconds(time_delay);
    // Closes before the action runs, so that an action that loads the next receipt into this same
    // copy does not get it hidden again.
    close();
    // A copy, because an action that opens the next receipt empties the field.
    if (const vask_event action = onCloseAction) action();
}
