/*
 * Plays a run frame by frame through TestGame and checks how the vehicle answers to the pedals,
 * nitro, freezing and time in the air. The fixture starts a run and lets it settle, so a test
 * begins with a standing vehicle, then presses buttons or sets controller fields, waits, and reads
 * the controller, its body or the ground monitor. Flight tests switch gravity off, which makes the
 * length of a flight a matter of waiting.
 */
#include "core/vehicle/car_controller.h"

#include <gtest/gtest.h>

#include "core/progress/game_data.h"
#include "core/vehicle/ground_contact.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_time.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

/// A run whose vehicle has settled and whose ground monitor is awake.
class Driving : public testing::Test {
protected:
    void SetUp() override {
        game.set("level_stars0", 3);
        start_run(game);
        // Also builds up the ground time that OnlyALongHopResetsAWheelsGroundTime later expects to
        // exceed 3.
        game.wait(3);
    }

    /// Leaves the vehicle hanging in the air.
    static void float_vehicle(float angle = 0) {
        Physics::set_gravity({});
        place_vehicle(20, 15, angle);
    }

    // Serves as the distance driven, since the settled vehicle stands at about 0.
    static float x() { return the_car().object().position().x; }

    TestGame game;
};

TEST_F(Driving, EveryVehicleStandsStillAtRest) {
    for (int vehicle = 0; vehicle < game_data::vehicle_count; ++vehicle) {
        game.set("SelectedCar", vehicle);
        retry_run(game);
        game.wait(4);
        const Vec2 place = the_car().object().position();
        const auto stirs = [] { return the_car().body->velocity().length() > 0.01f; };
        EXPECT_FALSE(game.wait_until(stirs, 2)) << "vehicle " << vehicle;
        // Catches a creep too slow for the speed check: 0.008 a second stays under 0.01, but adds
        // up to 0.016 in two seconds.
        EXPECT_LT((the_car().object().position() - place).length(), 0.01) << "vehicle " << vehicle;
    }
}

TEST_F(Driving, GasPullsAwayWithDustAndARisingNoteAndCoastingComesToRest) {
    CarController& car = the_car();
    game.press("Gas");
    game.wait(0.1);
    EXPECT_TRUE(car.wheelParticle->is_emitting);
    game.wait(0.5);
    EXPECT_FLOAT_EQ(car.EngineSoundS->pitch, car.maxP);
    // The 0.6 seconds of gas are 30 steps of 0.02 seconds, each closing 2.8% of what is left to 1:
    // 1 - 0.972^30 is about 0.57. The tolerance is worth between two and three steps.
    EXPECT_NEAR(car.RPM_percent(), 1 - std::pow(1 - 0.028, 30), 0.03);
    EXPECT_GT(car.speed, 1);

    game.release("Gas");
    EXPECT_TRUE(game.wait_until([&] { return car.speed < 0.1f; }, 3));
    game.wait(0.5);
    EXPECT_GT(x(), 0.5);
    EXPECT_FALSE(car.motorWheel->use_motor);
    EXPECT_FALSE(car.wheelParticle->is_emitting);
    EXPECT_FLOAT_EQ(car.EngineSoundS->pitch, car.minP);
}

TEST_F(Driving, TheMotorsCutOutAtTheSpeedCapInBothDirections) {
    the_car().maxSpeed = 2;
    for (const auto& [pedal, direction] : {std::pair{"Gas", 1.0f}, {"Brake", -1.0f}}) {
        // Both pedals start from the same place, and the second that follows lets the vehicle
        // land.
        place_vehicle(0, 2);
        game.wait(1);
        game.press(pedal);
        game.wait(2);
        EXPECT_NEAR(the_car().body->velocity().x, 2 * direction, 0.7) << pedal;
        game.release(pedal);
    }
}

TEST_F(Driving, WithItsMotorsHeldOffOnlyThePullMovesTheVehicle) {
    CarController& car = the_car();
    // Longer than the test can last, which is about five seconds, so the motors stay out of it.
    car.torqueDelay = 100;
    // Without pull or lift the vehicle must stay put. This shows that the motors are really off,
    // so the speed gained below comes from the pull.
    car.pullPower = car.liftPower = 0;
    game.press("Gas");
    game.wait(1);
    EXPECT_NEAR(x(), 0, 0.05);

    car.pullPower = 100;
    game.wait(1);
    EXPECT_GT(car.body->velocity().x, 1);
    // Gas has not been released, so the Brake must prevail over it and turn the motion round.
    game.press("Brake");
    EXPECT_TRUE(game.wait_until([&] { return car.body->velocity().x < -1; }, 3));
}

TEST_F(Driving, AFrozenVehicleHangsInSilenceUntilItIsThawed) {
    CarController& car = the_car();
    // High enough that hanging still proves the freeze, and the later drop proves the thaw.
    place_vehicle(0, 8);
    car.Freeze();
    const Vec2 place = car.object().position();
    game.wait(0.5);
    EXPECT_NEAR(car.object().position().y, place.y, 0.001);
    EXPECT_FALSE(car.EngineSoundS->is_playing());

    car.Unfreeze();
    game.wait(0.5);
    EXPECT_LT(car.object().position().y, place.y - 0.5f);
    EXPECT_TRUE(car.EngineSoundS->is_playing());
}

