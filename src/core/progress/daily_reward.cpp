/*
 * Decides when the daily reward is due, pays it and keeps the count and the last date in the
 * preferences. Starting and regaining focus only set a flag, which on_frame acts on. EarnReward
 * records the collection, pays it and opens a receipt, and closing that receipt restarts the wait.
 * The due date and the time left are cached copies of what the store and the clock say, so they
 * are refreshed after each change of the stored date.
 */
#include "core/progress/daily_reward.h"

#include <fmt/core.h>

#include "ad_management/ad_manager.h"
#include "analytics/analytics.h"
#include "core/economy/shop_gui.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "frontend/popup/receive_gui_popup.h"
#include "frontend/util/small_components.h"

namespace {

// The date is spread over six values that only make sense together. Renaming a key makes players'
// saved values read as defaults, and a lost date counts as long overdue.
constexpr std::string_view year_key = "LastRewardYear", month_key = "LastRewardMonth",
                           day_key = "LastRewardDay", hour_key = "LastRewardHour",
                           minute_key = "LastRewardMinute", second_key = "LastRewardSecond",
                           count_key = "TimesRewarded";

constexpr DateTime never{1, 1, 1, 1, 1, 1};

/// It shows either bars or coins. Bars that come with coins are not on it, so none fly to their counter.
receive_GUI_popup& open_receipt(const MoneyHandler::Effect& reward) {
    constexpr std::string_view message = "Collect your daily reward!";
    if (reward.MoneyType() == MoneyHandler::MoneyType::Bars) {
        return receive_GUI_popup::load(message, reward.barAmount, 0, 0, -1, reward.experience, true);
    }
    if (shop_GUI::Instance) shop_GUI::Instance->set_money_immediate(reward.barAmount, 0, 0);
    return receive_GUI_popup::load(message, 0, -1, reward.coinAmount, 0, reward.experience, true);
}

// While an ad is up, on_focus does nothing, so a change of focus then requests neither the reward
// nor the screen.
bool is_showing_ad() {
    const auto& ads = Velmora::AdManagement::AdManager::Instance;
    return ads && ads->IsShowingShroud();
}

}  // namespace

int DailyRewardManager::LastRewardYear() { return Prefs::get_int(year_key, never.year); }
void DailyRewardManager::set_LastRewardYear(int value) { Prefs::set_int(year_key, value); }

int DailyRewardManager::LastRewardMonth() { return Prefs::get_int(month_key, never.month); }
void DailyRewardManager::set_LastRewardMonth(int value) { Prefs::set_int(month_key, value); }

int DailyRewardManager::LastRewardDay() { return Prefs::get_int(day_key, never.day); }
void DailyRewardManager::set_LastRewardDay(int value) { Prefs::set_int(day_key, value); }

int DailyRewardManager::LastRewardHour() { return Prefs::get_int(hour_key, never.hour); }
void DailyRewardManager::set_LastRewardHour(int value) { Prefs::set_int(hour_key, value); }

int DailyRewardManager::LastRewardMinute() { return Prefs::get_int(minute_key, never.minute); }
void DailyRewardManager::set_LastRewardMinute(int value) { Prefs::set_int(minute_key, value); }

int DailyRewardManager::LastRewardSecond() { return Prefs::get_int(second_key, never.second); }
void DailyRewardManager::set_LastRewardSecond(int value) { Prefs::set_int(second_key, value); }

// A negative count in the store reads as 0, which on_start treats as a first launch.
int DailyRewardManager::TotalTimesRewarded() { return std::max(Prefs::get_int(count_key), 0); }
void DailyRewardManager::set_TotalTimesRewarded(int value) { Prefs::set_int(count_key, value); }

LocalTime DailyRewardManager::LastRewardDate() {
    const DateTime stored{LastRewardYear(), LastRewardMonth(),  LastRewardDay(),
                          LastRewardHour(), LastRewardMinute(), LastRewardSecond()};
    // The fallback is converted even when the stored date is good, since value_or evaluates its
    // argument first. `never` must therefore stay a date that converts.
    return to_local_time(stored).value_or(*to_local_time(never));
}

