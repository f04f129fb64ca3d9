/*
 * Writes numbers and text to the end of a byte buffer and reads them back in the same order. The
 * reader keeps a view of the unread bytes, and take shortens it from the front after checking that
 * enough are left. The bytes are not copied, so they must outlive the reader.
 */
#include "core/ghost/little_endian.h"

#include <bit>
#include <stdexcept>

namespace {

constexpr std::uint8_t more_follows = 0x80;

}  // namespace

void ByteWriter::write_int(int value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::write_float(float value) { write_int(std::bit_cast<int>(value)); }

// A length of 300 is written as 0xAC, its low seven bits with the top bit set, and then 0x02.
void ByteWriter::write_text(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= more_follows; length >>= 7) {
        bytes_.push_back(static_cast<std::uint8_t>(length | more_follows));
    }
    bytes_.push_back(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// The bytes are promoted to int before the shift, so a set top bit in the last one makes the
// result negative.
int ByteReader::read_int() {
    const auto bytes = take(4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

float ByteReader::read_float() { return std::bit_cast<float>(read_int()); }

std::string ByteReader::read_text() {
    std::size_t length = 0;
    // Allows five groups, with shifts from 0 to 28. If the fifth still says that more follow, the
    // loop ends and the name is refused.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t group = take(1)[0];
        length |= static_cast<std::size_t>(group % more_follows) << shift;
        if (group < more_follows) {
            const auto text = take(length);
            return {text.begin(), text.end()};
        }
    }
    throw std::runtime_error("The ghost record has a malformed name");
}

void ByteReader::expect(std::size_t count) const {
    if (count > rest_.size()) throw std::runtime_error("The ghost record ends early");
}

std::span<const std::uint8_t> ByteReader::take(std::size_t count) {
    expect(count);
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}
