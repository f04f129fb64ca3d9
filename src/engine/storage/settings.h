#pragma once

#include <optional>

#include "engine/storage/data_node.h"

/// What a deployment sets, by component and field name: assets/settings.json, with the file named by
/// `--settings` merged over it.
namespace Settings {

/// `Settings::of("AdManager")["serverURL"].text()`
DataNode of(std::string_view component);

/// An empty path means no overrides. Throws a `DataError`.
void load(const std::string& overrides_path);

/// The settings once loaded. One for each engine.
struct State {
    std::optional<DataNode> merged;
};

}  // namespace Settings
