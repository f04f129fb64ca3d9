/*
 * Keeps one merged settings tree in the engine's state, where each `load` replaces the whole of
 * it.
 */
#include "engine/storage/settings.h"

#include "engine/engine_state.h"

namespace {
std::optional<DataNode>& settings() { return engine_state().settings.merged; }
}  // namespace

void Settings::load(const std::string& overrides_path) {
    const DataNode shipped = DataNode::load_asset("settings.json");
    settings() = overrides_path.empty() ? shipped : shipped.merged_with(DataNode::load_file(overrides_path));
}

DataNode Settings::of(std::string_view component) {
    // Without an earlier `load`, the first lookup reads the shipped file alone.
    if (!settings()) load("");
    return (*settings())[component];
}
