#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the game did that leaves no mark on the screen or in the save, for the playtest tool and the tests
/// to ask about. Nothing is kept unless it was switched on.
namespace Journal {

enum class Topic { analytics, sounds, urls, ads, errors, log };

void set_enabled(bool enabled);
void record(Topic topic, std::string_view entry);
/// The entries since the last call.
std::vector<std::string> take(Topic topic);

}  // namespace Journal
