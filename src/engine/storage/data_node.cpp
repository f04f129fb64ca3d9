/*
 * Parses JSON into a shared document and hands out light nodes that pair a pointer into it with
 * the path that led there. Looking up a field does not fail when the field is absent; the typed
 * getters do, through `expect` and `fail`, which put origin and path into the message. Merging and
 * dumping work on copies, so a parsed document stays as it was read.
 */
#include "engine/storage/data_node.h"

#include <fmt/core.h>

#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/storage/files.h"

using Json = nlohmann::json;

// Nodes share ownership of this and point into `root`, so a node keeps its whole document alive,
// and `root` must not change once nodes are out.
struct DataNode::Document {  // NOLINT(bugprone-exception-escape): an empty JSON value cannot throw.
    Json root;
    std::string origin;
};

namespace {

/// The library could tell through a callback, but then a list of records takes it quadratic time.
bool is_nested_too_deeply(std::string_view text) {
    // `mask` and `merge` recurse once for each level, so this limit bounds their stack use too.
    constexpr int max_depth = 32;
    int depth = 0;
    bool is_quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= max_depth; ++i) {
        const char letter = text[i];
        // Skips the escaped character, so that the \" inside a string does not end it. Brackets
        // within strings do not count as nesting.
        if (letter == '\\') ++i;
        if (letter == '"') is_quoted = !is_quoted;
        if (is_quoted) continue;
        if (letter == '[' || letter == '{') ++depth;
        if (letter == ']' || letter == '}') --depth;
    }
    return depth > max_depth;
}

// Lets an absent node be read like a JSON null, without a null check in each getter.
const Json& json(const void* value) {
    static const Json absent;
    return value ? *static_cast<const Json*>(value) : absent;
}

// Returns the value it checked, so that a getter can go straight on to convert it. Null and absent
// both count as missing, whatever kind was wanted.
const Json& expect(const DataNode& node, const Json& value, bool matches, std::string_view kind) {
    if (!matches) node.fail(value.is_null() ? "is missing" : fmt::format("must be {}", kind));
    return value;
}

void mask(Json& value, const std::vector<std::string>& fields) {
    if (!value.is_structured()) return;
    for (const auto& entry : value.items()) {
        if (std::find(fields.begin(), fields.end(), entry.key()) != fields.end()) entry.value() = "***";
        mask(entry.value(), fields);
    }
}

// Walks `overrides` in step with `value`, so that an error names the field in the overriding file.
// Records merge field by field; anything else, lists included, is replaced whole.
void merge(Json& base, const Json& value, const DataNode& overrides) {
    // The library has separate types for signed, unsigned and floating numbers, so 2.5 may replace
    // 3.
    const bool same_type = base.type() == value.type() || (base.is_number() && value.is_number());
    if (!same_type) overrides.fail(fmt::format("must be of type {}", base.type_name()));
    if (!base.is_object()) {
        base = value;
        return;
    }
    for (const auto& entry : value.items()) {
        if (base.contains(entry.key())) {
            merge(base[entry.key()], entry.value(), overrides[entry.key()]);
        } else {
            Log::info("Ignoring the unknown setting \"{}\"", entry.key());
        }
    }
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document_(std::move(document)), value_(value), path_(std::move(path)) {}

DataNode DataNode::load_asset(std::string_view name) { return load_file(Files::asset_origin(name)); }

DataNode DataNode::load_file(const std::string& path) {
    Bytes bytes;
    try {
        bytes = Files::read(path);
    } catch (const std::runtime_error& error) {
        // Gives callers one type to catch, whether the file cannot be read or its contents are
        // wrong.
        throw DataError(error.what());
    }
    return parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, path);
}

