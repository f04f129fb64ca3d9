#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Ends the trial with that fault unless the condition holds.
inline void require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(std::string(fault));
}