void DailyRewardManager::set_LastRewardDate(LocalTime date) {
    const DateTime fields = to_date_time(date);
    set_LastRewardYear(fields.year);
    set_LastRewardMonth(fields.month);
    set_LastRewardDay(fields.day);
    set_LastRewardHour(fields.hour);
    set_LastRewardMinute(fields.minute);
    set_LastRewardSecond(fields.second);
}

// Days 0 to 5 map to themselves, then 6 gives 4, 7 gives 5 and 8 gives 4. A negative day gives 0,
// so the result fits the six rows of GetReward.
int DailyRewardManager::GetRewardIndex(int day) { return day <= 5 ? std::max(day, 0) : 4 + day % 2; }

const MoneyHandler::Effect& DailyRewardManager::GetReward(int day, bool log) {
    static constexpr std::string_view rows[] = {"FirstLaunch", "Day1", "Day2", "Day3", "Day4", "Day5"};
    return MoneyHandler::GetEffect(rows[GetRewardIndex(day)], log);
}

void DailyRewardManager::on_create() { keep_first(Instance, *this); }

void DailyRewardManager::on_start() {
    Scenes::keep_across_loads(object());
    // On a first launch number 0 is marked as collected and nothing is paid here. The first reward
    // this class pays is number 1, due 12 hours later.
    if (TotalTimesRewarded() == 0) {
        set_TotalTimesRewarded(1);
        restart_wait();
    } else {
        read_due_date();
        showReward = WallClock::now() > nextRewardDate;
        showScreen = !showReward;
    }
    startCalled = true;
    Prefs::save();
}

void DailyRewardManager::on_frame() {
    // Runs before the requests are served, so a screen opened in this frame shows the current time
    // left.
    CalculateTimeLeft();
    if (!RewardScreen::Instance) return;
    // The flag is cleared before the call, so one request opens the screen once.
    if (std::exchange(showScreen, false)) RewardScreen::Instance->Open();
    if (std::exchange(showReward, false)) EarnReward(false);
}

void DailyRewardManager::on_focus(bool has_focus) {
    // Without startCalled, a focus event ahead of on_start on a first launch would find no stored
    // date, take the reward as overdue and request it. The first-launch branch of on_start would
    // not withdraw that request.
    if (!has_focus || !startCalled || is_showing_ad()) return;
    // Must come before is_time_up, which looks only at the cached time left.
    read_due_date();
    showReward = is_time_up();
    showScreen = !showReward;
}

void DailyRewardManager::EarnReward(bool reopenScreen) {
    // Read before the count goes up, since the old count is the number of the collection being
    // paid.
    const int day = TotalTimesRewarded();
    const MoneyHandler::Effect& reward = GetReward(day, true);
    Analytics::Log(fmt::format("day{}_reward", day));

    // The payment saves. With the record in that same save, no restart can pay this collection again.
    set_TotalTimesRewarded(saturating_add(day, 1));
    restart_wait();
    showReward = false;
    MoneyHandler::AddMoney(reward.barAmount, reward.coinAmount, reward.experience);

    // The wait already runs from the payment, which covers a game that quits with the receipt
    // open. Closing the receipt moves it on: paid at 10:00 and closed at 10:05, the next reward is
    // due at 22:05. This happens before the screen reopens, so its countdown starts from the full
    // wait.
    open_receipt(reward).onCloseAction = [reopenScreen] {
        Instance->OnRewardClosedEvent();
        if (reopenScreen && RewardScreen::Instance) RewardScreen::Instance->Open();
    };
}

void DailyRewardManager::OnRewardClosedEvent() { restart_wait(); }

// The clamp to zero is what is_time_up relies on to see an overdue reward as due.
void DailyRewardManager::CalculateTimeLeft() {
    rewardTimeLeft = std::max(nextRewardDate - WallClock::now(), TimeSpan::zero());
}

void DailyRewardManager::read_due_date() {
    nextRewardDate = NextRewardDate();
    CalculateTimeLeft();
}

// The date goes through the store and back, so nextRewardDate has the same whole seconds that a
// restarted game would read.
void DailyRewardManager::restart_wait() {
    set_LastRewardDate(WallClock::now());
    read_due_date();
}

void SavePlayerPrefs::on_create() { keep_first(instance, *this); }

void SavePlayerPrefs::on_start() { Scenes::keep_across_loads(object()); }

void SavePlayerPrefs::on_focus(bool has_focus) {
    if (!has_focus) Prefs::save();
}
