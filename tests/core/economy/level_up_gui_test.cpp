/*
 * Drives the home scene with coins waiting in UnclaimedCoins and checks when the level-up message
 * appears, what it shows and what makes it go away.
 */
#include "support/home.h"

namespace {

using LevelUpPrompt = HomeTest;

TEST_F(LevelUpPrompt, WaitsForTheSecondHomecomingAndLeadsToTheXpPage) {
    game.set("UnclaimedCoins", 2000);
    game.go_home();
    EXPECT_FALSE(game.is_visible("messagePanel"));
    // The first homecoming shows nothing, although the 2000 coins are already waiting.
    game.go_home();
    EXPECT_EQ(game.text("barText"), "+2000");
    game.choose("GoToLevelUpScreen");
    EXPECT_EQ(game.page(), "XP");
    EXPECT_FALSE(game.is_visible("messagePanel"));
}

TEST_F(LevelUpPrompt, GoesOnceTheCoinsAreClaimedWithoutIt) {
    game.set("UnclaimedCoins", 2000);
    game.go_home();
    game.go_home();
    game.choose("item_level");
    EXPECT_TRUE(game.is_visible("messagePanel"));
    game.choose("collect_btn");
    EXPECT_FALSE(game.is_visible("messagePanel"));
}

}  // namespace
