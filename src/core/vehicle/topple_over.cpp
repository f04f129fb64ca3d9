#include "core/vehicle/topple_over.h"

#include "engine/scene/game_time.h"

namespace {

// Degrees from upright.
constexpr float least_tilt = 62, tilt_of_no_return = 115, greatest_tilt = 165;

constexpr float resting_speed = 2.5f;
constexpr float patience = 1;     ///< Seconds, more than the slow top of a jump lasts.
constexpr float push_speed = 90;  ///< Degrees a second.

}  // namespace

void ToppleOver::on_fixed_step() {
    const float angle = signed_angle(object().angle()), tilt = std::abs(angle);
    const bool is_on_end =
        least_tilt < tilt && tilt < greatest_tilt && body_->velocity().length() < resting_speed;
    seconds_on_end_ = is_on_end ? seconds_on_end_ + Time::fixed_step : 0;
    if (seconds_on_end_ < patience) return;
    body_->set_angular_velocity(std::copysign(push_speed, tilt < tilt_of_no_return ? -angle : angle));
}
