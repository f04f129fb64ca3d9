#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

// The values of a ghost file. Numbers take four bytes, lowest first. A text follows its length, which is
// written seven bits a byte, lowest first, with the top bit set on every byte but the last.

class ByteWriter {
public:
    explicit ByteWriter(Bytes& destination) : bytes_(destination) {}

    void write_int(int value);
    void write_float(float value);
    void write_text(std::string_view text);

private:
    Bytes& bytes_;
};

/// Throws std::runtime_error instead of reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    int read_int();
    float read_float();
    std::string read_text();

    /// Throws unless that many bytes are left.
    void expect(std::size_t count) const;
    std::span<const std::uint8_t> rest() const { return rest_; }

private:
    std::span<const std::uint8_t> take(std::size_t count);

    std::span<const std::uint8_t> rest_;
};
