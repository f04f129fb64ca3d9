/*
 * Exercises the display shown during a run: pedals, nitro, notices, the fuel bar and the pause.
 * Input goes in as keys and taps, and the effect is read from the vehicle, the save or the look of
 * the objects on screen. To find leftovers of earlier effects, the look of a part is written out
 * as text and compared with its first appearance. The pause stops game time, so whatever is timed
 * in a run has to wait with it.
 */
#include "core/run/play_gui.h"

#include <gtest/gtest.h>

#include "core/economy/shop_gui.h"
#include "core/game_controller.h"
#include "core/run/pause_gui.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/effects/effect_earning.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

constexpr std::string_view nitro_stock = "NO2_amount_444";

/// Keeps the vehicle out of harm's way, whatever the nitro does to it.
void hold_vehicle() { the_car().body->set_type(Body::Type::Static); }

/// Everything of a subtree that can be seen: which objects, how large and how opaque.
std::string look_of(const Object& object) {
    // A hidden object hides its children too, so the whole branch is skipped. Positions and texts
    // are left out of the description, so a difference means another size, opacity or set of
    // visible objects.
    if (!object.is_active()) return "";
    std::string look = object.name() + " x" + std::to_string(object.scale().x);
    if (const auto* graphic = object.get<Graphic>()) look += " " + std::to_string(graphic->color.a);
    for (const Shadow* effect : object.get_all<Shadow>()) look += " " + std::to_string(effect->color.a);
    look += "\n";
    for (const Object* child : object.children()) look += look_of(*child);
    return look;
}

TEST(Hud, KeysAndFingersWorkTheSamePedals) {
    TestGame game;
    start_run(game);
    // Gives the vehicle one frame to take up the input, then reads the result: 1 is gas, -1 brake,
    // 0 neither.
    const auto pedals_after = [&](const std::function<void()>& input) {
        input();
        game.frame();
        return the_car().HoriTemp;
    };
    EXPECT_EQ(pedals_after([&] { game.key("D", true); }), 1);
    // With both pedals held the brake wins, and letting go of it brings back the gas that is still
    // held.
    EXPECT_EQ(pedals_after([&] { game.press("Brake"); }), -1);
    EXPECT_EQ(pedals_after([&] { game.release("Brake"); }), 1);
    EXPECT_EQ(pedals_after([&] { game.key("Left", true); }), -1);
    EXPECT_EQ(pedals_after([&] { game.key("D", false); }), -1);
    EXPECT_EQ(pedals_after([&] { game.key("Left", false); }), 0);
}

TEST(Hud, APedalHeldSinceBeforeThereWasAVehicleWorksTheNewOne) {
    TestGame game;
    start_run(game);
    game.key("Right", true);
    retry_run(game);
    game.wait(0.1);
    EXPECT_TRUE(the_car().gasPressed);

    game.tap("pause");
    game.wait_for("Retry");
    game.tap("Retry");
    // The brake has to be pressed in the gap between two vehicles; with one present, this would
    // only repeat an ordinary press.
    ASSERT_FALSE(CarController::Instance);
    game.press("Brake");
    game.wait(0.1);
    EXPECT_TRUE(the_car().brakePressed);
}

TEST(Hud, NitroRestsBetweenChargesAndAnEmptyStockOnlyPopsItsCount) {
    TestGame game;
    start_run(game);
    hold_vehicle();
    EXPECT_EQ(game.text("NO2_amount_txt"), "x2");
    game.tap_key("Space");
    EXPECT_EQ(game.pref(nitro_stock), 1);
    EXPECT_TRUE(the_car().is_nitro_balance);

    game.tap("pause");
    // The pause must not count towards the rest. If it did, the button would be back well before
    // the 7.2 s are over.
    game.wait(5);
    game.tap("Resume");
    game.wait(7.2);
    game.tap_key("Space");
    // The key pressed too early did nothing, so one charge is left for the tap that follows.
    EXPECT_FALSE(game.can_tap("NO2_btn"));

    // In the middle of popping back in.
    game.wait_for("NO2_btn", 0.5);
    game.tap("NO2_btn");
    game.wait(1);
    EXPECT_FALSE(game.can_tap("NO2_btn"));

    game.wait_for("NO2_btn");
    // The stock is now 0: the tap starts no nitro and only enlarges the count.
    game.tap("NO2_btn");
    game.wait(1);
    EXPECT_EQ(game.pref(nitro_stock), 0);
    EXPECT_FALSE(the_car().is_nitro_balance);
    EXPECT_EQ(game.text("NO2_amount_txt"), "x0");
    EXPECT_FLOAT_EQ(game.find("NO2_amount_txt")->scale().x, 1.5f);
}

