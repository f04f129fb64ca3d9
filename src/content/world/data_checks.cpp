/*
 * Reads single values out of data nodes and checks them on the way. A failure is raised on the
 * node that is at fault, such as the unknown field itself or the list that is too short, so that
 * the error leads to the right place in the data.
 */
#include "content/world/data_checks.h"

#include <fmt/core.h>

// Only refuses extra fields. A missing one shows up when its reader asks for it.
void allow_fields(const DataNode& record, std::initializer_list<std::string_view> names) {
    for (const std::string& field : record.fields()) {
        if (std::ranges::find(names, field) == names.end()) record[field].fail("is not a known field");
    }
}

std::vector<DataNode> read_list(const DataNode& list, std::size_t at_least) {
    std::vector<DataNode> items = list.items();
    if (items.size() < at_least) list.fail(fmt::format("needs {} or more entries", at_least));
    return items;
}

std::string read_name(const DataNode& name) {
    std::string text = name.text();
    if (text.empty()) name.fail("must not be empty");
    return text;
}

// The limits apply to a number that is present; `fallback` is returned as it is.
float read_number(const DataNode& number, float fallback, float min, float max) {
    return number ? number.number(min, max) : fallback;
}

Range read_range(const DataNode& pair, float min, float max) {
    const std::vector<DataNode> ends = pair.items();
    if (ends.size() != 2) pair.fail("must be two numbers");
    return {ends[0].number(min, max), ends[1].number(min, max)};
}

Sprite require_picture(const DataNode& wanted_by, const std::string& folder, const std::string& name) {
    const Sprite sprite = Sprite::find(folder + "/" + name);
    if (!sprite) wanted_by.fail(fmt::format("needs the picture art/{}/{}.svg", folder, name));
    return sprite;
}
