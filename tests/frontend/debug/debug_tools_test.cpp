/*
 * Checks that cheats take effect in development builds alone, that the log overlay loads hidden,
 * and that a trigger box is fitted around sibling colliders. The cheat tests feed the same JSON to
 * a sandbox with and without the development flag, then add a CheatController to apply it.
 */
#include "frontend/debug/debug_tools.h"

#include "engine/physics/collider.h"
#include "frontend/debug/cheat_controller.h"
#include "support/sandbox.h"

namespace {

// Two upgrades lie outside the accepted range of 0 to 19 on purpose: 25 is read back as 19 and -3
// as 0, while 7 passes unchanged.
constexpr const char* cheats = R"({"CheatController": {"_infiniteMoney": true, "_infiniteFuel": true,
    "_unlockLevels": true, "_useFixedUpgrades": true, "_engineUpgrade": 25, "_wheelUpgrade": -3,
    "_controlUpgrade": 7}})";

TEST(Cheats, DoNothingOutsideADevelopmentBuild) {
    Sandbox game({.settings_json = cheats});
    game.add_object().add<CheatController>();
    EXPECT_FALSE(CheatController::InfiniteFuel() || CheatController::UnlockLevels() ||
                 CheatController::UseFixedUpgrades());
    EXPECT_EQ(game.pref("Coins") + game.pref("Bars"), 0);
}

TEST(Cheats, ComeFromTheSettingsInADevelopmentBuild) {
    Sandbox game({.settings_json = cheats, .development = true});
    // Coins are raised to 500,000 when below 200,000, and bars to 500 when below 200. Each row
    // puts one balance just under its limit and the other exactly on it, showing that the two are
    // judged separately.
    for (const auto& [coins, bars, new_coins, new_bars] :
         {std::tuple{199'999, 200, 500'000, 200}, {200'000, 199, 200'000, 500}}) {
        game.set("Coins", coins);
        game.set("Bars", bars);
        game.add_object().add<CheatController>();
        EXPECT_EQ(game.pref("Coins"), new_coins);
        EXPECT_EQ(game.pref("Bars"), new_bars);
    }
    EXPECT_TRUE(CheatController::InfiniteFuel() && CheatController::UnlockLevels());
    // These two have no entry in the JSON, so they must stay off.
    EXPECT_FALSE(CheatController::UnlockVehicles() || CheatController::UnlockUpgrades());
    EXPECT_EQ(CheatController::EngineUpgrade(), 19);
    EXPECT_EQ(CheatController::WheelUpgrade(), 0);
    EXPECT_EQ(CheatController::ControlUpgrade(), 7);
}

TEST(DebugTools, TheOverlayLoadsHidden) {
    Sandbox game;
    dev_screen_log::load();
    ASSERT_TRUE(dev_screen_log::Instance);
    EXPECT_FALSE(dev_screen_log::Instance->object().is_active());
}

TEST(DebugTools, FitsATriggerAroundTheActiveColliders) {
    Sandbox game;
    Object& parent = Scenes::root().add_child("parent");
    for (const float x : {2.0f, 6.0f, 50.0f}) {
        Object& part = parent.add_child("part", at({x, 1}, {}));
        part.add<BoxCollider>();
        // The part at x = 50 is switched off; if it counted, the box would stretch far to the
        // right.
        part.set_active(x < 10);
    }
    Object& fitted = parent.add_child("fitted");
    fitted.add<auto_bound_test>();
    game.frame();
    const auto& box = fitted.require<BoxCollider>();
    EXPECT_TRUE(box.is_trigger());
    // The unit boxes at 2 and 6 span 1.5 to 6.5, which gives a width of 5 and a centre of 4.
    EXPECT_EQ(box.size, (Vec2{5, 1}));
    EXPECT_EQ(box.offset, (Vec2{4, 1}));
}

}  // namespace
