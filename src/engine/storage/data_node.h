#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

/// Data that is missing or malformed. The message names the file and the field and never quotes a value.
/// Unless the reader catches it, it ends the game with that message.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a JSON document. Reading it as something that it is not throws a `DataError`.
class DataNode {
public:
    /// A file under assets/.
    static DataNode load_asset(std::string_view name);
    static DataNode load_file(const std::string& path);
    /// `origin` stands for the file's name in errors. Refuses nesting deeper than 32.
    static DataNode parse(std::string_view text, std::string origin);

    /// False for a field that is absent or null.
    explicit operator bool() const;
    /// The fields of an absent node are absent too.
    DataNode operator[](std::string_view field) const;
    /// The entries of a list.
    std::vector<DataNode> items() const;
    /// The names of a record's fields, sorted.
    std::vector<std::string> fields() const;

    bool boolean() const;
    int integer() const;
    int integer(int min, int max) const;
    float number() const;
    float number(float min, float max) const;
    std::string text() const;
    Vec2 vec2() const;    ///< [x, y]
    Color color() const;  ///< "#RRGGBB" or "#RRGGBBAA"

    // For optional fields: the fallback when absent, and still an error when of the wrong type.
    bool boolean_or(bool fallback) const { return *this ? boolean() : fallback; }
    int integer_or(int fallback) const { return *this ? integer() : fallback; }
    float number_or(float fallback) const { return *this ? number() : fallback; }
    std::string text_or(std::string_view fallback) const { return *this ? text() : std::string(fallback); }
    std::vector<DataNode> items_or_none() const { return *this ? items() : std::vector<DataNode>{}; }

    /// Throws "FILE: FIELD: problem".
    [[noreturn]] void fail(std::string_view problem) const;

    /// This document with the fields of `overrides` laid over it. Each must keep its type.
    DataNode merged_with(const DataNode& overrides) const;
    /// As compact JSON, with the value of every field of these names, at any depth, replaced by "***".
    std::string dump(const std::vector<std::string>& masked_fields = {}) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const void* value, std::string path);

    std::shared_ptr<const Document> document_;
    const void* value_;  ///< The JSON library's node, kept out of this header. Null when absent.
    std::string path_;
};
