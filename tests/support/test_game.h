#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "playtest/playtest.h"

using Texts = std::vector<std::string>;

inline int count_holding(const Texts& lines, std::string_view part) {
    return static_cast<int>(std::ranges::count_if(
        lines, [part](const std::string& line) { return line.find(part) != line.npos; }));
}

/// The game that every test plays. A logged error fails the test, unless the test takes it from `errors`.
class TestGame : public Playtest {
public:
    explicit TestGame(PlaytestOptions options = {}) : Playtest(std::move(options)) {}
    ~TestGame() { EXPECT_EQ(errors(), Texts{}); }

    // Each since the last look at that topic.
    Texts errors() { return events(Journal::Topic::errors); }
    Texts sounds() { return events(Journal::Topic::sounds); }
    Texts analytics() { return events(Journal::Topic::analytics); }
    bool has_sent(std::string_view event) { return count_holding(analytics(), event) > 0; }

    /// Down for a frame and up for a frame.
    void tap_key(const std::string& name) {
        for (const bool is_down : {true, false}) {
            key(name, is_down);
            frame();
        }
    }
};
