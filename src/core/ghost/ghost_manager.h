#pragma once

#include <optional>

#include "core/ghost/ghost_data.h"
#include "engine/scene/renewal.h"
#include "engine/scene/scenes.h"

/// The store of ghost records, and the vehicles that replay them. It keeps its object across scene loads
/// and does not look for an earlier one, so make it once. Failures are logged and never thrown.
///
/// A payload is a record padded with zeros to a power of two. The file ID.bz2 holds the payload's length
/// as an int32 and then the payload as a bzip2 stream; the file ID holds the bare payload.
class GhostManager : public Component {
public:
    static constexpr std::size_t max_payload_size = std::size_t{16} << 20;

    static inline Ref<GhostManager> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    std::vector<Template> ghosts;  ///< In the garage's order.

    /// Written on the engine's workers, and on the disk by the end of the frame. When it fails, the record
    /// that was there is still whole.
    static void Save(const std::string& id, const GhostData& data, bool compress);
    /// The compressed file if there is one, else the plain one.
    static std::optional<GhostData> Load(const std::string& id);
    /// Only the compressed file counts.
    static bool RecordExists(const std::string& id);

    /// Reads the content of a compressed file, whatever the bytes are.
    static std::optional<GhostData> read_compressed(std::span<const std::uint8_t> file);

private:
    void on_create() override { Instance = *this; }
    void on_start() override { Scenes::keep_across_loads(object()); }
};
