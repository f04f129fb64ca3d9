#pragma once

#include "engine/storage/files.h"

/// Standard bzip2 streams. Failures throw std::runtime_error.
namespace Bzip2 {

/// With block size 9.
Bytes compress(std::span<const std::uint8_t> bytes);
/// Stops after `max_size` bytes, and never allocates much more than the stream really holds.
Bytes decompress(std::span<const std::uint8_t> stream, std::size_t max_size);

}  // namespace Bzip2
