#pragma once

#include <cstdint>
#include <string>

// Each pass prints what it measured and every fault, and is true when it found none. The same seed plays
// the same way.

/// Random input from `seeds` monkeys, numbered from `first_seed`, each for `frames` frames.
bool monkey_pass(std::uint64_t first_seed, int seeds, int frames);

/// Rounds of home, run, results and home, on `variety` maps and vehicles in turn. After two turns of them
/// all, nothing may grow.
bool rounds_pass(std::uint64_t seed, int rounds, int variety);

/// SIGKILL in the middle of buying, collecting and saving a ghost, each time followed by a new start.
bool kills_pass(std::uint64_t seed, int kills);

/// Plays from saves that hold a wrong type, a negative or a huge value: in all keys at once, and then in one
/// key at a time, for a random sample of at most `max_cases`.
bool saves_pass(std::uint64_t seed, int max_cases);

/// Feeds each fuzz target that many mutations of its sample inputs.
bool fuzz_pass(std::uint64_t seed, int mutations);
/// Writes those samples into a folder for each target, as libFuzzer's starting point.
void write_fuzz_samples(const std::string& directory);
