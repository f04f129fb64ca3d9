#pragma once

#include <cstdint>

/// A small generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    /// From `min` up to but not including `end`; `min` when that range is empty.
    int range(int min, int end);
    float between(float min, float max);
    std::uint64_t bits();

private:
    std::uint64_t state_;
};

/// The generator of the game's rules. Decoration draws from streams of its own, so it never changes a run.
namespace Random {

void seed(std::uint64_t seed);
/// From `min` up to but not including `end`.
int range(int min, int end);

}  // namespace Random
