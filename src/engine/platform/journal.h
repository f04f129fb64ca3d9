#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// What the game did that leaves no mark on the screen or in the save, for the playtest tool and the tests
/// to ask about. Nothing is kept unless it was switched on, nor while there is no engine to keep it.
namespace Journal {

enum class Topic { analytics, sounds, urls, ads, errors, log };

/// For the whole process, so that a tool can switch it on before the engine that it watches is made.
void set_enabled(bool enabled);
void record(Topic topic, std::string_view entry);
/// The entries since the last call.
std::vector<std::string> take(Topic topic);

/// What was recorded. One for each engine.
using Entries = std::map<Topic, std::vector<std::string>>;

}  // namespace Journal
