/*
 * Converts between PNG bytes and RGBA pixels through libpng's simplified interface, and cuts
 * blocks out of an image. `PngImage` frees libpng's state on every way out, including when `check`
 * throws.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// libpng's description of an image, always as RGBA.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    // A copy would share libpng's internal state, and both destructors would free it.
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void check(int succeeded) const {
        // The exception copies the message, which lies inside this image and goes with it as the
        // stack unwinds.
        if (!succeeded) throw std::runtime_error(message);
    }
};

}  // namespace

Bitmap Bitmap::decode_png(std::span<const std::uint8_t> bytes) {
    constexpr png_uint_32 max_side = 16384;
    PngImage image;
    image.check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Reading the header gives the size before any pixels are allocated, so this bounds the
    // allocation at 4 * 16384 * 16384 bytes, or 1 GiB.
    if (image.width > max_side || image.height > max_side) throw std::runtime_error("the image is too large");
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.pixels.resize(std::size_t{4} * image.width * image.height);
    image.check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::encode_png() const {
    PngImage image;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound worked out from the size and format set above. Writing replaces `size` with
    // the length used, to which the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    image.check(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

Bitmap Bitmap::block(int x, int y, int block_width, int block_height) const {
    // Subtracting from the width, rather than adding to `x`, keeps huge arguments from
    // overflowing.
    if (x < 0 || y < 0 || block_width <= 0 || block_height <= 0 || block_width > width - x ||
        block_height > height - y) {
        throw std::runtime_error("the block is not inside the image");
    }
    Bitmap copy{block_width, block_height, {}};
    // Rows are stored from the top while `y` counts from the bottom: in an image 100 high, a block
    // 20 high at y = 10 takes rows 70 to 89.
    for (std::ptrdiff_t row = height - y - block_height; row < height - y; ++row) {
        const auto start = pixels.begin() + 4 * (row * width + x);
        copy.pixels.insert(copy.pixels.end(), start, start + std::ptrdiff_t{4} * block_width);
    }
    return copy;
}
