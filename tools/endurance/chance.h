#pragma once

#include <iterator>

#include "engine/scene/random.h"

/// The tools' own luck, apart from the game's.
class Chance : public RandomStream {
public:
    using RandomStream::RandomStream;

    bool one_in(int count) { return range(0, count) == 0; }

    /// `items` must not be empty.
    template <class Items>
    auto pick(const Items& items) {
        return *std::next(std::begin(items), range(0, static_cast<int>(std::size(items))));
    }
};
