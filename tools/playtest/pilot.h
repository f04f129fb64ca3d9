#pragma once

#include <functional>
#include <vector>

#include "playtest/runs.h"

/// Drives like a careful player, with a finger on each of the HUD's two pedals. It knows what a player
/// knows: how the vehicle moves, and the ground that lies ahead.
///
/// It eases off for landings that would be too hard, keeps the nose down on climbs, levels the vehicle in
/// the air, and backs up for a longer run at a hill that it cannot climb.
class Pilot {
public:
    explicit Pilot(Playtest& game) : game_(game) {}

    /// Until the run ends, the time is up or `is_done` holds, which is asked after every frame. Takes over
    /// pedals that were held, and lets go afterwards. Throws outside a run.
    void drive(double max_seconds = 600, const std::function<bool(const RunState&)>& is_done = {});

private:
    enum class Pedal { none, gas, brake };

    /// A point mass that coasts over the ground and off its crests.
    struct Flight {
        Vec2 position, velocity;
        float seconds = 0;
    };

    Pedal choose(const RunState& run);
    Pedal level_out(const RunState& run, const Flight& landing);
    Pedal keep_wheels_down(const RunState& run, Pedal wanted);
    Pedal choose_speed(const RunState& run);
    bool is_backing_up(const RunState& run);
    void hold(Pedal pedal);

    Flight predict_landing(const RunState& run);
    /// The hardest landing ahead at this speed, as a share of what the pilot will accept.
    float risk_ahead(const RunState& run, float speed);
    void fall(Flight& flight) const;
    float ground_at(float x);
    /// In degrees, over about a wheelbase.
    float slope_at(float x);

    Playtest& game_;
    Pedal held_ = Pedal::none;
    std::vector<float> ground_;  ///< Heights, sounded as far as they have been needed.
    float ride_height_ = 0;
    float furthest_x_ = 0, bold_until_x_ = 0;
    double last_progress_ = 0, back_up_until_ = 0;
    int attempts_ = 0;
};