TEST(Hud, NoChargeIsSpentByASecondTapInTheSameFrameOrAfterTheEnd) {
    TestGame game;
    game.set(nitro_stock, 5);
    start_run(game);
    // No frame passes between the tap and the key, so both reach the same one, and only one charge
    // may go: 5 becomes 4.
    game.press("NO2_btn");
    game.release("NO2_btn");
    game.tap_key("Space");
    EXPECT_EQ(game.pref(nitro_stock), 4);

    retry_run(game);
    crash_at(game, 10);
    game.tap("NO2_btn");
    EXPECT_EQ(game.pref(nitro_stock), 4);
    EXPECT_FALSE(the_car().is_nitro_balance);
}

TEST(Hud, TheTenthNoticeLooksLikeTheFirstAndACheerIsNeverRepeated) {
    TestGame game;
    start_run(game);
    game.wait(2);
    play_GUI& hud = *play_GUI::Instance;
    // The first two notices use the wing container, the others the fuel container; the choice by
    // address below depends on this order.
    const std::function<void()> notices[] = {
        [&] { hud.show_wing_effect(false); }, [&] { hud.show_wing_effect(true); },
        [&] { hud.effect_fuel_work(true); }, [&] { hud.effect_fuel_work(false); }};
    std::map<const void*, std::string> first_looks;
    std::string last_cheer;
    for (int round = 0; round < 10; ++round) {
        // Empties the list of sounds, so that the first one read below belongs to this round.
        game.sounds();
        for (const auto& show : notices) {
            show();
            const std::string look = look_of(&show < notices + 2 ? *hud.wing_container : *hud.fuel_container);
            // The first round stores each look and so matches itself; later rounds are held
            // against it.
            EXPECT_EQ(look, first_looks.try_emplace(&show, look).first->second) << "round " << round;
            game.wait(round % 2 == 0 ? 1 : 0.2);  // Faded out, or cut short.
        }
        const std::string cheer = game.sounds().at(0);
        // Compares with the cheer of the round before and stores the new one in the same step.
        // Only an immediate repeat is ruled out.
        EXPECT_NE(cheer, std::exchange(last_cheer, cheer));
    }
}

TEST(Hud, TheTenthRunStartsLikeTheFirstWhateverTheOthersLeftBehind) {
    TestGame game;
    game.set(nitro_stock, 6);
    start_run(game);
    const Object& hud = play_GUI::Instance->object();
    const auto look_of_hud = [&] {
        std::string look;
        for (const Object* part : hud.children()) {
            // Containers are skipped here, since they hold the passing effects; what counts is the
            // lasting parts and the two counters.
            if (!part->name().ends_with("_container")) look += look_of(*part);
        }
        return look + game.text("distance_txt") + game.text("coin_txt");
    };
    game.wait(0.5);
    const std::string first = look_of_hud();
    for (int run = 2; run <= 10; ++run) {
        game.tap("NO2_btn");
        game_controller::Instance->effect_wing_work(true);
        // From 0.3 s in the second run to 1.5 s in the tenth, so that each retry cuts the effects
        // off at another moment.
        game.wait(0.15 * run);
        retry_run(game);
        EXPECT_FALSE(game.is_visible("cheer_txt"));
        // The same delay as before the first look, as parts may still be moving in.
        game.wait(0.5);
        ASSERT_EQ(look_of_hud(), first) << "run " << run;
    }
}

