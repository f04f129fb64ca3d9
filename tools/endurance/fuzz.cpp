/*
 * Feeds mutated samples to each reader in a table and tells whether one threw, and writes the
 * unchanged samples to files for libFuzzer to start from. fuzz_pass stops at the first target that
 * fails.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "endurance/fuzz_targets.h"
#include "endurance/mutation.h"
#include "endurance/passes.h"

namespace {

struct Target {
    std::string_view name;
    void (*read)(std::span<const std::uint8_t>);
    std::vector<Bytes> (*samples)();
};

constexpr std::array targets{Target{"ghost", fuzz_ghost, sample_ghosts},
                             Target{"mediation", fuzz_mediation, sample_answers}};

// `chance` comes by value and fuzz_pass makes it anew from the seed, so a target meets the same
// inputs whatever the other does. The samples must not be empty, as `pick` needs one.
bool survives(const Target& target, Chance chance, int mutations) {
    const std::vector<Bytes> samples = target.samples();
    for (int i = 0; i < mutations; ++i) {
        const Bytes input = mutated(chance.pick(samples), chance);
        try {
            target.read(input);
        } catch (const std::exception& error) {
            // Two hex digits a byte, so 0, 10 and 255 print as 000aff.
            fmt::print("{}: {}. The input: {:02x}\n", target.name, error.what(), fmt::join(input, ""));
            return false;
        }
    }
    fmt::print("{}: {} mutations read\n", target.name, mutations);
    return true;
}

}  // namespace

bool fuzz_pass(std::uint64_t seed, int mutations) {
    return std::ranges::all_of(
        targets, [&](const Target& target) { return survives(target, Chance(seed), mutations); });
}

void write_fuzz_samples(const std::string& directory) {
    for (const Target& target : targets) {
        const std::string folder = fmt::format("{}/{}", directory, target.name);
        std::filesystem::create_directories(folder);
        for (int number = 0; const Bytes& sample : target.samples())
            Files::replace(fmt::format("{}/sample{}", folder, number++), sample);
    }
}
