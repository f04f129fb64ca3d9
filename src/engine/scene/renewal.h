#pragma once

#include <functional>

/// Runs `renew` at the end of every engine, from now on.
void renew_at_each_engine_end(std::function<void()> renew);

/// Has each value put back, once each engine has ended, to what it held when this was called, so that a
/// static of the game starts each engine as it started the first. It returns true, to initialise a static
/// beside them: `static inline const bool renewed_ = renew_with_each_engine(Instance);`.
template <class... Values>
bool renew_with_each_engine(Values&... values) {
    (renew_at_each_engine_end([&values, first = values] { values = first; }), ...);
    return true;
}
