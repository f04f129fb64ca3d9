#include "engine/platform/journal.h"

#include <map>
#include <utility>

namespace Journal {
namespace {

bool is_enabled = false;
std::map<Topic, std::vector<std::string>> entries;

}  // namespace

void set_enabled(bool enabled) {
    is_enabled = enabled;
    entries.clear();
}

void record(Topic topic, std::string_view entry) {
    if (is_enabled) entries[topic].emplace_back(entry);
}

std::vector<std::string> take(Topic topic) { return std::exchange(entries[topic], {}); }

}  // namespace Journal
