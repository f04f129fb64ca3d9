#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/storage/files.h"

/// The poses of a vehicle's parts at one moment.
struct GhostFrame {
    struct State {
        Vec3 position;
        float rotation = 0;  ///< Degrees.

        friend bool operator==(const State&, const State&) = default;
    };

    float timestamp = 0;             ///< Milliseconds since the recording began.
    std::vector<State> states = {};  ///< In the order of the recorder's targets.

    friend bool operator==(const GhostFrame&, const GhostFrame&) = default;
};

/// A recorded run.
///
/// As bytes, all little-endian: int32 version; the player's name, after its length in groups of seven
/// bits; int32 level; int32 car; float duration; int32 frame count. Then for each frame: float timestamp;
/// int32 state count; and x, y, z and rotation of each state as floats. Whatever follows is padding.
struct GhostData {
    static constexpr int current_version = 1;

    std::string player;
    int level = 0;
    int car = 0;
    float duration = 0;  ///< Seconds.
    std::vector<GhostFrame> frames;
    int version = 0;

    GhostData() = default;
    GhostData(std::string player_name, int map, int vehicle, float seconds, std::vector<GhostFrame> samples);

    /// Appends the record to `stream`.
    void Serialize(Bytes& stream) const;
    /// Takes any bytes. Of another version it reads only the number. When the data ends early it logs an
    /// error and keeps the frames that were complete.
    void Deserialize(std::span<const std::uint8_t> stream);

    friend bool operator==(const GhostData&, const GhostData&) = default;
};
