#include "core/vehicle/ground_contact.h"

#include "core/game_controller.h"
#include "core/run/game_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "frontend/util/helper.h"

void GroundCheck::set_collisions(int count) {
    collisions = std::max(count, 0);
    isColliding = collisions > 0;
}

void ground_trigger_v1::Wheel::advance(float seconds) {
    if (probe) is_flying = !probe->isColliding;
    if (is_flying) {
        fly_time += seconds;
        if (fly_time > ignoreFlyTime) ground_time = 0;
    } else {
        ground_time += seconds;
        fly_time = 0;
    }
}

void ground_trigger_v1::on_create() {
    Instance = *this;
    for (GroundCheck* probe : object().root().find_all_below<GroundCheck>()) {
        if (probe->object().name() == "Drive_Wheel") backWheel.probe = probe;
        if (probe->object().name() == "Wheel_1") frontWheel.probe = probe;
    }
    isSetUp = backWheel.probe && frontWheel.probe;
}

void ground_trigger_v1::on_start() {
    call_after(offTimeAtStart, bind(*this, &ground_trigger_v1::PassOffTime));
}

void ground_trigger_v1::on_frame() {
    if (!offTimePassed || GameManager::Instance->is_end_game()) {
        hangTime = 0;
        return;
    }
    backWheel.advance(Time::delta());
    frontWheel.advance(Time::delta());
    flying = backWheel.is_flying && frontWheel.is_flying;
    hangTime = flying ? hangTime + Time::delta() : 0;
    reward_air_time();
}

void ground_trigger_v1::reward_air_time() const {
    game_controller& game = *game_controller::Instance;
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
    if (Physics::raycast(object().position(), {0, -1}, 1000).distance != 0) return;
    helper::LOG_EDITOR("FIX WHEEL UNDER GROUND: " + object().name());
    Object& wheel = *object().parent();
    wheel.set_position(wheel.position() + Vec2{0, 0.7f});
}

void multi_auto_mass::on_start() {
    Body& body = object().require<Body>();
    body.set_mass(rate * body.mass());
}
