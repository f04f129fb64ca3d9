/*
 * Steers a run by choosing, every few hundredths of a second, which pedal to hold. `drive` steps
 * the game frame by frame and asks `choose`, which levels the vehicle in a real jump, and on the
 * ground first picks a speed and then lets `keep_wheels_down` overrule it. The choices rest on a
 * simple simulation: `fall` moves a point through the air, over heights that `ground_at` sounds by
 * raycast and keeps. They also rely on the run's progress marks, which `drive` resets at its
 * start.
 */
#include "playtest/pilot.h"

#include "content/catalog.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "core/vehicle/car_controller.h"
#include "core/vehicle/ground_contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "playtest/playtest.h"

namespace {

constexpr double reaction_time = 0.08;
constexpr float sounding_step = 0.5f;
constexpr float prediction_step = 0.04f;
constexpr float foresight = 1.6f;      ///< Seconds. A jump that begins within them is followed to its end.
constexpr float hardest_landing = 13;  ///< Metres a second into the ground.
constexpr float can_reach = 2.4f;      ///< The highest jump that still collects a fuel can.
constexpr float slowest_speed = 9;     ///< It never holds back below this: the fuel would not last.

Vec2 direction(float degrees) { return Vec2{1, 0}.rotated(degrees); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Cans are taken to stand at multiples of the spacing. Were it 50, going from 49 to 51 would pass
// one, as the quotient's floor goes from 0 to 1.
bool passes_can(float from_x, float to_x) {
    return std::floor(from_x / GameManager::FUEL_DISTANCE_X) <
           std::floor(to_x / GameManager::FUEL_DISTANCE_X);
}

}  // namespace

void Pilot::drive(double max_seconds, const std::function<bool(const RunState&)>& is_done) {
    std::optional<RunState> run = current_run();
    if (!run) throw std::runtime_error("No run is under way");
    // `held_` knows nothing of pedals pressed by others, so they are let go before the pilot
    // counts on it.
    for (const char* pedal : {"Gas", "Brake"}) {
        if (game_.is_pressed(pedal)) game_.release(pedal);
    }
    // Heights sounded in an earlier drive may belong to another track.
    ground_.clear();
    // How far the vehicle's lowest point lies below its origin: a `min.y` of -0.8 gives 0.8.
    ride_height_ = -catalog().vehicles.at(vehicle_selector::selected_vehicle()).look.bounds().min.y;
    furthest_x_ = bold_until_x_ = run->position.x;
    last_progress_ = back_up_until_ = Time::now();

    // The limit is measured on `real_now`, while the choices are paced by `now`.
    const double end = Time::real_now() + max_seconds;
    double next_choice = 0;
    while (run && !run->ended && Time::real_now() < end && !(is_done && is_done(*run))) {
        if (Time::now() >= next_choice) {
            hold(choose(*run));
            next_choice = Time::now() + reaction_time;
        }
        game_.frame();
        run = current_run();
    }
    hold(Pedal::none);
}

Pilot::Pedal Pilot::choose(const RunState& run) {
    // Asked even in the air, where the answer isn't used, because it also keeps the progress marks
    // up to date.
    const bool backs_up = is_backing_up(run);
    if (!run.grounded) {
        const Flight landing = predict_landing(run);
        // Time in the air so far plus time still to come. With 0.1 s behind it and 0.15 s ahead,
        // the vehicle is driven as if it were on the ground.
        const bool is_hop = ground_trigger_v1::Instance->HangTime() + landing.seconds < 0.3f;
        if (!is_hop) return level_out(run, landing);
    }
    return keep_wheels_down(run, backs_up ? Pedal::brake : choose_speed(run));
}

Pilot::Pedal Pilot::level_out(const RunState& run, const Flight& landing) {
    constexpr float tail_first = 4, tolerance = 14;
    const float error = signed_angle(slope_at(landing.position.x) + tail_first - run.angle);
    // A pedal that is up at touchdown drops the engine's revs.
    if (landing.seconds < 0.12f && error > -15) return Pedal::gas;
    // The spin that would close the error a little before touchdown. An error of 20 degrees with
    // 0.5 s left asks for 20 / 0.4 = 50 degrees a second: gas below 36, brake above 64, nothing
    // between. The clamp keeps the wish moderate just before landing, and firm enough in long
    // flights.
    const float wanted_spin = error / std::clamp(landing.seconds * 0.8f, 0.25f, 0.6f);
    if (run.spin < wanted_spin - tolerance) return Pedal::gas;
    return run.spin > wanted_spin + tolerance ? Pedal::brake : Pedal::none;
}

Pilot::Pedal Pilot::keep_wheels_down(const RunState& run, Pedal wanted) {
    constexpr float anticipation = 0.22f;
    const float slope = slope_at(run.position.x + run.velocity.x * anticipation / 2);
    // Where the nose will be shortly, since waiting for the angle itself would be too late: 20
    // degrees with a spin of 50 count as 31.
    const float pitch = run.angle + run.spin * anticipation;
    const ground_trigger_v1& contact = *ground_trigger_v1::Instance;
    if ((contact.FrontWheelFlying() || run.angle - slope > 15) && pitch > 25) {
        // The steeper the hill, the less of a wheelie it takes to stall or to loop.
        const float wheelie = pitch - slope - std::clamp(56 - slope, 12.0f, 30.0f);
        // On a slope of 30 the allowance is 26 degrees. A pitch of 60 exceeds it by 4, so the
        // pilot coasts, and above 74 it brakes.
        if (wheelie > 0) return wheelie > 18 ? Pedal::brake : Pedal::none;
    }
    // The tail is up and the nose points well below the slope. Gas turns it back up.
    if (contact.BackWheelFlying() && pitch - slope < -25) return Pedal::gas;
    return wanted;
}

Pilot::Pedal Pilot::choose_speed(const RunState& run) {
    const float speed = dot(run.velocity, direction(slope_at(run.position.x)));
    if (speed < slowest_speed || run.position.x < bold_until_x_) return Pedal::gas;
    // Tried a little faster than now, to see what more gas would lead to.
    const float risk = risk_ahead(run, speed + 0.5f);
    if (risk < 1) return Pedal::gas;
    // Some jumps are safer cleared than dropped into.
    if (risk_ahead(run, speed - 3) > risk) return Pedal::gas;
    // The brake does nothing above the engine's top speed, where only coasting slows the vehicle.
    return risk > 1.2f && speed < CarController::Instance->maxSpeed ? Pedal::brake : Pedal::none;
}

bool Pilot::is_backing_up(const RunState& run) {
    constexpr double patience = 2.5;
    const double now = Time::now();
    if (run.position.x > furthest_x_ + 0.5f || run.velocity.x > 3) last_progress_ = now;
    furthest_x_ = std::max(furthest_x_, run.position.x);
    if (run.position.x > bold_until_x_) attempts_ = 0;
    // Counting from the end of the last retreat gives each new attempt the full patience before it
    // is given up.
    if (now > std::max(last_progress_, back_up_until_) + patience) {
        // Retreats last 2, 3, 4 and then 5 seconds, until the vehicle gets past the spot and the
        // count starts again.
        back_up_until_ = now + 2 + std::min(attempts_++, 3);
        // Full gas until 3 metres beyond the furthest point, or caution would spoil the longer
        // run.
        bold_until_x_ = furthest_x_ + 3;
    }
    return now < back_up_until_;
}

void Pilot::hold(Pedal pedal) {
    const auto name = [](Pedal which) { return which == Pedal::gas ? "Gas" : "Brake"; };
    if (pedal == held_) return;
    if (held_ != Pedal::none) game_.release(name(held_));
    // A pedal that can't be tapped now counts as not held, so the next choice tries it again.
    held_ = pedal != Pedal::none && game_.can_tap(name(pedal)) ? pedal : Pedal::none;
    if (held_ != Pedal::none) game_.press(name(held_));
}

Pilot::Flight Pilot::predict_landing(const RunState& run) {
    // Starts from the vehicle's lowest point, as that is what meets the ground. The bound of 10
    // seconds ends falls that meet none.
    Flight flight{run.position - Vec2{0, ride_height_}, run.velocity};
    while (flight.position.y > ground_at(flight.position.x) && flight.seconds < 10) fall(flight);
    return flight;
}

float Pilot::risk_ahead(const RunState& run, float speed) {
    Flight flight{{run.position.x, ground_at(run.position.x)}, direction(slope_at(run.position.x)) * speed};
    float risk = 0;
    // Foresight limits when a jump may begin. Once airborne, the point is followed for up to 10
    // seconds in all, to see how it lands.
    for (bool is_airborne = false; flight.seconds < (is_airborne ? 10 : foresight);) {
        const float from_x = flight.position.x;
        fall(flight);
        const float height = flight.position.y - ground_at(flight.position.x);
        // Missing a can counts like a hard landing: passing it at a height of 3.6 gives 3.6 / 2.4
        // = 1.5.
        if (passes_can(from_x, flight.position.x)) risk = std::max(risk, height / can_reach);
        is_airborne = height > 0;
        if (is_airborne) continue;

        const Vec2 along = direction(slope_at(flight.position.x));
        // Only the speed into the slope counts, so landing along a descent is mild. 6.5 metres a
        // second into the ground gives 0.5.
        risk = std::max(risk, dot(flight.velocity, along.rotated(-90)) / hardest_landing);
        // Puts the point back on the surface, from which the next step starts.
        flight.position.y -= height;
        // The engine makes up for most of what the hills take.
        flight.velocity = along * std::max(dot(flight.velocity, along), speed * 0.9f);
    }
    return risk;
}

void Pilot::fall(Flight& flight) const {
    constexpr float air_drag = 2.5f;  // Metres a second, each second.
    flight.velocity += (Physics::gravity() - flight.velocity.normalized() * air_drag) * prediction_step;
    flight.position += flight.velocity * prediction_step;
    flight.seconds += prediction_step;
}

float Pilot::ground_at(float x) {
    const float steps = std::max(x, 0.0f) / sounding_step;
    const auto index = static_cast<std::size_t>(steps);
    // Interpolation needs the sample after `index` too. At x = 1.3 there are 2.6 steps, so samples
    // 2 and 3 are blended at 0.6. Positions below 0 count as 0.
    while (ground_.size() < index + 2) {
        const Vec2 above{static_cast<float>(ground_.size()) * sounding_step, GameManager::HIGH_OF_SPAWN};
        ground_.push_back(Physics::raycast(above, {0, -1}, 1000).point.y);
    }
    return blend(ground_[index], ground_[index + 1], steps - static_cast<float>(index));
}

float Pilot::slope_at(float x) {
    constexpr float half = 1.75f;
    // Measured from 1.75 behind to 1.75 ahead, which smooths out small bumps. A rise of 3.5 over
    // that distance is 45 degrees.
    return Vec2{2 * half, ground_at(x + half) - ground_at(x - half)}.angle();
}