TEST(Hud, AFuelBarIsGreenAboveHalfAndRedFromFifteenDown) {
    TestGame game;
    game.frame();
    Object& bar = Scenes::kept_root().add_child("bar");
    const Image& image = bar.add<Image>();
    auto& colours = bar.add<progress_bar_color_helper>();
    colours.bg_green = Sprite::load("ui/frames/button_green");
    colours.bg_orange = Sprite::load("ui/frames/button_gold");
    colours.bg_red = Sprite::load("ui/frames/button_red");
    colours.fuel_slider = bar.add<Slider>();
    colours.fuel_slider->max_value = 100;
    // The limits are uneven: exactly 50 is no longer green, but exactly 15 is already red.
    for (const auto& [fuel, sprite] :
         {std::pair{50.1f, colours.bg_green}, {50, colours.bg_orange}, {15, colours.bg_red}}) {
        colours.fuel_slider->set_value(fuel);
        game.frame();
        EXPECT_EQ(image.sprite.name(), sprite.name()) << fuel;
    }
}

TEST(Pause, StopsTheClockUntilItIsClosedInAnyWay) {
    TestGame game;
    start_run(game);
    // Exit has to stay last, because it leaves the run and there would be nothing left to pause.
    const std::function<void()> closers[] = {
        [&] { game.tap_key("Escape"); },
        [&] { game.tap("Resume"); },
        [&] {
            // A drag that ends where it began is a tap, here beside the panel.
            game.drag({100, 450}, {100, 450}, 0.05);
        },
        [&] { pause_GUI::Instance->close(); },
        [&] { game.tap("Exit"); },
    };
    for (const auto& close : closers) {
        SCOPED_TRACE(&close - closers);
        game.tap_key("Escape");
        const double paused_at = Time::now();
        game.wait(1);
        // Exactly equal, not merely close: game time must stand still while the wait goes on.
        EXPECT_EQ(Time::now(), paused_at);
        EXPECT_FALSE(game.can_tap("Gas"));
        close();
        game.wait(0.1);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_FALSE(game.is_visible("Resume"));
    }
    EXPECT_EQ(game.scene(), "Home");
    EXPECT_FALSE(game.is_visible("Gas"));
}

TEST(Pause, CoversTheRewardPiecesThatHangInMidAir) {
    TestGame game;
    start_run(game);
    const auto spawn = [] {
        effect_earning::spawn_GUI(effect_earning::TYPE::COIN, play_GUI::Instance->earning_effect_port,
                                  shop_GUI::Instance->icon_coin, 200);
    };
    // Before the pause, and in the frame that opens it, after the tap, as a coin collected in its step is.
    const std::function<void()> pauses[] = {[&] { spawn(), game.tap("pause"); },
                                            [&] { pause_GUI::Pausing(), spawn(), game.frame(); }};
    for (const auto& pause : pauses) {
        SCOPED_TRACE(&pause - pauses);
        pause();
        // Taken anew after each pause, since opening it may change the order. A later place in the
        // list is further in front.
        const std::vector<UiLayer*> layers = UiLayer::in_order();
        const auto place_of = [&](const Object& object) {
            return std::ranges::find(layers, object.get<UiLayer>()) - layers.begin();
        };
        const Object& pieces = *effect_earning_controller::Instance->effect_earning_container;
        EXPECT_GT(place_of(pause_GUI::Instance->object()), place_of(pieces));
        game.tap("Resume");
    }
}

TEST(Pause, ResultsThatComeDueMeanwhileWaitBehindIt) {
    TestGame game;
    start_run(game);
    crash_at(game, 10);
    game.tap("pause");
    // Longer than the results take to appear, so they come due while the pause is open and must
    // show up after it closes.
    game.wait(6);
    game.tap("Resume");
    collect_chest(game);
    EXPECT_EQ(game.text("message_failed_txt"), "DRIVER DOWN");
}

}  // namespace
