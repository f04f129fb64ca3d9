/*
 * Opens receipts for coins, bars and experience, closes them in different ways and compares the
 * three counters at the top with what was given. A receipt shows and animates amounts but does not
 * store them, so the tests read the counter texts. The close action is set on the reference that
 * load returns, after the load.
 */
#include "frontend/popup/receive_gui_popup.h"

#include "frontend/popup/share_gui.h"
#include "support/sandbox.h"

namespace {

class Receipt : public testing::Test {
protected:
    void open_coins(int coins, bool is_close_outside = true) {
        receive_GUI_popup::load("Coins", 0, -1, coins, 0, 0, is_close_outside).onCloseAction = [this] {
            ++closed;
        };
        game.wait(0.6);
    }

    Texts settled_counters() {
        game.wait(4);
        return {game.text("gold_txt"), game.text("coin_txt"), game.text("exp_txt")};
    }

    bool is_open() const { return game.is_visible("message_txt"); }

    Sandbox game;
    int closed = 0;
};

TEST_F(Receipt, ShowsWhatWasGivenAndFliesItToTheCountersOnce) {
    game.set_sound(true);
    receive_GUI_popup::load("Welcome", 2, 1, 5000, 0, 0, false).onCloseAction = [this] {
        // Adds one only if the receipt is already hidden when the action runs, so this checks the
        // order as well as the number of calls.
        closed += !is_open();
    };
    game.wait(0.6);
    EXPECT_EQ(game.sounds(), Texts{"gold_shin_high"});
    EXPECT_EQ(game.text("gold_amount_txt"), "2");
    EXPECT_EQ(game.text("coin_amount_txt"), "5000");
    EXPECT_FALSE(game.is_visible("exp_amount_txt") || game.is_visible("list_gold_img_0"));
    // With two rewards shown, their places mirror each other about the centre.
    EXPECT_FLOAT_EQ(game.find("bars")->local_position().x, -game.find("coins")->local_position().x);

    game.tap("ok_btn");
    EXPECT_TRUE(is_open());
    // The buttons go at once while the message stays, so a second tap cannot hand out the reward
    // again.
    EXPECT_FALSE(game.is_visible("ok_btn") || game.is_visible("close_btn"));
    EXPECT_EQ(settled_counters(), (Texts{"2", "5000", "0"}));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(game.pref("Coins"), 0) << "the caller pays, not the receipt";
}

TEST_F(Receipt, TheBackKeyAndAnAllowedTapOutsideDoWhatOkDoes) {
    // A drag that starts and ends at one point is a tap at a position, which is needed where no
    // named object lies.
    const auto tap_at = [this](Vec2 point) { game.drag(point, point, 0.03); };
    open_coins(1000, false);
    tap_at({50, 400});
    EXPECT_TRUE(game.is_visible("ok_btn"));
    game.tap_key("Escape");
    EXPECT_EQ(settled_counters()[1], "1000");

    open_coins(1000, true);
    tap_at({800, 450});
    EXPECT_TRUE(game.is_visible("ok_btn")) << "that tap was on the panel";
    tap_at({50, 400});
    // The second tap outside must add nothing: the counter reaches 2000, 1000 from each receipt.
    tap_at({50, 400});
    EXPECT_EQ(settled_counters()[1], "2000");
    EXPECT_EQ(closed, 2);
}

TEST_F(Receipt, OneLoadedOverAnotherStaysOpenAndBothReachTheCounters) {
    open_coins(1000);
    game.tap("ok_btn");
    // This receipt opens while the first one is still closing, and the first one's routine must
    // not close it.
    open_coins(250);
    EXPECT_TRUE(is_open()) << "closed by the first one's routine";

    receive_GUI_popup::load("Third", 0, -1, 500, 1, 30, true);
    game.wait(0.6);
    game.tap("close_btn");
    // The coins are 1000 + 250 + 500, so amounts from a replaced receipt still arrive.
    EXPECT_EQ(settled_counters(), (Texts{"0", "1750", "30"}));
    EXPECT_EQ(closed, 0) << "only the last caller's action runs";
}

TEST_F(Receipt, ACloseActionMayOpenTheNextReceipt) {
    // The load inside this action may replace the action while it is running. Forty characters
    // exceed the usual small-string buffer, so the captured text lives on the heap and would be
    // lost if the action were destroyed too early.
    receive_GUI_popup::load("First", 0, -1, 100, 0, 0, true).onCloseAction = [next = std::string(40, 'x')] {
        receive_GUI_popup::load(next, 0, -1, 200, 0, 0, true);
    };
    game.wait(0.6);
    game.tap("ok_btn");
    game.wait(0.6);
    EXPECT_EQ(game.text("message_txt"), std::string(40, 'x'));
    game.tap("ok_btn");
    EXPECT_EQ(settled_counters()[1], "300");
}

TEST_F(Receipt, MadeReadyAheadItStaysHiddenAndThenOpensAsEver) {
    Object& ready = share_GUI::prepare_cached(receive_GUI_popup::path);
    game.wait(0.5);
    EXPECT_FALSE(ready.is_active() || is_open());

    open_coins(700);
    // Asked for again while the receipt is open, to show that this returns the same object and
    // neither hides it nor raises its number.
    EXPECT_EQ(&share_GUI::prepare_cached(receive_GUI_popup::path), &ready);
    EXPECT_TRUE(ready.name().starts_with("[1]")) << ready.name() << ": making ready is no use";
    game.wait(0.1);
    EXPECT_TRUE(is_open()) << "making ready leaves an open one open";
    game.tap("ok_btn");
    EXPECT_EQ(settled_counters()[1], "700");
    EXPECT_EQ(closed, 1);
}

}  // namespace
