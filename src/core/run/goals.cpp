/*
 * Turns the car's x into stars and metres to the next flag. Two free functions do the sums from
 * the flag positions; the remaining-goal display applies them to its own player and flags every
 * frame, and hides near a flag or when the run is over. The opening banner only trims its stars
 * and fades.
 */
#include "core/run/goals.h"

#include <fmt/core.h>

#include "core/run/game_manager.h"
#include "core/vehicle/car_controller.h"
#include "engine/ui/text.h"
#include "frontend/effects/effect_fade_v1.h"

int flags_passed(float x, const Object& first, const Object& second, const Object& third) {
    if (x < first.position().x) return 0;
    if (x < second.position().x) return 1;
    return x < third.position().x ? 2 : 3;
}

float flag_x_after(int stars, const Object& first, const Object& second, const Object& third) {
    // Stars 0 gives the first flag, 1 the second, and 2 or more the third.
    if (stars <= 0) return first.position().x;
    return (stars == 1 ? second : third).position().x;
}

void goals_obj::on_start() {
    for (int i = 0; i < 3 - stars; ++i) stars_container->child(i).set_active(false);
    start(hide_fade());
}

Routine goals_obj::hide_fade() {
    const Ref<effect_fade_v1> fader = effect_fade_v1::init(object());
    co_await game_seconds(1);
    fader->hide_fade_out_and_destroy();
}

int goal_remaining_obj::stars_by_distance() const {
    if (!is_set_up()) return 0;
    return flags_passed(player->position().x, *finish_point_1_star, *finish_point_2_star,
                        *finish_point_3_star);
}

float goal_remaining_obj::target_distance_by_stars() const {
    if (!is_set_up()) return 0;
    return flag_x_after(stars_by_distance(), *finish_point_1_star, *finish_point_2_star,
                        *finish_point_3_star);
}

bool goal_remaining_obj::is_need_hidden() const {
    // Tested first, because the lines below dereference the player and the flags.
    if (!CarController::Instance || CarController::Instance->IsDead() || !is_set_up()) return true;
    const auto is_in_sight = [x = player->position().x](const Ref<Object>& flag) {
        return std::abs(flag->position().x - x) < 20;
    };
    return is_in_sight(finish_point_1_star) || is_in_sight(finish_point_2_star) ||
           is_in_sight(finish_point_3_star) || GameManager::Instance->is_end_game();
}

void goal_remaining_obj::refresh() {
    if (!is_set_up()) return;
    // Names the star being driven for: 1 before the first flag, and 3 from the second flag on.
    stars_count_txt->set_text(std::to_string(std::min(stars_by_distance() + 1, 3)));
    // With the flag at 300 and the car at 120.4, this shows 180m.
    distance_txt->set_text(
        fmt::format("{}m", std::lround(target_distance_by_stars() - player->position().x)));
    parent->set_active(!is_need_hidden());
}
