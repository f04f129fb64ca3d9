#pragma once

#include <exception>

class Component;

/// Logs the exception being handled with the path of `source`, which may be null. A `DataError` is thrown
/// on instead: the game cannot go on with a broken asset.
void report_exception(const Component* source, const std::exception& error);

/// Runs game code so that an exception ends only that call.
template <class Action>
void guarded(const Component* source, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        report_exception(source, error);
    }
}
