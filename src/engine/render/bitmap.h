#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// An image in memory: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    // Each of these throws std::runtime_error when it cannot be done.
    static Bitmap decode_png(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> encode_png() const;
    /// A copy of the block whose lower left corner is (x, y), counted from the lower left.
    Bitmap block(int x, int y, int block_width, int block_height) const;
};