TEST_F(Driving, InTheAirThePedalsTurnTheNoseAfterAMomentAndUpToTheCap) {
    for (const auto& [pedal, direction] : {std::pair{"Gas", 1.0f}, {"Brake", -1.0f}}) {
        retry_run(game);
        game.wait(3);
        the_car().airRotateMax = 40;
        float_vehicle();
        game.wait(0.05);
        game.press(pedal);
        game.wait(0.1);
        // After 0.15 seconds in the air the pedal must not turn the vehicle yet.
        EXPECT_FALSE(the_car().canRotate);
        game.wait(1);
        // Accepts 35 to 85 in the pedal's direction, which leaves room for some overshoot of the
        // lowered cap.
        EXPECT_NEAR(the_car().body->angular_velocity() * direction, 60, 25) << pedal;
        game.release(pedal);
    }
}

TEST_F(Driving, NitroHopsThenPushesAndItsFlamesGoOut) {
    // Counted before the tap, so that a return to this number shows that whatever the nitro
    // attached has been removed.
    const int parts = the_car().object().child_count();
    game.press("Gas");
    game.tap("NO2_btn");
    game.wait(0.15);
    EXPECT_GT(the_car().body->velocity().y, 3);
    EXPECT_GT(the_car().object().child_count(), parts);
    game.wait(0.25);
    EXPECT_GT(the_car().body->velocity().x, 10);
    const Object& port = *the_car().object().find_child("NO2_port");
    EXPECT_EQ(port.child_count(), 1);

    game.wait(2.3);
    EXPECT_EQ(the_car().object().child_count(), parts);
    EXPECT_EQ(port.child_count(), 0);
}

TEST_F(Driving, NitroLevelsATiltedVehicleAndSteadiesALevelOne) {
    struct Case {
        float tilt;
        int turn;
    };
    Body& body = *the_car().body;
    const float usual_drag = body.angular_drag();
    // A tilt of 300 is 60 short of a full turn, so the shorter way back is a positive turn, while
    // 90 needs a negative one. A tilt of 10 is level enough to get only more drag.
    for (const auto [tilt, turn] : {Case{90, -1}, {300, 1}, {10, 0}}) {
        float_vehicle(tilt);
        game.wait(0.6);
        the_car().is_nitro_balance = true;
        game.wait(0.06);
        const float spin = body.angular_velocity();
        // Gives the sign of the spin, with anything from -10 to 10 as 0: a spin of -25 gives 0 - 1
        // = -1.
        EXPECT_EQ((spin > 10) - (spin < -10), turn) << tilt;
        EXPECT_FLOAT_EQ(body.angular_drag(), turn == 0 ? 25 - body.mass() : usual_drag);
        the_car().is_nitro_balance = false;
    }
}

TEST_F(Driving, ALongJumpPaysAfterOneSecondAndThenAtEveryEvenOne) {
    float_vehicle();
    std::vector<int> paid_at;
    const ground_trigger_v1& ground = *ground_trigger_v1::Instance;
    // A payment shows as a difference between the stored coins and the running count. If one were
    // not exactly 100, the two would stay apart and later frames would add surplus entries. The
    // loop ends after the payment at 6 and before one at 8 could come.
    for (int coins = 0; ground.HangTime() < 6.5f; game.frame()) {
        // Ends the test if the hang time stops growing, which would otherwise keep the loop going
        // forever.
        ASSERT_LT(Time::since_scene_load(), 15);
        if (game.pref("Coins") == coins) continue;
        coins += 100;
        paid_at.push_back(round_to_int(ground.HangTime()));
    }
    EXPECT_EQ(paid_at, (std::vector{1, 2, 4, 6}));
    EXPECT_EQ(game.pref("Experience"), 12);
    EXPECT_EQ(game.text("fly_txt"), "15.0m");
}

TEST_F(Driving, AJumpAtTheVeryStartPaysNothing) {
    retry_run(game);
    float_vehicle();
    // By now an ordinary jump would have paid twice, at 1 and 2 seconds.
    game.wait(3.3);
    EXPECT_EQ(game.pref("Coins"), 0);
    game.wait(0.4);
    EXPECT_EQ(game.pref("Coins"), 100);
}

TEST_F(Driving, OnlyALongHopResetsAWheelsGroundTime) {
    const ground_trigger_v1& ground = *ground_trigger_v1::Instance;
    float_vehicle();
    game.wait(0.3);
    EXPECT_TRUE(ground.Flying());
    EXPECT_GT(ground.BackWheelGroundTime(), 3);
    game.wait(0.2);
    EXPECT_EQ(ground.BackWheelGroundTime(), 0);
}

TEST_F(Driving, AWheelFoundInsideTheGroundIsLifted) {
    float_vehicle();
    the_car().CrashCar();
    game.wait(0.1);
    Object& wheel = *Scenes::find_by_name("Drive_Wheel");
    const float ground = Physics::raycast({0, 60}, {0, -1}, 100).point.y;
    // The wheel has to rise by more than 0.5 in 0.1 seconds to pass, and with gravity off it does
    // not move by falling.
    wheel.set_position({0, ground - 0.2f});
    game.wait(0.1);
    EXPECT_GT(wheel.position().y, ground + 0.3f);
}

}  // namespace
