/*
 * Builds well-formed ghost and configuration inputs and damages copies of them at random. The
 * samples come from the program's own writers, plus one handwritten JSON text, so a mutation
 * starts close to what a reader accepts. Every random choice is drawn from the Chance that the
 * caller passes in.
 */
#include "endurance/mutation.h"

#include "core/ghost/ghost_manager.h"
#include "engine/engine_state.h"
#include "playtest/sample_ads.h"
#include "playtest/scratch_directory.h"

using namespace std::string_view_literals;

namespace {

/// What readers trip over: the ends of int32, a NaN, and JSON's odd values.
constexpr std::array awkward_words{"\0\0\0\0"sv,
                                   "\xFF\xFF\xFF\xFF"sv,
                                   "\xFF\xFF\xFF\x7F"sv,
                                   "\0\0\0\x80"sv,
                                   "null"sv,
                                   "-"sv,
                                   "e999"sv,
                                   "9999999999"sv,
                                   "[]"sv,
                                   "{}"sv,
                                   R"(\ud800)"sv,
                                   R"(\u0000)"sv};

GhostData make_record(int frame_count, int part_count) {
    std::vector<GhostFrame> frames;
    for (int i = 0; i < frame_count; ++i) {
        const auto x = static_cast<float>(i);
        frames.push_back({250 * x, std::vector<GhostFrame::State>(part_count, {{x, 2, 0}, 15 * x})});
    }
    // The cast comes before the division so that the fraction survives: 2 frames give 0.5, 12 give
    // 3.
    return {"Player", 1, 2, static_cast<float>(frame_count) / 4, frames};
}

void mutate(Bytes& bytes, Chance& chance) {
    const int size = static_cast<int>(bytes.size()), at = chance.range(0, size);
    // Clipped to the bytes that are left: with size 10, place 7 and a draw of 20, the end is 10.
    const auto place = bytes.begin() + at, end = place + std::min(chance.range(1, 32), size - at);
    const std::string_view word = chance.pick(awkward_words);
    // Empty input can only grow, as the other edits need a byte to work on.
    switch (bytes.empty() ? 0 : chance.range(0, 6)) {
        case 0: bytes.insert(place, word.begin(), word.end()); break;
        // Overwrites without growing: "null" at place 8 of 10 bytes writes just "nu".
        case 1: std::copy_n(word.begin(), std::min<long>(std::ssize(word), size - at), place); break;
        case 2: *place ^= 1 << chance.range(0, 8); break;
        case 3: bytes.erase(place, end); break;
        case 4: bytes.erase(place, bytes.end()); break;
        // Doubles a stretch. It is copied out first, because inserting moves the vector's own
        // bytes.
        default: std::ranges::copy(Bytes(place, end), std::inserter(bytes, place));
    }
}

}  // namespace

std::vector<Bytes> sample_ghosts() {
    const ScratchDirectory scratch;
    const EngineState engine;  // For the data directory and the write behind.
    const DataDirectory data_directory(scratch.path());
    std::vector<Bytes> samples;
    for (const GhostData& record : {make_record(0, 0), make_record(2, 1), make_record(12, 3)}) {
        record.Serialize(samples.emplace_back());
        GhostManager::Save("sample", record, true);
        // The save is written behind, so reading has to wait for it. Each record reuses the same
        // file name and must be read before the next is saved.
        Files::finish_writing();
        samples.push_back(Files::read(Files::data_path("sample.bz2")));
    }
    return samples;
}

std::vector<Bytes> sample_answers() {
    constexpr std::string_view all = R"("admob", "applovin", "chartboost")";
    std::vector<Bytes> samples;
    for (const std::string& answer :
         {configuration(all, all), configuration(R"("applovin")", R"("chartboost", "admob")"),
          configuration(R"("chartboost", "adcolony")", R"("applovin")"),
          std::string(
              R"({"version": "1", "adcolony": {"app_id": "é"}, "more": [{"sdk_key": 1.5}, true]})")}) {
        samples.emplace_back(answer.begin(), answer.end());
    }
    return samples;
}

Bytes mutated(Bytes bytes, Chance& chance) {
    // At least one change, then another for as long as the draw says so. The samples stay intact,
    // as bytes is the caller's copy.
    do mutate(bytes, chance);
    while (chance.one_in(2));
    return bytes;
}
