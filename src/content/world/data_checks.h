#pragma once

#include <initializer_list>

#include "engine/render/sprite.h"
#include "engine/storage/data_node.h"

// Readers shared by the files of maps, tracks and vehicles. Each throws a `DataError` for the node it is
// given.

struct Range {
    float first = 0, last = 0;
};

/// Refuses any other field: a misspelt optional one would be ignored without a word.
void allow_fields(const DataNode& record, std::initializer_list<std::string_view> names);

std::vector<DataNode> read_list(const DataNode& list, std::size_t at_least);
std::string read_name(const DataNode& name);
/// An optional number.
float read_number(const DataNode& number, float fallback, float min, float max);
/// Two numbers, each within the limits.
Range read_range(const DataNode& pair, float min, float max);

/// The picture of that name in a folder of assets/art. `wanted_by` takes the blame when there is none.
Sprite require_picture(const DataNode& wanted_by, const std::string& folder, const std::string& name);
inline Sprite read_picture(const DataNode& name, const std::string& folder) {
    return require_picture(name, folder, name.text());
}
