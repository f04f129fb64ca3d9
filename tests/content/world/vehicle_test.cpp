/*
 * Puts each vehicle of the catalog through the same trials on a track made for the purpose, so
 * that differences come from the vehicle and its upgrades and not from the terrain. The fixture
 * replaces the scene Level0 with one built from its own copy of a map. A test passes its trial to
 * for_each_vehicle(), which picks the vehicle; the trial calls start() for a fresh run, then uses
 * hold() or lift() and reads run(). Changes to track() have to come before start(), because the
 * level is built from it then.
 */
#include <gtest/gtest.h>

#include "content/catalog.h"
#include "content/world/map_design.h"
#include "content/world/parts.h"
#include "core/ghost/ghost.h"
#include "core/ghost/ghost_manager.h"
#include "core/vehicle/car_controller.h"
#include "core/vehicle/ground_contact.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "playtest/runs.h"
#include "support/test_game.h"

namespace {

using Upgrades = std::array<int, 4>;

/// Tries each vehicle of the catalog on level ground.
class Vehicles : public testing::Test {
protected:
    // The map is pointed at the fixture's own design, so edits through track() reach the level
    // while the catalog stays untouched. The scene's builder keeps this and not copies, so each
    // load sees the vehicle and the track of that moment.
    Vehicles() {
        map_.design = design_;
        design_->track.course = {{.length = 2000}};
        Scenes::add("Level0", [this](Object& scene) {
            build_level(scene, map_, catalog().vehicles.at(catalog_index()));
        });
    }

    void for_each_vehicle(const std::function<void()>& trial) {
        // The member itself is the counter, because start(), drawn_height() and the scene's
        // builder all go by it. After the loop it is one past the last vehicle, so those belong
        // inside a trial.
        for (vehicle_ = 0; vehicle_ < static_cast<int>(catalog().vehicles.size()); ++vehicle_) {
            SCOPED_TRACE(catalog().vehicles[vehicle_].id);
            trial();
        }
    }

    /// Waits until the vehicle has settled and knows when it is in the air.
    void start(Upgrades upgrades = {}) {
        begin_run(game, {.vehicle = vehicle_, .upgrades = upgrades, .stars = 2, .start_x = 20});
        game.wait(ground_trigger_v1::offTimeAtStart + 0.1);
    }

    void hold(const std::string& pedal, double seconds) {
        game.press(pedal);
        game.wait(seconds);
        game.release(pedal);
    }

    /// Puts the whole vehicle, turned about its body, that much higher.
    static void lift(float height, float angle = 0) {
        // The center is read once, before anything moves: the body is among the parts, and reading
        // it again would shift those that follow. At 180 degrees a wheel 1 to the left of the
        // center ends up 1 to the right. The angle is set and not added, which suits a vehicle
        // that stands level.
        const Vec2 center = run().position;
        for (Body* part : CarController::Instance->object().root().find_all_below<Body>()) {
            part->object().set_position(center + (part->object().position() - center).rotated(angle) +
                                        Vec2{0, height});
            part->object().set_angle(angle);
        }
    }

    static RunState run() { return current_run().value(); }
    std::size_t catalog_index() const { return static_cast<std::size_t>(vehicle_); }
    // The picture reaches below the vehicle's origin, so a lowest point of -0.8 means that the
    // origin is drawn 0.8 above the ground.
    float drawn_height() const { return -catalog().vehicles[vehicle_].look.bounds().min.y; }
    TrackPlan& track() { return design_->track; }

