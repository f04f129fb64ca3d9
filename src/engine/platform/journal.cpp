#include "engine/platform/journal.h"

#include <utility>

#include "engine/engine_state.h"

namespace Journal {
namespace {

/// Set by a tool, never by the game.
bool is_enabled = false;

}  // namespace

void set_enabled(bool enabled) {
    is_enabled = enabled;
    if (EngineState* engine = current_engine_state()) engine->journal.clear();
}

void record(Topic topic, std::string_view entry) {
    // The log speaks before the engine is made and after it has gone.
    EngineState* engine = current_engine_state();
    if (is_enabled && engine) engine->journal[topic].emplace_back(entry);
}

std::vector<std::string> take(Topic topic) { return std::exchange(engine_state().journal[topic], {}); }

}  // namespace Journal
