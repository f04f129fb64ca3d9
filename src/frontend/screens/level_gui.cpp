/*
 * Draws the XP level page and animates what was gained since it was last shown. The `lastShown`
 * values are the starting point: enabling the page draws them, starts the count-up to the current
 * totals and then moves them forward. `load` fills them before it makes the page, because
 * `on_enable` reads them. Claiming pays out the level-up coins and, after a run, brings up the
 * next button.
 */
#include "frontend/screens/level_gui.h"

#include <fmt/core.h>

#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/effects/effect_earning.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/screens/home_manager.h"
#include "frontend/util/helper.h"
#include "frontend/util/small_components.h"

namespace {

constexpr int frames_per_level = 180;

/// The experience that it takes to leave that level.
constexpr int need_at(int level) { return MoneyHandler::GetNextLevelExperience(level + 1); }

}  // namespace

void level_GUI::load() {
    // Only negative values are replaced, so a starting point from an earlier scene survives and
    // the gain since then is still counted up.
    if (lastShownXP < 0) lastShownXP = MoneyHandler::Experience();
    if (lastShownLevel < 0) lastShownLevel = MoneyHandler::Level();
    if (lastShownProgress < 0) lastShownProgress = MoneyHandler::NextLevelProgress();

    auto& page = resources_controller_v1::load_prefab_CLONE("popup/level_popup", helper::GUI(), false)
                     .require<level_GUI>();
    page.init_popup();
    page.show(true);
    Instance = page;
}

void level_GUI::loadSilent() {
    load();
    Instance->object().set_active(false);
}

void level_GUI::close_static() {
    if (Instance) Instance->close();
}

void level_GUI::on_create() {
    if (!Instance) Instance = *this;
}

void level_GUI::on_enable() {
    init_popup();
    const int experience = MoneyHandler::Experience(), level = MoneyHandler::Level();
    if (experience == lastShownXP && level == lastShownLevel) return;

    start(ShowProgress(lastShownXP, experience, lastShownLevel, level, lastShownProgress));
    // The routine has its own copies of the old values, so these can move on at once. If the page
    // is closed halfway, the next opening does not replay the gain.
    lastShownXP = experience;
    lastShownLevel = level;
    lastShownProgress = MoneyHandler::NextLevelProgress();
}

void level_GUI::init_popup() {
    show_standing(lastShownLevel, lastShownXP);

    const int coins = MoneyHandler::UnclaimedLevelUpCoins();
    amount_bonus_txt->set_text(std::to_string(coins));
    // After a run, 50 unclaimed coins show only the collect button, and 0 coins only the next
    // button. Otherwise the close button is there, joined by the collect button if there are
    // coins.
    collect_btn->object().set_active(coins > 0);
    next_btn->object().set_active(coins <= 0 && routedFromGameOver);
    close_btn->object().set_active(!routedFromGameOver);
}

void level_GUI::show_standing(int level, int experience) {
    const int need = need_at(level);
    level_txt->set_text(fmt::format("Level {}", level));
    medal_txt->set_text(std::to_string(level));
    // The last level goes on gathering experience past its need.
    need_txt->set_text(fmt::format("NEED {} Experience", std::max(need - experience, 0)));
    exp_progress_bar->percent = clamp01(static_cast<float>(experience) / static_cast<float>(need));
}

Routine level_GUI::ShowProgress(int startXP, int targetXP, int startLevel, int targetLevel,
                                float /*progress*/) {
    // The loop below only counts levels upwards and ends at the target level, so a lower target
    // would never be reached.
    if (startLevel > targetLevel) {
        co_await next_frame();
        co_return;
    }

    co_await real_seconds(0.3);
    // On the last level the target can lie beyond the need. With a target of 1500 and a need of
    // 1000 the count stops at 1000, and the final call shows the real total.
    const int last_step = std::min(targetXP, need_at(targetLevel));
    for (int level = startLevel, experience = startXP;;) {
        // A need of 900 moves 5 per frame, which takes 180 frames. Below 180 the division gives 0,
        // so the minimum of 1 keeps the count moving.
        experience = saturating_add(experience, std::max(need_at(level) / frames_per_level, 1));
        if (level < targetLevel && experience >= need_at(level)) {
            // Experience is counted within a level, so each new level starts from zero.
            experience = 0;
            ++level;
        }
        if (level == targetLevel && experience >= last_step) break;
        show_standing(level, experience);
        co_await next_frame();
    }
    show_standing(targetLevel, targetXP);
}

void level_GUI::ClaimBars() {
    collect_btn->object().set_active(false);
    // Reading and clearing the flag in one step means that a later claim does not start the
    // routine again.
    if (std::exchange(routedFromGameOver, false)) start(ActivateNextButton());
    amount_bonus_txt->set_text("0");

    // The amount is read before the claim, since the effect still needs it afterwards.
    const int coins = MoneyHandler::UnclaimedLevelUpCoins();
    MoneyHandler::ClaimLevelUpCoins();
    effect_earning::spawn_GUI(effect_earning::TYPE::COIN, collect_btn->object(),
                              shop_GUI::Instance->icon_coin, coins);
    if (SoundManager::is_sound_on()) SoundManager::Instance->coin_earning_one->play();
}

Routine level_GUI::ActivateNextButton() {
    co_await real_seconds(0.8);
    next_btn->object().set_active(true);
}

void level_GUI::Home() { HomeManager::_homeManager->OpenMapPanel(); }

void level_GUI::Garage() { HomeManager::_homeManager->OpenVehiclePanel(); }
