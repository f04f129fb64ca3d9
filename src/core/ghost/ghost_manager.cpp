/*
 * Stores ghost records on disk and reads them back, either plain or compressed. Save builds the
 * payload on the calling thread and queues the compression and the file work. Load and
 * RecordExists call Files::finish_writing before they look, so a save that is still queued is not
 * missed. Both file forms end in the same GhostData::Deserialize.
 */
#include "core/ghost/ghost_manager.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>

#include "core/ghost/little_endian.h"
#include "engine/platform/log.h"
#include "engine/storage/bzip2.h"
#include "frontend/util/helper.h"

namespace {

constexpr std::size_t min_payload_size = 256;

std::string plain_path(const std::string& id) { return Files::data_path(id); }

// Replaces what follows the last dot: "run.dat" gives "run.bz2", and an id without a dot just
// gains the ending. Ids that differ only after the last dot therefore share one compressed file.
std::string compressed_path(const std::string& id) {
    return Files::data_path(id.substr(0, id.rfind('.')) + ".bz2");
}

// A record of 300 bytes becomes 512 and one of 100 becomes 256. The reader needs no mark for the
// padding, since the counts in the record tell it where to stop.
Bytes payload_of(const GhostData& data) {
    Bytes payload;
    data.Serialize(payload);
    payload.resize(std::max(std::bit_ceil(payload.size()), min_payload_size));
    return payload;
}

Bytes compressed(const Bytes& payload) {
    Bytes file;
    ByteWriter(file).write_int(static_cast<int>(payload.size()));
    const Bytes stream = Bzip2::compress(payload);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

// Deserialize logs data that ends early instead of throwing, so the result may hold fewer frames
// than were saved, or none.
GhostData record_in(std::span<const std::uint8_t> payload) {
    GhostData data;
    data.Deserialize(payload);
    return data;
}

}  // namespace

// The queued task owns its payload, so `data` may change or go away as soon as this returns.
void GhostManager::Save(const std::string& id, const GhostData& data, bool compress) {
    try {
        const std::string path = compress ? compressed_path(id) : plain_path(id);
        // Packing and syncing take several milliseconds, which the frame that ends a run spends drawing.
        Files::write_behind(
            [path, compress, payload = payload_of(data)] {
                Files::replace(path, compress ? compressed(payload) : payload);
            },
            [id, path](const std::exception_ptr& error) {
                // A null pointer means success. Rethrowing is how the message inside the exception
                // is reached, and the catch keeps it from leaving the callback.
                try {
                    if (error) std::rethrow_exception(error);
                    helper::LOG_EDITOR(fmt::format("{0} stored: {1}", id, path));
                } catch (const std::exception& failure) {
                    Log::error(failure.what());
                }
            });
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
}

std::optional<GhostData> GhostManager::Load(const std::string& id) {
    Files::finish_writing();
    try {
        // A compressed file that cannot be read ends the search: its empty result is returned and
        // the plain file is not tried.
        if (RecordExists(id)) return read_compressed(Files::read(compressed_path(id), max_payload_size));
        const std::string path = plain_path(id);
        if (Files::exists(path)) return record_in(Files::read(path, max_payload_size));
        helper::LOG_EDITOR(fmt::format("{0} file not found", path));
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
    return std::nullopt;
}

bool GhostManager::RecordExists(const std::string& id) {
    Files::finish_writing();
    return Files::exists(compressed_path(id));
}

std::optional<GhostData> GhostManager::read_compressed(std::span<const std::uint8_t> file) {
    try {
        ByteReader in(file);
        const int length = in.read_int();
        // Without this check the cast would turn -1 into the largest size, and the cap below would
        // accept it as 16 MiB.
        if (length < 0) throw std::runtime_error("The ghost file has a negative length");
        // A stream that is shorter than its length says is not padded, since the length may be a lie.
        const std::size_t limit = std::min(static_cast<std::size_t>(length), max_payload_size);
        return record_in(Bzip2::decompress(in.rest(), limit));
    } catch (const std::runtime_error& error) {
        Log::error(error.what());
        return std::nullopt;
    }
}
