/*
 * Plays a first launch from the consent screen through the tutorial and a run to the welcome gift,
 * then looks at the tutorial alone. Stored preferences decide what appears, so tests set them
 * before going home. The tutorial has to behave differently when it is due and when it is opened
 * from the help page.
 */
#include "frontend/screens/first_launch.h"

#include "playtest/run_steps.h"
#include "support/home.h"

namespace {

TEST(FirstLaunch, LeadsFromConsentThroughTheTutorialAndARunToTheGift) {
    TestGame game;
    game.wait(1);
    game.tap("OpenURL");
    EXPECT_EQ(game.events(Journal::Topic::urls), Texts{"https://example.com/gritwheel/privacy"});
    // Escape must not count as consent: the scene stays, nothing is stored and no analytics event
    // is sent.
    game.key("Escape", true);
    game.wait(1);
    EXPECT_EQ(game.scene(), "Policy");
    EXPECT_EQ(game.analytics(), Texts{});
    EXPECT_FALSE(Prefs::has("PolicyAccepted"));

    game.tap("Close");
    game.wait(1);
    EXPECT_EQ(game.pref("PolicyAccepted"), 1);
    // On a first launch the tutorial offers no close button; opened from help, it does.
    EXPECT_FALSE(game.is_visible("close_btn"));
    game.tap("close_and_start_game");
    ASSERT_TRUE(game.wait_until([&] { return game.scene() == "Level0"; }));
    EXPECT_EQ(game.pref("tutorial show"), 1);

    game.wait(2);
    crash_at(game, 20);
    collect_chest(game);
    leave_results(game);
    game.wait(1);
    // The run and the chest may already have paid coins, so the gift is measured as a difference.
    const int coins = game.pref("Coins");
    game.tap("get_bonus");
    EXPECT_EQ(game.pref("Coins"), coins + 5000);
    EXPECT_EQ(game.pref("Bars"), 2);
    game.wait(1);
    EXPECT_EQ(game.text("gold_amount_txt"), "2");
    EXPECT_FALSE(game.is_visible("exp_amount_txt"));
    game.tap("ok_btn");
    game.wait_for("next_btn");

    Scenes::load("Home");
    game.wait(1);
    EXPECT_FALSE(game.is_visible("get_bonus"));
}

// The presence of the key counts, not its value, so a stored 0 is consent too.
TEST(FirstLaunch, ConsentOnceGivenIsNotAskedAgainWhateverItsValue) {
    TestGame game;
    game.set("PolicyAccepted", 0);
    for (int frame = 0; frame < 4 && game.scene() != "Home"; ++frame) {
        game.frame();
        // Checked on each frame, so that the consent screen cannot flash up before Home loads.
        EXPECT_FALSE(game.is_visible("OpenURL"));
    }
    EXPECT_EQ(game.scene(), "Home");
}

class Tutorial : public HomeTest {
protected:
    // Joins the names of the visible groups. If two were shown at once, the result would match no
    // single name and the comparison would fail.
    std::string step() const {
        std::string shown;
        for (const char* name : {"group_gas_brake", "group_gas_air", "group_brake_air"}) {
            if (game.is_visible(name)) shown += name;
        }
        return shown;
    }
};

TEST_F(Tutorial, ThePedalsSwitchOnlyBetweenTheStepsInTheAir) {
    game.set("tutorial show", 0);
    game.go_home();
    // Order matters, as each tap starts from the state the last one left. The same brake tap
    // changes nothing on the first step but switches groups after show_step_2.
    const std::pair<const char*, const char*> taps[] = {
        {"gas", "group_gas_brake"},     {"brake", "group_gas_brake"}, {"show_step_2", "group_gas_air"},
        {"brake", "group_brake_air"},   {"gas", "group_gas_air"},     {"show_step_3", "group_brake_air"},
        {"refresh", "group_gas_brake"}, {"gas", "group_gas_brake"}};
    for (const auto& [button, expected] : taps) {
        game.choose(button);
        EXPECT_EQ(step(), expected) << "after " << button;
    }

    game.stroke("Return");
    game.wait(1);
    EXPECT_NEAR(Ref(game.find("car_for_gas_air"))->local_angle(), 25, 1.5);
    game.stroke("Left");
    game.wait(1);
    // 335 is 25 degrees the other way, so the two cars tilt in opposite directions.
    EXPECT_NEAR(Ref(game.find("car_for_brake_air"))->local_angle(), 335, 1.5);
}

TEST_F(Tutorial, EscapeLeavesItDueAndClosesWhatLiesOverItFirst) {
    game.set("tutorial show", 0);
    game.go_home();
    // Losing and regaining focus puts another screen over the tutorial. The first Escape closes
    // that screen, the second leaves the tutorial.
    game.set_focus(false);
    game.set_focus(true);
    game.wait_for("screen/panel/Close");
    game.stroke("Escape");
    EXPECT_TRUE(game.can_tap("close_and_start_game"));
    game.stroke("Escape");
    EXPECT_TRUE(game.can_tap("item_garage"));

    game.go_home();
    EXPECT_EQ(step(), "group_gas_brake");
}

TEST_F(Tutorial, FromHelpItCanBeClosedAndPlaysTheFirstMapWithTheFirstVehicle) {
    game.go_home();
    // Neither the first map nor the first vehicle is selected, so the change made by the tutorial
    // can be seen.
    game.set("SelectedLevel", 2);
    game.set("SelectedCar", 1);
    for (const char* name : {"SettingPanel", "help", "tutorial_event"}) game.choose(name);
    EXPECT_TRUE(game.has_sent("First_launch"));
    game.choose("close_btn");
    for (const char* name : {"help", "tutorial_event", "close_and_start_game"}) game.choose(name);

    EXPECT_EQ(game.scene(), "Level0");
    EXPECT_EQ(game.pref("SelectedCar"), 0);
    EXPECT_FALSE(game.is_visible("music_switch"));
    EXPECT_FALSE(game.is_visible("tutorial_event"));
}

}  // namespace
