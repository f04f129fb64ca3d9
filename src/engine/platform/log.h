#pragma once

#include <fmt/core.h>

#include <string_view>

/// The plain log and the error log. Both go to standard error, and to the `Journal`.
namespace Log {

void info(std::string_view line);
void error(std::string_view line);

template <class First, class... Rest>
void info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    error(fmt::format(format, first, rest...));
}

/// Keeps the plain log off standard error, for tools that play thousands of runs.
void set_quiet(bool quiet);

}  // namespace Log
