#pragma once

#include "core/economy/money_handler.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Text;

/// A reward every 12 hours of the device's own clock, counted from when the last one was collected.
///
/// Starting the game or returning to it asks for the reward to be paid, if it is due, and otherwise for the
/// reward screen. The request waits until there is a `RewardScreen`, so it never interrupts a run.
///
/// Collections are numbered from 0, which stands for the welcome gift. The screen shows them one higher.
class DailyRewardManager : public Component {
public:
    using TimeSpan = LocalTime::duration;

    static inline Ref<DailyRewardManager> Instance;  ///< The first; a later one destroys its own object.
    static inline const bool renewed_ = renew_with_each_engine(Instance);
    static constexpr TimeSpan timeBetweenRewards = std::chrono::hours(12);

    LocalTime nextRewardDate;
    TimeSpan rewardTimeLeft{};  ///< Never negative.
    bool showReward = false, showScreen = false;
    bool startCalled = false;

    static int LastRewardYear();
    static void set_LastRewardYear(int value);
    static int LastRewardMonth();
    static void set_LastRewardMonth(int value);
    static int LastRewardDay();
    static void set_LastRewardDay(int value);
    static int LastRewardHour();
    static void set_LastRewardHour(int value);
    static int LastRewardMinute();
    static void set_LastRewardMinute(int value);
    static int LastRewardSecond();
    static void set_LastRewardSecond(int value);
    /// Also the number of the next collection.
    static int TotalTimesRewarded();
    static void set_TotalTimesRewarded(int value);

    /// To the second. Stored fields that make no date read as one in the year 1, which is long overdue.
    static LocalTime LastRewardDate();
    static void set_LastRewardDate(LocalTime date);
    static LocalTime NextRewardDate() { return LastRewardDate() + timeBetweenRewards; }
    TimeSpan RewardTimeLeft() const { return rewardTimeLeft; }
    bool is_time_up() const { return rewardTimeLeft <= TimeSpan::zero(); }

    /// From 0 to 5. After the fifth collection the last two alternate.
    static int GetRewardIndex(int day);
    static const MoneyHandler::Effect& GetReward(int day, bool log);

    /// Pays and records the next collection, due or not, and opens its receipt.
    void EarnReward(bool reopenScreen);
    /// The wait for the next reward starts over from here.
    void OnRewardClosedEvent();
    void CalculateTimeLeft();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_focus(bool has_focus) override;

    void read_due_date();
    void restart_wait();
};

/// One day's slot on the reward screen. `day` is a collection's number.
class RewardScreenItem : public Component {
public:
    Ref<Object> collectedPanel, notCollectedPanel;
    Ref<Text> dayText;
    Ref<Object> barsItem, coinsItem, expItem;
    Ref<Text> barsText, coinsText, expText;
    Ref<Object> openButton;
    Ref<Text> timeText;
    Ref<Object> lockIcon;  ///< On the days after the next.

    void SetCollected(int day);
    void SetCollectable(int day);
    void SetWaiting(int day, bool isNextReward);
    void SetEmpty();

private:
    void show_day(int day, bool is_collected);
};

/// The four days around the next reward. It and its button belong to the map and garage pages.
class RewardScreen : public Component {
public:
    static inline Ref<RewardScreen> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Object> screen;
    Ref<Object> mapSelector, vehicleSelector;
    Ref<Object> rewardScreenButton;
    Ref<Object> marker;  ///< On the button, while a reward is due.
    Ref<RewardScreenItem> item0, item1, item2, item3;

    /// Stays hidden on any other page.
    void Open();
    void Close();
    void RefreshButtons(bool timeUp);
    void CollectCurrent();

private:
    void on_create() override;
    void on_frame() override;

    bool is_on_its_pages() const;
};

/// Saves the store whenever the window loses focus.
class SavePlayerPrefs : public Component {
public:
    static inline Ref<SavePlayerPrefs> instance;  ///< The first; a later one destroys its own object.
    static inline const bool renewed_ = renew_with_each_engine(instance);

private:
    void on_create() override;
    void on_start() override;
    void on_focus(bool has_focus) override;
};
