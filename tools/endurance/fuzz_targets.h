#pragma once

#include <cstdint>
#include <span>

// The readers of data from outside, fed with any bytes. Each throws when its reader breaks a promise.
// libFuzzer and the seeded pass both call these.

/// Reads the bytes both as a compressed ghost file and as a bare payload, since hardly any mutation gets
/// past bzip2's checksum.
void fuzz_ghost(std::span<const std::uint8_t> input);
void fuzz_mediation(std::span<const std::uint8_t> input);