    TestGame game;

private:
    MapEntry map_ = catalog().maps.front();
    std::shared_ptr<MapDesign> design_ = std::make_shared<MapDesign>(*map_.design);
    int vehicle_ = 0;
};

TEST_F(Vehicles, StandStillAtTheHeightAtWhichTheyAreDrawn) {
    for_each_vehicle([&] {
        start();
        // The box grows with every position in 60 frames, so it also catches a vehicle that
        // trembles and returns to where it was.
        Bounds swept{run().position, run().position};
        for (int frame = 0; frame < 60; ++frame) {
            game.frame();
            swept = swept.joined({run().position, run().position});
        }
        EXPECT_LT(swept.size().length(), 0.01f);
        EXPECT_NEAR(run().position.y, drawn_height(), 0.1f);
        EXPECT_NEAR(run().angle, 0, 2.5f);
    });
}

TEST_F(Vehicles, HaveWheelProbesAndGhostsThatAreNeitherSeenNorTouched) {
    for_each_vehicle([&] {
        start();
        const Object& vehicle = CarController::Instance->object().root();
        const std::vector<wheel_under_ground_detect*> probes =
            vehicle.find_all_below<wheel_under_ground_detect>();
        EXPECT_EQ(probes.size(), vehicle.find_child("Wheels")->child_count());
        for (const wheel_under_ground_detect* probe : probes) {
            const Object& copy = probe->object();
            EXPECT_TRUE(copy.require<Collider>().is_trigger());
            EXPECT_EQ(copy.find_below<SpriteRenderer>(), nullptr);
            EXPECT_EQ(copy.find_below<GroundCheck>(), nullptr);
        }

        const Object& ghost = instantiate(GhostManager::Instance->ghosts.at(catalog_index()), Scenes::root());
        EXPECT_TRUE(ghost.find_all_below<Collider>().empty());
        // A ghost with tags could be found in place of the real vehicle; the search for Car at the
        // end has to lead to the vehicle's own recorder while the ghost is in the scene.
        for (const Component* part : ghost.find_all_below<Component>()) EXPECT_EQ(part->object().tag(), "");
        for (const SpriteRenderer* picture : ghost.find_all_below<SpriteRenderer>()) {
            EXPECT_LT(picture->color.a, 1);
        }
        for (const SpriteLink* strut : ghost.find_all_below<SpriteLink>()) EXPECT_LT(strut->color.a, 1);
        EXPECT_EQ(Scenes::find_by_tag("Car")->root().get<GhostRecorder>(), vehicle.get<GhostRecorder>());
    });
}

TEST_F(Vehicles, SurviveTheNitroOnLevelGround) {
    struct Case {
        double run_up, gas_afterwards;
        // Rows with only two numbers take the usual gravity, and the last two set 8.
        float gravity = TrackPlan().gravity;
    };
    // In the moon's gravity the flight outlasts the nitro's jets, and gas held that long is a back flip.
    const Case cases[] = {{0, 0}, {0, 5}, {0.3, 5}, {1, 5}, {5, 5}, {5, 0}, {0, 0, 8}, {5, 0, 8}};
    for_each_vehicle([&] {
        for (int level : {0, 19}) {
            for (auto [run_up, gas_afterwards, gravity] : cases) {
                track().gravity = gravity;
                start(all_upgrades_at(level));
                hold("Gas", run_up);
                CarController::Instance->NO2_boot();
                hold("Gas", gas_afterwards);
                // Adds up to 5 seconds after the nitro in every case, whether the gas is held for
                // all of them or none.
                game.wait(5 - gas_afterwards);
                EXPECT_FALSE(run().ended) << "level " << level << ", gravity " << gravity << ", gas for "
                                          << run_up << " s and " << gas_afterwards << " s";
            }
        }
    });
}

TEST_F(Vehicles, EndUpOnTheirWheelsCrashedOrOnEndUntilTheTankRunsDry) {
    const auto has_ended = [] { return run().ended; };
    int stood_on_end = 0;
    for_each_vehicle([&] {
        for (float angle : {-140.0f, -110.0f, -95.0f, -80.0f, 80.0f, 95.0f, 110.0f, 140.0f, 180.0f}) {
            start();
            lift(1.5f, angle);
            game.wait_until(has_ended, 5);
            const float rest = run().angle;
            // Landing on the wheels counts only for drops turned by less than 130 degrees. From
            // 140 or 180 the run must end or the vehicle must stay on end, and a rest at 45
            // degrees with the run still going fails from any angle.
            const bool is_upright = std::abs(rest) < 10 && std::abs(angle) < 130;
            const bool is_on_end = 60 < std::abs(rest) && std::abs(rest) < 120;
            EXPECT_TRUE(run().ended || is_upright || is_on_end) << "from " << angle << " to " << rest;
            if (run().ended || !is_on_end) continue;

            ++stood_on_end;
            // Nothing tips it off its nose or its tail: the run goes on until the fuel is spent.
            EXPECT_TRUE(game.wait_until(has_ended, 70)) << "from " << angle;
            // The run has to end for want of fuel and not by a crash, with the vehicle still
            // leaning as it was.
            EXPECT_FALSE(CarController::Instance->IsDead()) << "from " << angle;
            EXPECT_LE(run().fuel, 0) << "from " << angle;
            EXPECT_NEAR(run().angle, rest, 5) << "from " << angle;
        }
    });
    // Without this the checks above could pass by never being reached.
    EXPECT_GT(stood_on_end, 0) << "no fall left a vehicle on end";
}

// The four upgrades are, in order, engine, wheels, suspension and control. Each trial compares one
// of them at 19 with a vehicle that has none, by a factor and not by a fixed amount, so that it
// suits slow and fast vehicles alike.
TEST_F(Vehicles, FeelEachUpgrade) {
    const auto distance_in = [&](double seconds, Upgrades upgrades) {
        start(upgrades);
        const float from = run().position.x;
        hold("Gas", seconds);
        return run().position.x - from;
    };
    const auto bouncing = [&](Upgrades upgrades) {
        start(upgrades);
        lift(1);
        game.wait(0.6);
        float travelled = 0;
        // Adds up the way travelled up and down over 120 frames of 1/60 s, so a rise of 0.1 and a
        // fall of 0.1 count as 0.2. The wait before it leaves out most of the drop itself.
        for (int frame = 0; frame < 120; ++frame, game.frame()) travelled += std::abs(run().velocity.y) / 60;
        return travelled;
    };
    const auto turn_in_the_air = [&](Upgrades upgrades) {
        start(upgrades);
        // The height gives it room to turn before it lands, so the angle comes from the gas in the
        // air.
        lift(20);
        hold("Gas", 0.9);
        return run().angle;
    };
    for_each_vehicle([&] {
        EXPECT_GT(distance_in(6, {19, 0, 0, 0}), distance_in(6, {}) * 1.2f) << "engine";
        EXPECT_LT(bouncing({0, 0, 19, 0}), bouncing({}) * 0.6f) << "suspension";
        EXPECT_GT(turn_in_the_air({0, 0, 0, 19}), turn_in_the_air({}) * 1.25f) << "control";
    });
}

TEST_F(Vehicles, ClimbHigherWithBetterWheelsAndABetterEngine) {
    // The slope begins at 30, which is 10 past the start, and grows steeper, so each vehicle
    // stalls somewhere on it.
    track().course = {{.length = 30}, {.length = 200, .rise = 200, .curve = Stretch::Curve::steepening}};
    const auto height_reached = [&](Upgrades upgrades) {
        start(upgrades);
        game.press("Gas");
        // At the start the speed is still below 0.5, and without this second the wait below would
        // be over at once.
        game.wait(1);
        game.wait_until([] { return run().velocity.x < 0.5f || run().ended; }, 30);
        game.release("Gas");
        return run().position.y;
    };
    for_each_vehicle([&] {
        const float stock = height_reached({});
        EXPECT_GT(height_reached({19, 0, 0, 0}), stock + 10);
        EXPECT_GT(height_reached({0, 19, 0, 0}), stock + 10);
    });
}

}  // namespace
