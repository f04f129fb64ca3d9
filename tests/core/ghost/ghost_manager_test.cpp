/*
 * Checks how ghost records are turned into bytes, stored and read back, including from damaged
 * files. The helpers build a small record, serialize it, overwrite single integers and wrap the
 * result as a compressed file: a four-byte length followed by a bzip2 stream. Saves may still be
 * under way when Save returns, so tests that look at the file itself or change the state of the
 * disk call Files::finish_writing first.
 */
#include "core/ghost/ghost_manager.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/ghost/little_endian.h"
#include "engine/storage/bzip2.h"
#include "support/full_disk.h"
#include "support/shell.h"
#include "support/test_game.h"

namespace {

constexpr int huge = std::numeric_limits<int>::max();

GhostData two_frames(std::string player = "") {
    return {std::move(player), 3, 2, 0.5f, {{0, {{{1, 2, 0}, 90}}}, {250, {{{4, 5, 0}, 350}}}}};
}

Bytes bytes_of(const GhostData& data) {
    Bytes bytes;
    data.Serialize(bytes);
    return bytes;
}

// Overwrites four bytes in place, so the offset must leave room for them; the size of the data
// stays the same.
Bytes with_int_at(Bytes bytes, int offset, int value) {
    Bytes encoded;
    ByteWriter(encoded).write_int(value);
    std::ranges::copy(encoded, bytes.begin() + offset);
    return bytes;
}

// The claimed length is independent of the payload, which lets a test make the two disagree.
Bytes file_of(const Bytes& payload, int claimed_length) {
    Bytes file = Bzip2::compress(payload);
    file.insert(file.begin(), 4, 0);
    return with_int_at(file, 0, claimed_length);
}

TEST(GhostData, KeepsItsByteLayout) {
    // clang-format off
    const Bytes expected{
        1, 0, 0, 0,        // version
        2, 'A', 'l',       // player
        3, 0, 0, 0,        // level
        2, 0, 0, 0,        // car
        0, 0, 0, 0x3F,     // duration
        1, 0, 0, 0,        // frames
        0, 0, 0x7A, 0x43,  // timestamp
        1, 0, 0, 0,        // states
        0, 0, 0x80, 0x3F,  // x
        0, 0, 0, 0xC0,     // y
        0, 0, 0, 0,        // z
        0, 0, 0xB4, 0x42,  // rotation
    };
    // clang-format on
    EXPECT_EQ(bytes_of({"Al", 3, 2, 0.5f, {{250, {{{1, -2, 0}, 90}}}}}), expected);

    // A name's length is stored in groups of seven bits, lowest first, with the high bit set while
    // more follow. 200 is 72 + 1 * 128, which gives 0x48 | 0x80 = 0xC8 and then 0x01.
    const Bytes long_name = bytes_of(two_frames(std::string(200, 'x')));
    EXPECT_EQ(Bytes(long_name.begin() + 4, long_name.begin() + 7), (Bytes{0xC8, 0x01, 'x'}));
}

TEST(GhostStore, ReadsBackBothKindsOfFileButOnlyCountsTheCompressedOne) {
    const TestGame game;
    EXPECT_FALSE(GhostManager::Load("run"));

    const GhostData plain = two_frames("Zoë"), compressed = two_frames(std::string(200, 'x'));
    GhostManager::Save("run", plain, false);
    EXPECT_FALSE(GhostManager::RecordExists("run"));
    EXPECT_EQ(GhostManager::Load("run"), plain);

    GhostManager::Save("run", compressed, true);
    EXPECT_TRUE(GhostManager::RecordExists("run"));
    // With both kinds saved under one name, the compressed record is the one that loads.
    EXPECT_EQ(GhostManager::Load("run"), compressed);
}

TEST(GhostStore, PadsToAPowerOfTwoInAStreamThatTheBzip2CommandOpens) {
    struct Case {
        std::size_t name_length, record_size, payload_size;
    };
    const TestGame game;
    const std::string path = Files::data_path("run.bz2"), unpacked = Files::data_path("unpacked");
    // Without a name or frames a record takes 21 bytes, and 256 is the smallest payload here. A
    // name of 128 bytes or more needs two length bytes, so 234 gives 4 + 2 + 234 + 16 = 256, an
    // exact fit, and one more byte doubles the payload to 512.
    for (const auto [name_length, record_size, payload_size] :
         {Case{0, 21, 256}, {234, 256, 256}, {235, 257, 512}}) {
        const GhostData data(std::string(name_length, 'x'), 0, 0, 0, {});
        Bytes payload = bytes_of(data);
        ASSERT_EQ(payload.size(), record_size);
        payload.resize(payload_size);

        GhostManager::Save("run", data, true);
        Files::finish_writing();
        const Bytes file = Files::read(path);
        EXPECT_EQ(ByteReader(file).read_int(), std::ssize(payload));
        EXPECT_EQ(std::string(file.begin() + 4, file.begin() + 8), "BZh9");
        // tail starts at the fifth byte to skip the length, which is not part of the bzip2 stream.
        ASSERT_EQ(run_shell(fmt::format("tail -c +5 '{}' | bzip2 -d > '{}'", path, unpacked)).status, 0);
        EXPECT_EQ(Files::read(unpacked), payload);
    }
}

TEST(GhostStore, TakesWhatIsSoundFromADamagedFile) {
    // With an empty name the header ends at 21, after the frame count at 17. The first frame takes
    // 4 + 4 + 16 = 24 bytes, so the second starts at 45, has its state count at 49 and ends at 69.
    constexpr int name_at = 4, frame_count_at = 17, second_state_count_at = 49;
    const Bytes record = bytes_of(two_frames());
    const Bytes whole = file_of(record, 256);
    struct Case {
        const char* damage;
        Bytes file;
        std::optional<std::size_t> frames;
    };
    // Frames that were read whole before the damage are kept, so a cut at 60 bytes still yields
    // the first one. The endless name also overwrites part of the level: four 0xFF bytes and a
    // zero decode to a length of 268,435,455. An empty optional is expected only when the length
    // or the stream itself cannot be used.
    const Case cases[] = {
        {"a length of 2 GiB", file_of(record, huge), 2},
        {"a length that ends inside a frame", file_of(record, 60), 1},
        {"data that ends inside a frame", file_of({record.begin(), record.end() - 3}, 256), 1},
        {"too many frames", file_of(with_int_at(record, frame_count_at, huge), 256), 2},
        {"a negative frame count", file_of(with_int_at(record, frame_count_at, -1), 256), 0},
        {"too many states", file_of(with_int_at(record, second_state_count_at, huge), 256), 1},
        {"an endless name", file_of(with_int_at(record, name_at, -1), 256), 0},
        {"another version", file_of(with_int_at(record, 0, 2), 256), 0},
        {"a negative length", file_of(record, -1), std::nullopt},
        {"a broken stream", with_int_at(whole, 8, 0), std::nullopt},
        {"no content", {}, std::nullopt},
    };
    for (const auto& [damage, file, frames] : cases) {
        const std::optional<GhostData> data = GhostManager::read_compressed(file);
        EXPECT_EQ(data ? std::optional(data->frames.size()) : std::nullopt, frames) << damage;
    }
}

TEST(GhostStore, ATinyFileOfEmptyFramesCannotFillTheMemory) {
    Bytes payload = with_int_at(bytes_of({"", 0, 0, 0, {}}), 17, huge);
    // Zero bytes read as frames with timestamp 0 and no states, eight bytes apiece. A GhostFrame
    // in memory also holds a vector and is larger than that, so a limit on the payload alone would
    // not limit the memory.
    payload.resize(GhostManager::max_payload_size + 1024);
    const std::optional<GhostData> data = GhostManager::read_compressed(file_of(payload, huge));
    ASSERT_TRUE(data);
    EXPECT_LE(data->frames.capacity() * sizeof(GhostFrame), GhostManager::max_payload_size);
}

TEST(GhostStore, AFailedSaveIsLoggedAndLeavesTheOldRecord) {
    TestGame game;
    GhostManager::Save("run", two_frames("old"), true);
    Files::finish_writing();  // The disk fills for the whole process, so the first write must be done.
    {
        const FullDisk after_a_few_bytes(16);
        GhostManager::Save("run", two_frames("new"), true);
        // The write has to happen while the disk is still full, so it is awaited before the scope
        // ends.
        Files::finish_writing();
    }
    EXPECT_EQ(game.errors().size(), 1u);
    EXPECT_EQ(GhostManager::Load("run"), two_frames("old"));
}

}  // namespace
