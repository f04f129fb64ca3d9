/*
 * Plays two evenings from the first launch on, by taps and a driving Pilot, and reads the save
 * just to check it. Player wraps the steps that recur, and each function below is one stretch of
 * play that starts on the page where the one before it ended. The second evening opens the same
 * data directory a day later and looks for what the first one bought and set. A changed purchase
 * in the first therefore needs a matching change in the second.
 */
#include <filesystem>

#include "playtest/parallel.h"
#include "playtest/pilot.h"
#include "support/home.h"

namespace {

// Game time allowed for a page or button to finish moving, before each tap and after the last.
constexpr double pop_in_seconds = 0.6;

/// A player who has nothing but a finger: no step touches the save or calls into the game.
class Player : public TestGame {
public:
    Player(const std::string& data_dir, const std::string& date)
        : TestGame({.data_dir = data_dir, .date = date}) {}

    /// Each once it can be reached and has come to rest.
    void tap_through(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            wait_for(name, 20);
            wait(pop_in_seconds);
            tap(name);
        }
        // Lets the last tap take effect, so that callers can check the page straight away.
        wait(pop_in_seconds);
    }

    /// From the start line to the XP page.
    void drive() {
        wait_for("Gas");
        Pilot(*this).drive();
        tap_through({"open_chest_btn", "ok_btn", "garage_button"});
    }

    void leave_xp_page() {
        // The button is not there after every run, but where it is, it comes before the way out.
        if (is_visible("collect_btn")) tap_through({"collect_btn"});
        tap_through({"next_btn"});
    }

    void expect_counters_to_catch_up() {
        // The labels count up to the saved amounts, so they are given time to arrive. On a failure
        // the message tells where they stopped.
        EXPECT_TRUE(wait_until([this] {
            return text("coin_txt") == std::to_string(pref("Coins")) &&
                   text("gold_txt") == std::to_string(pref("Bars"));
        })) << text("coin_txt")
            << " coins and " << text("gold_txt") << " bars";
    }
};

void first_launch(Player& player) {
    player.tap_through({"Close", "show_step_2", "show_step_3", "close_and_start_game"});
    EXPECT_EQ(player.scene(), "Level0");
    player.drive();

    // Taken before the bonus, so that the bonus can be told from what the run paid.
    const int earned = player.pref("Coins");
    EXPECT_GT(earned, 0);
    player.tap_through({"get_bonus", "ok_btn"});
    EXPECT_EQ(player.pref("Coins"), earned + 5000);
    EXPECT_EQ(player.pref("Bars"), 2);
    player.leave_xp_page();
    player.expect_counters_to_catch_up();
}

void look_around(Player& player) {
    // The next evening expects the first of these upgrades at 2/20 and the NO2 at x3.
    player.tap_through({"upgrade_btn_0", "upgrade_btn_1", "buy_NO2"});
    player.tap_through({"item_shop", "SwitchToCoinPanel", "item2/PurchaseCoins"});
    EXPECT_TRUE(player.is_visible("barPanel"));
    player.tap_through({"back_btn", "rewardScreenButton", "Close"});
    // This is what sets the saved music volume to 0. The two closes are for the help and then for
    // the settings.
    player.tap_through({"SettingPanel", "ToggleMusic", "help", "close", "close"});
    player.tap_through({"item_level", "close_btn"});
    EXPECT_TRUE(player.is_visible("MAP"));
}

void earn_second_map_and_vehicle(Player& player) {
    const Price &map = catalog().maps[1].price, &vehicle = catalog().vehicles[1].price;
    const auto can_buy_both = [&] {
        // Both are bought one after the other with no run between, so the coins must cover the
        // sum, whereas the level only has to reach the higher of the two.
        return player.pref("Coins") >= map.coins + vehicle.coins &&
               player.pref("PlayerLevel") >= std::max(map.level, vehicle.level);
    };
    player.tap_through({"map_0"});
    // The limit keeps a game that pays too little from running for ever.
    for (int runs = 0; runs < 20 && !can_buy_both(); ++runs) {
        player.tap_through({"StartGame"});
        player.drive();
        player.leave_xp_page();
    }
    player.tap_through({"item_map", "map_1", "Buy", "share_btn"});
    // The square is made from the full picture, so its file shows that the share got that far.
    EXPECT_TRUE(player.wait_until(
        [&] { return std::filesystem::exists(player.data_dir() + "/screenshotSquare.png"); }));
    // Goes on to the second vehicle, buys it and upgrades it once. The next evening finds that
    // upgrade at 2/20.
    player.tap_through(
        {"close_btn", "following_btn", "unlock_btn", "coinButton", "close_btn", "upgrade_btn_2"});
    player.expect_counters_to_catch_up();
}

void first_evening(const std::string& data_dir) {
    Player player(data_dir, "2026-01-01 19:00:00");
    first_launch(player);
    look_around(player);
    earn_second_map_and_vehicle(player);
}

void next_evening(const std::string& data_dir) {
    Player player(data_dir, "2026-01-02 19:00:00");
    // Read before the tap that takes the daily reward.
    const int saved_coins = player.pref("Coins");
    player.tap_through({"ok_btn"});
    EXPECT_EQ(player.pref("Coins"), saved_coins + 3000) << "the daily reward";
    player.expect_counters_to_catch_up();
    // The default is 1, so a 0 must come from the save.
    EXPECT_EQ(Prefs::get_float("MusicVolume", 1), 0);

    // The list opens with the map bought last time in the middle of a window 1600 wide.
    EXPECT_NEAR(player.find("map_1")->position().x, 800, 0.5);
    player.tap_through({"map_1"});
    EXPECT_EQ(player.text("upgrade_2/levelInfo"), "2/20");
    EXPECT_EQ(player.text("NO2_amount_txt"), "x3");
    // Upgrades belong to one vehicle: the first has its own upgrade_0 and knows nothing of the
    // second's upgrade_2.
    player.tap_through({"previous_btn"});
    EXPECT_EQ(player.text("upgrade_0/levelInfo"), "2/20");
    EXPECT_EQ(player.text("upgrade_2/levelInfo"), "1/20");

    player.tap_through({"following_btn", "StartGame"});
    EXPECT_EQ(player.scene(), "Level1");
    player.drive();
    player.leave_xp_page();
    EXPECT_TRUE(player.can_tap("StartGame"));
    EXPECT_GT(player.pref("BestDistance1"), 0);
}

TEST(WholeLoop, WorksByTapsAloneAndAgainAfterARestart) {
    const ScratchDirectory data_dir;
    // The first evening gets a process of its own, so that only the save carries over to the second.
    ASSERT_TRUE(in_own_process([&] {
        first_evening(data_dir.path());
        // A failed check in the other process would not be counted in this one. The exception
        // carries it over.
        if (HasFailure()) throw std::runtime_error("The first evening went wrong");
    }));
    next_evening(data_dir.path());
}

}  // namespace