DataNode DataNode::parse(std::string_view text, std::string origin) {
    if (is_nested_too_deeply(text)) throw DataError(origin + ": is nested too deeply");
    auto document = std::make_shared<Document>();
    // The library's own messages quote the text, which may hold secrets.
    try {
        document->root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte);
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        throw DataError(fmt::format("{}: is not valid JSON (line {})", origin, line));
    } catch (const Json::exception&) {
        throw DataError(origin + ": holds a number that is too large");
    }
    document->origin = std::move(origin);
    return {document, &document->root, ""};
}

DataNode::operator bool() const { return !json(value_).is_null(); }

// The path grows even where nothing is found: on an empty record, `node["a"]["b"].integer()`
// reports "a.b: is missing". A present value that is not a record fails here at once.
DataNode DataNode::operator[](std::string_view field) const {
    const Json& record = json(value_);
    if (*this) expect(*this, record, record.is_object(), "a record");
    const auto found = record.find(field);
    return {document_, found == record.end() ? nullptr : &*found,
            path_.empty() ? std::string(field) : fmt::format("{}.{}", path_, field)};
}

std::vector<DataNode> DataNode::items() const {
    std::vector<DataNode> nodes;
    for (const Json& item : expect(*this, json(value_), json(value_).is_array(), "a list")) {
        // The size before the push is the entry's index, so the first entry of "waves" becomes
        // "waves[0]".
        nodes.push_back({document_, &item, fmt::format("{}[{}]", path_, nodes.size())});
    }
    return nodes;
}

std::vector<std::string> DataNode::fields() const {
    std::vector<std::string> names;
    for (const auto& entry : expect(*this, json(value_), json(value_).is_object(), "a record").items()) {
        names.push_back(entry.key());
    }
    return names;
}

bool DataNode::boolean() const {
    return expect(*this, json(value_), json(value_).is_boolean(), "true or false").get<bool>();
}

int DataNode::integer() const { return integer(INT_MIN, INT_MAX); }

int DataNode::integer(int min, int max) const {
    // Reading a double lets 3.0 pass as 3, and the range is checked before the cast, so 1e10 is
    // refused and not overflowed.
    const auto value = expect(*this, json(value_), json(value_).is_number(), "a whole number").get<double>();
    if (value != std::floor(value)) fail("must be a whole number");
    if (value < min || value > max) fail(fmt::format("must be from {} to {}", min, max));
    return static_cast<int>(value);
}

float DataNode::number() const { return number(-FLT_MAX, FLT_MAX); }

float DataNode::number(float min, float max) const {
    const auto exact = expect(*this, json(value_), json(value_).is_number(), "a number").get<double>();
    // Narrowing a double beyond float's range is undefined, so 1e300 is clamped first. The limits
    // are then compared as floats, and a 0.1 in the file meets a limit of 0.1f exactly.
    const auto value = static_cast<float>(std::clamp<double>(exact, -FLT_MAX, FLT_MAX));
    if (value < min || value > max) fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

std::string DataNode::text() const {
    return expect(*this, json(value_), json(value_).is_string(), "a text").get<std::string>();
}

Vec2 DataNode::vec2() const {
    const std::vector<DataNode> pair = items();
    if (pair.size() != 2) fail("must be two numbers");
    return {pair[0].number(), pair[1].number()};
}

Color DataNode::color() const {
    const std::optional<Color> parsed = Color::parse(text());
    if (!parsed) fail("must be a colour such as \"#3d9be9\"");
    return *parsed;
}

void DataNode::fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", document_->origin, path_, path_.empty() ? "" : ": ", problem));
}

DataNode DataNode::merged_with(const DataNode& overrides) const {
    auto merged = std::make_shared<Document>();
    // Copies this node's part of the document only, and the result keeps `path_` so that later
    // errors still give the full path.
    merged->root = json(value_);
    merged->origin = fmt::format("{} over {}", overrides.document_->origin, document_->origin);
    merge(merged->root, json(overrides.value_), overrides);
    return {merged, &merged->root, path_};
}

std::string DataNode::dump(const std::vector<std::string>& masked_fields) const {
    Json copy = json(value_);
    mask(copy, masked_fields);
    return copy.dump();
}
