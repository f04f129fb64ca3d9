/*
 * Reads the same bytes as a ghost in two ways, and throws if a record does not survive being
 * written and read again.
 */
#include "core/ghost/ghost_manager.h"
#include "endurance/fuzz_targets.h"
#include "endurance/require.h"

namespace {

Bytes bytes_of(const GhostData& record) {
    Bytes bytes;
    record.Serialize(bytes);
    return bytes;
}

/// Compares bytes, because a NaN is not equal to itself.
void check_round_trip(const GhostData& record) {
    const Bytes written = bytes_of(record);
    GhostData reread;
    reread.Deserialize(written);
    require(bytes_of(reread) == written, "A ghost record changes when it is written and read again");
}

}  // namespace

void fuzz_ghost(std::span<const std::uint8_t> input) {
    if (const auto record = GhostManager::read_compressed(input)) check_round_trip(*record);

    GhostData record;
    record.Deserialize(input);
    check_round_trip(record);
    // 10 bytes of input may yield at most 10 more than an empty record takes, which rules out a
    // record swollen by a false count.
    require(bytes_of(record).size() <= input.size() + bytes_of({}).size(),
            "A ghost record holds more than its payload");
}
