/*
 * Checks where coins and cans are placed and what collecting them does. The run puts them out
 * ahead of the vehicle and remembers how far it has come in last_pos_X_spawn_coin and
 * last_pos_X_spawn_fuel. The tests move the vehicle or these marks and then look at the items
 * below the run's object. Collected coins are paid at once but shown later, whereas fuel arrives
 * only with the flying pieces.
 */
#include "core/run/pickups.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/physics.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

// Finds the items by their place in the tree below the run's object, whether collected or not.
template <class Item>
std::vector<Item*> placed() {
    return the_run().object().find_all_below<Item>();
}

// Measured straight down to the ground, since the track is not level. There must be ground within
// 100 units.
float height_of(const Component& pickup) {
    return Physics::raycast(pickup.object().position(), {0, -1}, 100).distance;
}

TEST(Pickups, CoinPatternsHaveTheirShapes) {
    using enum coin_item::TYPE;
    struct Case {
        coin_item::TYPE type;
        std::vector<Vec2> places;
    };
    // Columns are 4 apart and rows 2.25, starting 1 above the ground; the upper row of ZIG_ZAG is
    // shifted by 2. The order counts, as place i is compared with coin i.
    const Case cases[] = {
        {LINE_VERTICAL, {{0, 1}, {0, 3.25f}, {0, 5.5f}}},
        {LINE_HORIZONTAL, {{0, 1}, {4, 1}, {8, 1}}},
        {LINE_2, {{0, 1}, {0, 3.25f}, {4, 1}, {4, 3.25f}}},
        {ZIG_ZAG, {{0, 1}, {4, 1}, {2, 3.25f}, {8, 1}, {6, 3.25f}}},
    };
    TestGame game;
    start_run(game);
    for (const auto& [type, places] : cases) {
        const coin_item::Group coins = the_run().get_list_unuse_coin(static_cast<int>(places.size()));
        // The height of 60 must not matter: each coin is set by the ground beneath it.
        coin_item::spawn_items({100, 60}, coins, type);
        game.frame();
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_FLOAT_EQ(coins[i]->object().position().x, 100 + places[i].x);
            EXPECT_NEAR(height_of(*coins[i]), places[i].y, 0.01);
        }
    }
}

TEST(Pickups, CoinsKeepClearOfTheCans) {
    // Cans stand at multiples of 400. From 379 on, a coin that would come too near is moved to 5
    // past the can: 790 goes to 805, while 378 and 406 stay.
    for (const Vec2 move :
         {Vec2{378, 378}, {379, 405}, {400, 405}, {403, 405}, {406, 406}, {600, 600}, {790, 805}}) {
        EXPECT_EQ(GameManager::clear_of_cans(move.x), move.y);
    }
}

TEST(Pickups, ArePlacedAheadOfTheVehicleUpToTheLastFlag) {
    TestGame game;
    // Leaves only the third flag standing, which gives the longest run.
    game.set("level_stars0", 3);
    start_run(game);
    EXPECT_EQ(the_run().last_pos_X_spawn_fuel, 400);
    EXPECT_NEAR(the_run().last_pos_X_spawn_coin, 75, 15);

    const float end = the_run().target_distance();
    place_vehicle(end + 500, 20);
    game.wait(2);
    EXPECT_NEAR(the_run().last_pos_X_spawn_coin, end + 58, 58);
    const std::vector<fuel_item*> cans = placed<fuel_item>();
    // Rounded up, so the last can may lie past the flag: an end at 1000 would give cans at 400,
    // 800 and 1200.
    EXPECT_EQ(std::ssize(cans), std::ceil(end / 400));
    for (std::size_t i = 0; i < cans.size(); ++i) {
        EXPECT_EQ(cans[i]->object().position().x, 400.0f * static_cast<float>(i + 1));
        EXPECT_NEAR(height_of(*cans[i]), 0.8, 0.1);
    }
    std::set<coin_item::TYPE> patterns;
    for (const coin_item* coin : placed<coin_item>()) {
        patterns.insert(coin->type);
        EXPECT_TRUE(coin->object().require<Collider>().is_enabled());
    }
    EXPECT_GE(patterns.size(), 3u);
}

TEST(Pickups, ACoinPaysOnceAndIsReusedFurtherOn) {
    TestGame game;
    start_run(game);
    game.frame();
    const std::vector<coin_item*> group = placed<coin_item>();
    const float x = group.front()->object().position().x;
    // Keeps new coins beyond x + 200, which shows further down that a coin was really moved there.
    the_run().last_pos_X_spawn_coin = x + 200;
    place_vehicle(x, 2);
    game.wait(0.3);

    const auto collected =
        std::ranges::count_if(group, [](const coin_item* coin) { return !coin->is_enabled(); });
    ASSERT_GE(collected, 1);
    EXPECT_EQ(game.pref("Coins"), 20 * collected);
    EXPECT_EQ(game.pref("Experience"), collected);
    // The save already holds the money, but the counter waits for the pieces.
    EXPECT_EQ(game.text("coin_txt"), "0");

    place_vehicle(x + 160);
    EXPECT_TRUE(game.wait_until([&] { return game.text("coin_txt") == std::to_string(20 * collected); }, 3));
    // The same object is in use again, further on and with its collider switched back on.
    EXPECT_EQ(group.front()->object().name(), "[coin_item: 2]");
    EXPECT_GT(group.front()->object().position().x, x + 200);
    EXPECT_TRUE(group.front()->object().require<Collider>().is_enabled());
}

TEST(Pickups, ACanFillsTheTankWhenItsPiecesLand) {
    TestGame game;
    game.set("level_stars0", 3);
    start_run(game);
    place_vehicle(390);  // The pieces set out from where the camera sees the can.
    game.wait(0.1);
    the_run().TotalFuel = 25;
    place_vehicle(400, 2);
    game.wait(0.3);
    EXPECT_EQ(count_holding(game.sounds(), "refuel"), 1);
    // The can has been taken, as the sound tells, but the fuel is still on its way.
    EXPECT_LE(the_run().TotalFuel, 25);
    EXPECT_TRUE(game.wait_until([] { return the_run().TotalFuel == 100; }, 2));
}

}  // namespace
