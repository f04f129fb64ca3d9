/*
 * Rewards air time during a run and presents the result at its end. `effect_wing_work` notes the
 * time of a reward, and the two `is_wing_work` tests compare the clock with it. Both endings open
 * the result screen, stop the level music before their own sounds start, and log the outcome. They
 * need a `SoundManager`.
 */
#include <algorithm>

#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/game_controller.h"
#include "core/run/game_over_gui.h"
#include "core/run/play_gui.h"
#include "engine/platform/unicode.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/effects/effect_earning.h"
#include "l10n/string_localized.h"

namespace {

std::string draw_praise() {
    const auto exclaimed = [](std::string_view phrase) { return std::string(phrase) + "!"; };
    // Values without a case, 0 and 1 among them, share the last phrase, so it comes up more often
    // than the others.
    switch (Random::range(0, 5)) {
        case 2: return exclaimed(string_localized::well_done());
        case 3: return exclaimed(string_localized::good_job());
        case 4: return exclaimed(string_localized::well_played());
        default: return std::string(string_localized::great_());
    }
}

void pay_air_time(const Ref<Object>& from) {
    using enum effect_earning::TYPE;
    const MoneyHandler::Effect& reward = MoneyHandler::GetEffect("Fly", true);
    // The row "Fly" pays 100 coins and 3 experience. They are in the store before the pieces take
    // off, so the flight is only for show and for the counters.
    MoneyHandler::AddMoney(0, reward.coinAmount, reward.experience);
    effect_earning::spawn_GUI(COIN, from, shop_GUI::Instance->icon_coin, reward.coinAmount);
    effect_earning::spawn_GUI(EXP, from, shop_GUI::Instance->icon_exp, reward.experience);
    SoundManager::Instance->play_scale(SoundManager::Instance->coin_earning_one, 2);
}

}  // namespace

bool game_controller::is_wing_work_level_1() const {
    // After a reward at 10 seconds this holds until just before 12. The long reward has its own
    // time, so neither blocks the other.
    return Time::now() - last_time_wing_level_1 < WING_TIME_DURATION;
}

bool game_controller::is_wing_work_level_2() const {
    return Time::now() - last_time_wing_level_2 < WING_TIME_DURATION;
}

void game_controller::effect_wing_work(bool is_level_2) {
    (is_level_2 ? last_time_wing_level_2 : last_time_wing_level_1) = Time::now();
    // Without a HUD nothing is shown or paid, but the time is still noted and the event logged.
    if (play_GUI* hud = play_GUI::Instance.get()) {
        hud->show_wing_effect(is_level_2);
        pay_air_time(hud->earning_effect_port);
    }
    analytics_v3::log("play", "effect_wing", is_level_2 ? "True" : "False");
}

void game_controller::game_over_success(float /*total_run*/, int stars) {
    game_over_GUI::load(true, to_upper(draw_praise()), stars);
    SoundManager& sound = *SoundManager::Instance;
    sound.stop_level_music();
    sound.play_scale(sound.win_male, 1);
    sound.play_scale(sound.success, 1);
    analytics_v3::log("game_over", "success");
}

void game_controller::game_over_failed(const std::string& reason_failed, float /*total_run*/, int stars) {
    // The reasons are English in every language, so Turkish must not put a dot on their capital I.
    game_over_GUI::load(false, to_upper(reason_failed, "en"), stars);
    SoundManager& sound = *SoundManager::Instance;
    sound.stop_level_music();
    sound.play_scale(sound.failure, 2);

    // The log gets the reason in its own case with the spaces replaced: "Out of fuel" becomes
    // "Out_of_fuel".
    std::string log_word = reason_failed;
    std::ranges::replace(log_word, ' ', '_');
    analytics_v3::log("game_over", "failed", log_word);
}
