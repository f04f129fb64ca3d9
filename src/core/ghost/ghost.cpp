/*
 * Records the poses of a set of objects during a run and plays them back on a ghost. Recorder and
 * ghost each advance a millisecond clock by `ghost_clock_step` per fixed step, so a replay keeps
 * the pace of the recording. Recorded frames go to `GhostManager` under an id, and a replay
 * started with that id loads them and blends between neighbouring frames. Neither component can be
 * created before the `GhostManager` exists.
 */
#include "core/ghost/ghost.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

#include "core/ghost/ghost_manager.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "engine/storage/prefs.h"

namespace {

void require_store() {
    if (!GhostManager::Instance) throw std::runtime_error("GhostManager is null.");
}

std::string new_guid() {
    std::random_device word;
    const auto half = [&word] { return word() & 0xFFFF; };
    constexpr unsigned random_version = 0x4000, standard_variant = 0x8000;
    // Shifting makes room for the fixed bits. 0xABCD >> 4 is 0x0ABC and becomes 0x4ABC, so the
    // third group starts with 4. The fourth keeps 14 random bits and starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", word(), half(),
                       half() >> 4 | random_version, half() >> 2 | standard_variant, half(), word());
}

/// Files come from outside. This also refuses a NaN, and numbers so large that their sums would overflow.
bool is_usable(const GhostFrame::State& state) {
    const auto fits = [](float value) { return std::abs(value) < 1e7f; };
    return fits(state.position.x) && fits(state.position.y) && fits(state.position.z) && fits(state.rotation);
}

double dot(Vec3 a, Vec3 b) { return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z; }

/// Takes the points as arrows from the origin: the direction turns evenly, and the length changes evenly.
Vec2 spherical_blend(Vec3 a, Vec3 b, float t) {
    const double length_a = std::sqrt(dot(a, a)), length_b = std::sqrt(dot(b, b));
    // Rounding can push the quotient just past 1, where `acos` gives NaN, hence the clamp. A point
    // at the origin makes it 0/0, and that NaN fails the test for an arc and ends in the straight
    // blend.
    const double angle = std::acos(std::clamp(dot(a, b) / (length_a * length_b), -1.0, 1.0));
    const double sine = std::sin(angle);
    const bool has_arc = sine > 1e-6;  // Not when they are in line, or one has no length.
    if (!has_arc) return blend(a.xy(), b.xy(), t);

    const double length = std::lerp(length_a, length_b, double{t});
    // Halfway from (2, 0) to (0, 4) the angle is 90 degrees and the length 3, which gives about
    // (2.12, 2.12). A straight blend would give (1, 2).
    const double share_a = std::sin((1 - t) * angle) / sine * length / length_a;
    const double share_b = std::sin(t * angle) / sine * length / length_b;
    return {static_cast<float>(a.x * share_a + b.x * share_b),
            static_cast<float>(a.y * share_a + b.y * share_b)};
}

}  // namespace

void GhostRecorder::on_create() { require_store(); }

void GhostRecorder::StartRecording() {
    if (_isRecording) return;
    _frames.clear();
    _recordTimestamp = 0;
    // One interval in the past, so that the first step records a frame at time 0.
    _lastTimestamp = -1000 * frametime;
    _isRecording = true;
}

void GhostRecorder::on_fixed_step() {
    if (!_isRecording) return;
    if (_recordTimestamp - _lastTimestamp >= 1000 * frametime) {
        GhostFrame& frame = _frames.emplace_back(GhostFrame{_recordTimestamp});
        // States are stored in the order of `targets`, and a replay pairs them by index, so both
        // lists must have the same order.
        for (const Ref<Object>& target : targets) {
            const Vec2 position = target->position();
            frame.states.push_back({{position.x, position.y, 0}, target->angle()});
        }
        _lastTimestamp = _recordTimestamp;
    }
    _recordTimestamp += ghost_clock_step;
}

std::string GhostRecorder::SaveRecording(const std::optional<std::string>& fixId) const {
    std::string id = fixId ? *fixId : new_guid();
    const GhostData data(Prefs::get_string("PlayerName"), GameManager::selected_level(),
                         vehicle_selector::selected_vehicle(), _recordTimestamp / 1000, _frames);
    GhostManager::Save(id, data, true);
    return id;
}

void Ghost::on_create() {
    require_store();
    ghosts.emplace_back(*this);
}

void Ghost::on_destroy() { std::erase(ghosts, Ref<Ghost>(*this)); }

void Ghost::StartReplay(GhostData data) {
    if (_isReplay) return;
    _replayTimestamp = 0;
    // The index names the later frame of a pair. A recording with a single frame has no pair and
    // moves nothing.
    _replayIndex = 1;
    _data = std::move(data);
    // An id that cannot be loaded arrives here as empty data and starts no replay.
    _isReplay = !_data.frames.empty();
}

void Ghost::StartReplay(const std::string& id) { StartReplay(GhostManager::Load(id).value_or(GhostData{})); }

void Ghost::on_fixed_step() {
    if (!_isReplay) return;
    const std::vector<GhostFrame>& frames = _data.frames;
    if (_replayIndex < frames.size() && frames[_replayIndex].timestamp < _replayTimestamp) ++_replayIndex;
    // Past the last frame the ghost keeps its final pose.
    if (_replayIndex < frames.size()) pose_between(frames[_replayIndex - 1], frames[_replayIndex]);
    _replayTimestamp += ghost_clock_step;
}

void Ghost::pose_between(const GhostFrame& previous, const GhostFrame& next) const {
    const float span = next.timestamp - previous.timestamp;
    const bool has_span = span > 0 && std::isfinite(span);
    // With frames at 100 and 200, a clock at 150 gives 0.5. Frames without a usable time between
    // them go straight to the later pose, which avoids dividing by zero.
    const float t = has_span ? clamp01((_replayTimestamp - previous.timestamp) / span) : 1;

    // Data may hold more or fewer states than there are targets, and the smallest count keeps each
    // index in range.
    const std::size_t count = std::min({targets.size(), previous.states.size(), next.states.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const GhostFrame::State &from = previous.states[i], &to = next.states[i];
        // Skips just this target, which stays where it is for the step.
        if (!is_usable(from) || !is_usable(to)) continue;
        targets[i]->set_position(spherical_blend(from.position, to.position, t));
        targets[i]->set_angle(blend_angle(from.rotation, to.rotation, t));
    }
}
