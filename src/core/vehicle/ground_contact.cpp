/*
 * Works out which wheels touch the ground and for how long, and rewards long jumps. Collision
 * events keep a count on each wheel's `GroundCheck`; once a frame `ground_trigger_v1` turns the
 * counts into flying flags and times, which the vehicle's driving code reads. A separate probe
 * lifts a wheel that has sunk into the ground.
 */
#include "core/vehicle/ground_contact.h"

#include "core/game_controller.h"
#include "core/run/game_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "frontend/util/helper.h"

namespace {

void advance_wheel_times(bool is_flying, float& ground_time, float& fly_time) {
    if (is_flying) {
        fly_time += Time::delta();
        // A hop of 0.3 s only pauses the ground time; one of 0.5 s sets it back to 0.
        if (fly_time > ground_trigger_v1::ignoreFlyTime) ground_time = 0;
    } else {
        ground_time += Time::delta();
        fly_time = 0;
    }
}

}  // namespace

void GroundCheck::set_collisions(int count) {
    // An end without a counted begin must not push the count below zero, or the next contact would
    // go unnoticed.
    collisions = std::max(count, 0);
    isColliding = collisions > 0;
}

void ground_trigger_v1::on_create() {
    Instance = *this;
    for (GroundCheck* probe : object().root().find_all_below<GroundCheck>()) {
        if (probe->object().name() == "Drive_Wheel") backWheel = probe;
        if (probe->object().name() == "Wheel_1") frontWheel = probe;
    }
    isSetUp = backWheel && frontWheel;
}

void ground_trigger_v1::on_start() {
    call_after(offTimeAtStart, bind(*this, &ground_trigger_v1::PassOffTime));
}

void ground_trigger_v1::on_frame() {
    // Returning before the flags are read leaves them false in the opening seconds. After the run
    // has ended they keep their last values, and no reward is paid.
    if (!offTimePassed || GameManager::Instance->is_end_game()) {
        hangTime = 0;
        return;
    }
    if (backWheel) backWheelFlying = !backWheel->isColliding;
    if (frontWheel) frontWheelFlying = !frontWheel->isColliding;
    flying = backWheelFlying && frontWheelFlying;
    hangTime = flying ? hangTime + Time::delta() : 0;
    advance_wheel_times(backWheelFlying, backWheelGroundTime, backWheelFlyTime);
    advance_wheel_times(frontWheelFlying, frontWheelGroundTime, frontWheelFlyTime);
    reward_air_time();
}

void ground_trigger_v1::reward_air_time() const {
    game_controller& game = *game_controller::Instance;
    // The higher reward is tested first, so a jump already praised at level 2 cannot fall back to
    // level 1. A hang time of 1.5 s earns the lower one, and passing 2 s adds the higher.
    if (game.is_wing_work_level_2()) return;
    if (hangTime > minShowSpecialEffectTime) {
        game.effect_wing_work(true);
    } else if (hangTime > minShowEffectTime && !game.is_wing_work_level_1()) {
        game.effect_wing_work(false);
    }
}

void wheel_under_ground_detect::on_frame() {
    // Moving a collider rebuilds it, so only when it has strayed.
    if (object().local_position() != Vec2{}) object().set_local_position({});
}

void wheel_under_ground_detect::on_trigger_begin(Collider& other) {
    if (other.object().tag() != "Ground") return;
    // A distance of 0 means that the ray starts inside a collider, so a wheel merely touching the
    // ground is not lifted.
    if (Physics::raycast(object().position(), {0, -1}, 1000).distance != 0) return;
    helper::LOG_EDITOR("FIX WHEEL UNDER GROUND: " + object().name());
    Object& wheel = *object().parent();
    wheel.set_position(wheel.position() + Vec2{0, 0.7f});
}

void multi_auto_mass::on_start() {
    Body& body = object().require<Body>();
    // Scales the mass found at the start: 8 at a rate of 2 becomes 16.
    body.set_mass(rate * body.mass());
}
