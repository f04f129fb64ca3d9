/*
 * Drives the garage's row of vehicles by drags, buttons and keys, and checks which vehicle ends up
 * selected, centred and for sale. The stored position last_show_index_vehicle counts from 1, while
 * SelectedCar and names such as vehicle_1 count from 0. Tests write the save first and then open
 * the garage, which reads it. Prices and the number of vehicles come from the catalogue, so the
 * tests follow changes to it.
 */
#include "core/progress/vehicle_selector.h"

#include "core/economy/money_handler.h"
#include "support/home.h"

namespace {

using Garage = HomeTest;

// Signed, so that it can be compared with saved positions and have 1 taken off without wrapping.
int vehicle_count() { return static_cast<int>(catalog().vehicles.size()); }

TEST_F(Garage, SnapsToOneCardAfterEveryKindOfDragOnEveryScreen) {
    struct Case {
        const char* what;
        int from;
        float canvas_units;
        double seconds;
        int to;
    };
    const int last = vehicle_count() - 1;
    // A negative drag moves on to the next vehicle. 80 units in 0.1 s count as a flick, but in 0.5
    // s they spring back. A slow drag changes the vehicle somewhere between 232 and 248 units, and
    // even 700 units move on by one card only.
    const Case cases[] = {
        {"flick left", 0, -80, 0.1, 1},
        {"flick right", 4, 80, 0.1, 3},
        {"flick back from the last", last, 80, 0.1, last - 1},
        {"flick past the first", 0, 80, 0.1, 0},
        {"flick past the last", last, -80, 0.1, last},
        {"too slow for a flick", 4, -80, 0.5, 4},
        {"neighbour 79 % in view", 4, -232, 0.5, 4},
        {"neighbour 81 % in view", 4, -248, 0.5, 5},
        {"the same to the right", 4, 248, 0.5, 3},
        {"a whole card", 4, -700, 0.5, 5},
        {"far past the first", 0, 700, 0.5, 0},
        {"far past the last", last, -700, 0.5, last},
    };
    // The shapes are 16:9, 4:3 and 20:9; the outcome must not depend on them.
    for (const Vec2 screen : {Vec2{1600, 900}, {1024, 768}, {2400, 1080}}) {
        game.resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, {} wide", c.what, screen.x));
            game.set("last_show_index_vehicle", c.from + 1);
            game.go_to_garage();
            const Vec2 start = screen * Vec2{0.5f, 0.6f};
            // The canvas is 1600 units wide on each screen, so the drag is scaled to pixels: 80
            // units are 51.2 pixels at a width of 1024 and 120 at 2400.
            game.drag(start, start + Vec2{c.canvas_units * screen.x / 1600, 0}, c.seconds);
            // Leaves the row time to come to rest; the position is then checked to half a pixel.
            game.wait(0.7);
            EXPECT_EQ(game.pref("SelectedCar"), c.to);
            EXPECT_EQ(game.pref("last_show_index_vehicle"), c.to + 1);
            EXPECT_NEAR(game.screen_x(fmt::format("vehicle_{}/name_plate", c.to)), screen.x / 2, 0.5);
            // In this save only vehicle 0 is owned, so the others offer the unlock button in place
            // of the start.
            EXPECT_EQ(game.can_tap("StartGame"), c.to == 0);
            EXPECT_EQ(game.can_tap("unlock_btn"), c.to != 0);
            EXPECT_TRUE(game.can_tap("buy_NO2"));
        }
    }
}

TEST_F(Garage, ClampsAStoredPositionThatShowsNoVehicle) {
    // Since positions count from 1, 0 is already out of range. 800 below is the middle of a screen
    // 1600 wide.
    for (auto [stored, vehicle] : {std::pair{0, 0}, {-2'000'000'000, 0}, {99, vehicle_count() - 1}}) {
        game.set("last_show_index_vehicle", stored);
        game.go_to_garage();
        EXPECT_EQ(game.pref("SelectedCar"), vehicle) << "stored " << stored;
        EXPECT_NEAR(game.screen_x(fmt::format("vehicle_{}", vehicle)), 800, 0.5);
    }
}

TEST_F(Garage, SellsAVehicleForExactlyItsPriceAndSendsAPoorerPlayerToTheShop) {
    struct Case {
        const char *balance, *counter, *button, *other_button;
        int level, price;
    };
    const Price& price = catalog().vehicles[1].price;
    game.set("last_show_index_vehicle", 2);
    // At the required level the vehicle sells for coins, and one level below it for bars. The
    // confirmation shows only the button that applies.
    for (const Case& c : {Case{"Coins", "coin_txt", "coinButton", "barButton", price.level, price.coins},
                          {"Bars", "gold_txt", "barButton", "coinButton", price.level - 1, price.bars}}) {
        for (const int missing : {1, 0}) {
            SCOPED_TRACE(fmt::format("{}, {} short", c.balance, missing));
            // The round before may have bought the vehicle, so it is locked again. One coin or bar
            // short must leave the balance untouched and the vehicle locked.
            game.set("Car1", 0);
            game.set("PlayerLevel", c.level);
            game.set(c.balance, c.price - missing);
            game.go_to_garage();
            game.choose("unlock_btn");
            EXPECT_FALSE(game.is_visible(c.other_button));
            game.choose(c.button);
            EXPECT_EQ(game.page(), missing ? "IAPPanel" : "VehicleSelector");
            EXPECT_EQ(game.pref(c.balance), missing ? c.price - 1 : 0);
            EXPECT_EQ(game.text(c.counter), std::to_string(game.pref(c.balance)));
            EXPECT_EQ(game.has_sent("Car1_unlock"), !missing);

            game.choose(missing ? "back_btn" : "close_btn");
            EXPECT_EQ(game.can_tap("StartGame"), !missing);
            EXPECT_EQ(game.is_visible("vehicle_1/car"), !missing);
            EXPECT_EQ(game.is_visible("vehicle_1/lockMask"), missing == 1);
        }
    }
}

TEST_F(Garage, TheKeysReachAVehicleAndBuyIt) {
    const Price& price = catalog().vehicles[1].price;
    game.set("PlayerLevel", price.level);
    game.set("Coins", price.coins);
    game.go_to_garage();
    game.stroke("Right");
    // The first Return opens the confirmation, the second one pays.
    game.stroke("Return");
    EXPECT_TRUE(game.is_visible("coinButton"));
    game.stroke("Return");
    EXPECT_EQ(game.pref("Car1"), 1);
    EXPECT_EQ(game.pref("Coins"), 0);
}

TEST_F(Garage, HoldsStillBehindTheConfirmation) {
    game.go_to_garage();
    game.choose("following_btn");
    game.choose("unlock_btn");
    // Without the confirmation in front, a drag this long would move on to vehicle 2.
    game.drag({1400, 500}, {600, 500}, 0.5);
    EXPECT_EQ(game.pref("SelectedCar"), 1);
}

TEST_F(Garage, APriceTagDropsItsLevelAsSoonAsItIsReached) {
    const int needed = catalog().vehicles[1].price.level;
    game.set("PlayerLevel", needed - 1);
    game.go_to_garage();
    const std::string level_text = "vehicle_1/lockMask/priceTag/xpObject";
    EXPECT_EQ(game.text(level_text), fmt::format("LEVEL {}", needed));
    // The garage is not opened again: the tag of a card that is not even the selected one must
    // follow the experience at once.
    MoneyHandler::set_Experience(MoneyHandler::GetNextLevelExperience(needed));
    EXPECT_FALSE(game.is_visible(level_text));
}

}  // namespace
