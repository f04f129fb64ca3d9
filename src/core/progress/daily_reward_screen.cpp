/*
 * Draws the four reward slots and controls when their screen is visible. The state is kept by
 * DailyRewardManager; while the screen is open, on_frame paints the slots again from the count and
 * the time left. Collecting closes the screen and hands over to EarnReward, whose receipt opens it
 * again when closed. The manager's Instance is used without a check, so it has to exist before
 * this screen's first frame.
 */
#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/progress/daily_reward.h"
#include "engine/ui/text.h"

namespace {

void show_amount(Object& item, Text& text, int amount) {
    item.set_active(amount > 0);
    text.set_text(std::to_string(amount));
}

// Drops fractions of a second: 3725.9 seconds show as 01:02:05.
std::string countdown(DailyRewardManager::TimeSpan left) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void RewardScreenItem::show_day(int day, bool is_collected) {
    // The sum is made in long long because the day can be the largest int, where adding an int 1
    // would overflow.
    dayText->set_text(fmt::format("DAY {}", day + 1LL));
    collectedPanel->set_active(is_collected);
    notCollectedPanel->set_active(!is_collected);
}

void RewardScreenItem::SetCollected(int day) {
    show_day(day, true);
    // Asks for no logging, since this runs on every frame while the screen is open.
    const MoneyHandler::Effect& reward = DailyRewardManager::GetReward(day, false);
    show_amount(*barsItem, *barsText, reward.barAmount);
    show_amount(*coinsItem, *coinsText, reward.coinAmount);
    show_amount(*expItem, *expText, reward.experience);
    timeText->set_enabled(false);
}

void RewardScreenItem::SetCollectable(int day) {
    show_day(day, false);
    openButton->set_active(true);
    lockIcon->set_active(false);
    timeText->set_enabled(false);
}

void RewardScreenItem::SetWaiting(int day, bool isNextReward) {
    show_day(day, false);
    openButton->set_active(false);
    lockIcon->set_active(!isNextReward);
    if (isNextReward) timeText->set_text(countdown(DailyRewardManager::Instance->RewardTimeLeft()));
    timeText->set_enabled(isNextReward);
}

void RewardScreenItem::SetEmpty() {
    dayText->set_text("");
    for (const Ref<Object>& part : {collectedPanel, notCollectedPanel, openButton}) part->set_active(false);
    timeText->set_enabled(false);
}

void RewardScreen::on_create() {
    // Setting Instance also releases the manager's waiting request, which its on_frame holds back
    // until then.
    Instance = *this;
    Close();
}

bool RewardScreen::is_on_its_pages() const {
    return mapSelector->is_active_in_hierarchy() || vehicleSelector->is_active_in_hierarchy();
}

void RewardScreen::on_frame() {
    const bool timeUp = DailyRewardManager::Instance->is_time_up();
    rewardScreenButton->set_active(is_on_its_pages());
    marker->set_active(timeUp);
    // The slots are filled as the screen opens, so they need no care while it is closed.
    if (!screen->is_active()) return;
    if (is_on_its_pages()) {
        RefreshButtons(timeUp);
    } else {
        Close();
    }
}

void RewardScreen::Open() {
    // The slots are filled before the screen is shown, so it never appears with old contents.
    RefreshButtons(DailyRewardManager::Instance->is_time_up());
    screen->set_active(is_on_its_pages());
    Analytics::Log("daily_reward_screen");
}

void RewardScreen::Close() { screen->set_active(false); }

void RewardScreen::CollectCurrent() {
    // EarnReward does not look at the time, so a press that comes too early has to be stopped
    // here.
    if (!DailyRewardManager::Instance->is_time_up()) return;
    Close();
    DailyRewardManager::Instance->EarnReward(true);
}

// With next at 3 and the time up, the slots are day 2 collected, 3 collectable, 4 and 5 locked.
// While waiting they are 1 and 2 collected, 3 with the countdown and 4 locked. When next is 1,
// only number 0 lies before it, so a single collected slot is shown and no slot gets day -1.
void RewardScreen::RefreshButtons(bool timeUp) {
    const int next = DailyRewardManager::TotalTimesRewarded();
    // The next reward's slot comes after this many collected ones.
    int offset = timeUp || next == 1 ? -1 : -2;
    for (const Ref<RewardScreenItem>& item : {item0, item1, item2, item3}) {
        // Near the largest int the later slots repeat the last number instead of wrapping to
        // negative days.
        const int day = saturating_add(next, offset);
        if (offset < 0) {
            item->SetCollected(day);
        } else if (offset == 0 && timeUp) {
            item->SetCollectable(day);
        } else {
            // Only the slot at offset 0 gets the countdown; those after it get the lock.
            item->SetWaiting(day, offset == 0);
        }
        ++offset;
    }
}
