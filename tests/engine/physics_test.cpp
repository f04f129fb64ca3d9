/*
 * Checks rays, contacts, triggers, forces and joints in small scenes built on an EmptyStage.
 * Helpers put up a long slope and named balls on a chosen layer, and each ball carries a Listener
 * that writes down what its collider is told. Tests let game time pass, then compare those notes,
 * positions or speeds with values worked out from the shapes.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/joint.h"
#include "support/empty_stage.h"

using testing::ElementsAre;

namespace {

class Listener : public Component {
public:
    std::vector<std::string> heard;
    bool switches_off = false;

private:
    void on_collision_begin(Collider& other) override { heard.push_back("hit " + other.object().name()); }
    void on_collision_end(Collider& other) override { heard.push_back("left " + other.object().name()); }
    void on_trigger_begin(Collider& other) override {
        heard.push_back("met " + other.object().name());
        // Switches its own collider off while contacts are still being reported, so that a second
        // one from the same step would show up in the notes.
        if (switches_off) object().require<Collider>().set_enabled(false);
    }
};

void make_slope() {
    EmptyStage::make("slope", [](Object& object) {
        auto& terrain = object.add<TerrainCollider>();
        // Runs from (0, 0) to (2000, -200) in edges half a unit wide, so the ground at x lies at
        // -x / 10.
        for (int i = 0; i <= 4000; ++i) terrain.points.push_back(Vec2{0.5f, -0.05f} * static_cast<float>(i));
    });
}

Object& make_ball(const std::string& name, Vec2 position, Layer layer, bool is_trigger = false) {
    return EmptyStage::make(name, [&](Object& object) {
        object.set_position(position);
        auto& circle = object.add<CircleCollider>();
        circle.layer = layer;
        circle.set_trigger(is_trigger);
        // On the other layers the ball is a collider without a body, so it stays where it is put.
        if (layer == Layer::vehicle || layer == Layer::collector) object.add<Body>();
        object.add<Listener>();
    });
}

TEST(Physics, RaysSeeOnlyGroundAndBridgesAndHitFromInside) {
    EmptyStage game;
    make_slope();
    make_ball("vehicle", {10, 5}, Layer::vehicle);
    make_ball("coin", {10, 8}, Layer::pickup, true);
    make_ball("plank", {20, 5}, Layer::bridge);
    struct Case {
        Vec2 from, direction;
        std::string hits;
        float distance;
    };
    // The first ray passes the coin and the vehicle and meets the slope at -1, 61 below its start.
    // The plank's top is at 5.5, as a ball's radius is 0.5, hence 54.5. The last ray starts 0.1
    // above the slope, which reaches its height of -10.1 at x = 101.
    for (const Case& ray : {Case{{10, 60}, {0, -1}, "slope", 61},
                            {{20, 60}, {0, -1}, "plank", 54.5f},
                            {{20, 5}, {0, -1}, "plank", 0},
                            {{30, -9}, {0, -1}, "slope", 0},
                            {{102, -10.1f}, {-1, 0}, "slope", 1}}) {
        const RayHit hit = Physics::raycast(ray.from, ray.direction, 1000);
        ASSERT_TRUE(hit) << ray.from.x;
        EXPECT_EQ(hit.collider->object().name(), ray.hits);
        EXPECT_NEAR(hit.distance, ray.distance, 1e-3);
    }
    EXPECT_FALSE(Physics::raycast({10, 60}, {0, -1}, 30));
    // Each whole x lies exactly on a point where edges meet or the slope ends, where a ray might
    // slip through.
    for (int x = 0; x <= 2000; ++x)
        ASSERT_TRUE(Physics::raycast({static_cast<float>(x), 60}, {0, -1}, 1000)) << x;
}

TEST(Physics, RollingOverManyEdgesIsOneContactAndVehiclesPassThroughEachOther) {
    EmptyStage game;
    make_slope();
    Object& ball = make_ball("ball", {2, 0.4f}, Layer::vehicle);
    make_ball("twin", {2.2f, 0.4f}, Layer::vehicle);
    game.wait(4);
    EXPECT_GT(ball.position().x, 8);
    ball.set_position({2, 30});
    game.wait(0.1);
    // The ball has crossed at least a dozen edges and began overlapping its twin, yet only one
    // contact with the slope is noted, and it ends when the ball is lifted away.
    EXPECT_THAT(ball.require<Listener>().heard, ElementsAre("hit slope", "left slope"));
}

TEST(Physics, TriggersTouchTriggersAndASwitchedOffOneHearsNoMore) {
    EmptyStage game;
    auto& coin = make_ball("coin", {0, 0}, Layer::pickup, true).require<Listener>();
    coin.switches_off = true;
    make_ball("first", {0, 0}, Layer::collector, true);
    make_ball("second", {0, 0}, Layer::collector, true);
    game.wait(0.1);
    EXPECT_EQ(coin.heard.size(), 1U);
}

TEST(Physics, OnlyACollectorMeetsPickupsAndItMeetsNothingElse) {
    EmptyStage game;
    make_slope();
    // All four share this spot. It is 0.5 above the slope's height of -1 but a little less when
    // measured square to the slope, so the balls just touch it.
    make_ball("plank", {10, -0.5f}, Layer::bridge);
    make_ball("coin", {10, -0.5f}, Layer::pickup, true);
    auto& hull = make_ball("hull", {10, -0.5f}, Layer::vehicle, true).require<Listener>();
    auto& collector = make_ball("collector", {10, -0.5f}, Layer::collector, true).require<Listener>();
    game.wait(0.05);
    EXPECT_THAT(hull.heard, testing::UnorderedElementsAre("met slope", "met plank"));
    EXPECT_THAT(collector.heard, ElementsAre("met coin"));
}

TEST(Physics, AForceActsForOneStepWheneverItIsAdded) {
    // Frames come more often than physics steps here, so some pass without one. A force must still
    // wait for the next step and act just once.
    EmptyStage game(144);
    auto& body = make_ball("ball", {}, Layer::vehicle).require<Body>();
    EXPECT_NEAR(body.mass(), 0.785, 0.001);
    body.set_mass(2);
    body.set_gravity_scale(0);
    body.set_angular_drag(-3);
    body.add_force({100, 0});
    body.set_angular_velocity(90);
    game.wait(0.5);
    // A force of 100 on a mass of 2 accelerates by 50, which over one step of 0.02 seconds gives a
    // speed of 1.
    EXPECT_NEAR(body.velocity().x, 1, 1e-4);
    // The spin is unchanged, so a drag below zero acts as none and does not speed the body up.
    EXPECT_NEAR(body.angular_velocity(), 90, 1e-3);

    body.set_constraints(Body::Constraints::FreezeAll);
    body.set_constraints(Body::Constraints::None);
    body.add_force({100, 0});
    game.wait(0.1);
    // A speed kept through the freeze would make this 2, and a mass fallen back to 0.785 would
    // make it about 2.5.
    EXPECT_NEAR(body.velocity().x, 1, 1e-4) << "freezing stops it and keeps its mass";
}

TEST(Physics, ABodyMovesEvenlyAtSixtyFramesASecond) {
    EmptyStage game;
    Object& ball = make_ball("ball", {}, Layer::vehicle);
    ball.require<Body>().set_gravity_scale(0);
    ball.require<Body>().set_velocity({6, 0});
    game.wait(0.1);
    for (int i = 0; i < 12; ++i) {
        const float before = ball.position().x;
        game.frame();
        // At a speed of 6 a frame covers 0.1 but a physics step 0.12, so the positions must be
        // blended between steps. Otherwise a frame would move the ball by 0.12 or not at all.
        EXPECT_NEAR(ball.position().x - before, 0.1, 1e-3);
    }
}

TEST(Physics, JointsHoldUntilEitherBodyIsDestroyedAndHoldAgainWhenOneComesBack) {
    EmptyStage game;
    Object& post = make_ball("post", {0, 0}, Layer::vehicle);
    post.require<Body>().set_type(Body::Type::Static);
    Object &hinged = make_ball("hinged", {3, 0}, Layer::vehicle),
           &roped = make_ball("roped", {0, -1}, Layer::vehicle);
    post.add<HingeJoint>().connected_body = hinged.require<Body>();
    auto& rope = roped.add<RopeJoint>();
    rope.connected_body = post.require<Body>();
    // The ball starts 1 below the post, so it drops until the rope is taut at 2.
    rope.length = 2;
    game.wait(2);
    EXPECT_NEAR(hinged.position().length(), 3, 0.05);
    EXPECT_NEAR(roped.position().y, -2, 0.05);
    // The hinge belongs to the post, which stays active, so it has to take hold again when its
    // other body returns.
    hinged.set_active(false);
    game.wait(0.1);
    hinged.set_active(true);
    game.wait(2);
    EXPECT_NEAR(hinged.position().length(), 3, 0.05);
    destroy(post);
    game.wait(2);
    // The higher of the two is compared, so both must have fallen: one lost the post that owned
    // its hinge, the other the far end of its own rope.
    EXPECT_LT(std::max(hinged.position().y, roped.position().y), -10);
}

}  // namespace
