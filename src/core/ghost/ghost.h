#pragma once

#include <optional>

#include "core/ghost/ghost_data.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

/// What a physics step adds to the clocks of recording and replay, in milliseconds. It is not the length
/// of a step, but existing records were timed this way.
inline constexpr float ghost_clock_step = 1000.0f / 60;

/// On a vehicle's body or above it: samples the poses of its parts.
class GhostRecorder : public Component {
public:
    std::vector<Ref<Object>> targets;
    float frametime = 0.25f;  ///< Seconds between samples.

    bool IsRecording() const { return _isRecording; }
    void StartRecording();
    void StopRecording() { _isRecording = false; }
    /// Returns the record's name, which is a new GUID when none is given.
    std::string SaveRecording(const std::optional<std::string>& fixId) const;

private:
    void on_create() override;
    void on_fixed_step() override;

    bool _isRecording = false;
    std::vector<GhostFrame> _frames;
    float _recordTimestamp = 0, _lastTimestamp = 0;
};

/// Moves its parts as a record says, and leaves them in the last pose.
class Ghost : public Component {
public:
    static inline std::vector<Ref<Ghost>> ghosts;  ///< The live ones.
    static inline const bool renewed_ = renew_with_each_engine(ghosts);

    std::vector<Ref<Object>> targets;  ///< In the order of the recorder's.

    void StartReplay(GhostData data);
    void StartReplay(const std::string& id);
    void StopReplay() { _isReplay = false; }

private:
    void on_create() override;
    void on_destroy() override;
    void on_fixed_step() override;

    void pose_between(const GhostFrame& previous, const GhostFrame& next) const;

    bool _isReplay = false;
    float _replayTimestamp = 0;
    std::size_t _replayIndex = 1;  ///< The frame being approached.
    GhostData _data;
};
