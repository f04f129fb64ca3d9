/*
 * Turns a recorded run into bytes and back, field by field in one fixed order. The write and read
 * functions mirror each other, so a change to the layout has to be made on both sides and needs a
 * new version number. Counts found in the data are capped or checked against the bytes left before
 * memory is spent on them.
 */
#include "core/ghost/ghost_data.h"

#include <stdexcept>

#include "core/ghost/little_endian.h"
#include "engine/platform/log.h"

namespace {

constexpr std::size_t state_size = 4 * sizeof(float);
/// Ten hours of driving. An empty frame takes far more memory than its eight bytes in a file.
constexpr int max_frames = 1 << 17;

void write_frame(ByteWriter& out, const GhostFrame& frame) {
    out.write_float(frame.timestamp);
    out.write_int(static_cast<int>(frame.states.size()));
    for (const auto& [position, rotation] : frame.states) {
        for (const float value : {position.x, position.y, position.z, rotation}) out.write_float(value);
    }
}

GhostFrame read_frame(ByteReader& in) {
    GhostFrame frame{in.read_float()};
    // A negative count reads as a frame without states.
    const auto state_count = static_cast<std::size_t>(std::max(in.read_int(), 0));
    // Comes before the resize, which would otherwise allocate for whatever number the file holds.
    // A count of 3 needs 48 bytes left.
    in.expect(state_count * state_size);
    frame.states.resize(state_count);
    for (auto& [position, rotation] : frame.states) {
        for (float* value : {&position.x, &position.y, &position.z, &rotation}) *value = in.read_float();
    }
    return frame;
}

}  // namespace

GhostData::GhostData(std::string player_name, int map, int vehicle, float seconds,
                     std::vector<GhostFrame> samples)
    : player(std::move(player_name)),
      level(map),
      car(vehicle),
      duration(seconds),
      frames(std::move(samples)),
      version(current_version) {}

void GhostData::Serialize(Bytes& stream) const {
    ByteWriter out(stream);
    out.write_int(version);
    out.write_text(player);
    out.write_int(level);
    out.write_int(car);
    out.write_float(duration);
    out.write_int(static_cast<int>(frames.size()));
    for (const GhostFrame& frame : frames) write_frame(out, frame);
}

void GhostData::Deserialize(std::span<const std::uint8_t> stream) {
    ByteReader in(stream);
    try {
        version = in.read_int();
        // The foreign number stays in `version`, which is how a caller can tell this case from an
        // empty record.
        if (version != current_version) return;
        player = in.read_text();
        level = in.read_int();
        car = in.read_int();
        duration = in.read_float();
        // The count is only a claim, so nothing is reserved for it.
        const int frame_count = std::min(in.read_int(), max_frames);
        // A frame is added only once read_frame has returned, so one that is cut short leaves no
        // trace. Frames are appended, so the object should start out empty.
        for (int i = 0; i < frame_count; ++i) frames.push_back(read_frame(in));
    } catch (const std::runtime_error& error) {
        Log::error(error.what());
    }
}
