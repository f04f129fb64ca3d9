/*
 * Draws repeatable numbers: each draw advances a 64-bit state and scrambles it, and the `Random`
 * functions do so on the one stream held in the engine state.
 */
#include "engine/scene/random.h"

#include "engine/engine_state.h"

#include "engine/engine_state.h"

// SplitMix64.
std::uint64_t RandomStream::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int RandomStream::range(int min, int end) {
    if (end <= min) return min;
    // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, which
    // overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % count));
}

float RandomStream::between(float min, float max) {
    // The top 24 bits fit a float exactly, which keeps the fraction below 1.
    return min + (max - min) * static_cast<float>(bits() >> 40) / (1 << 24);
}

void Random::seed(std::uint64_t seed) { engine_state().random = RandomStream(seed); }

int Random::range(int min, int end) { return engine_state().random.range(min, end); }
