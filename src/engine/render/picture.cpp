#include "engine/render/picture.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/storage/data_node.h"
#include "engine/storage/files.h"

Silhouette::Silhouette(const Bitmap& bitmap) {
    constexpr int column_width = 8;
    const float row_height = 1 / static_cast<float>(bitmap.height);
    const int count = (bitmap.width + column_width - 1) / column_width;
    columns_.assign(count, {.bottom = 1, .top = 0, .solid = 1});
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* alphas = &bitmap.pixels[std::size_t{4} * row * bitmap.width + 3];
        // A row's leeway on each side is for filtering.
        const float above = 1 - static_cast<float>(row - 1) * row_height, below = above - 3 * row_height;
        for (int i = 0; i < count; ++i) {
            std::uint8_t any = 0, all = 255;
            for (int x = i * bitmap.width / count; x < (i + 1) * bitmap.width / count; ++x) {
                any |= alphas[std::size_t{4} * x];
                all &= alphas[std::size_t{4} * x];
            }
            columns_[i] = columns_[i].joined(
                {any ? clamp01(below) : 1, any ? clamp01(above) : 0, all == 255 ? 1 : clamp01(below)});
        }
    }
    // With a leeway for filtering, and for the other scales, whose edges fall a pixel or two elsewhere.
    constexpr int leeway = 3;
    const auto middle = [](int side) { return std::pair(side / 3 - leeway, side - side / 3 + leeway); };
    const auto [left, right] = middle(bitmap.width);
    const auto [top, bottom] = middle(bitmap.height);
    is_solid_in_middle_ = left >= 0 && top >= 0 && right <= bitmap.width && bottom <= bitmap.height;
    for (int row = top; row < bottom && is_solid_in_middle_; ++row) {
        for (int x = left; x < right; ++x) {
            if (bitmap.pixels[(std::size_t{4} * row * bitmap.width) + (std::size_t{4} * x) + 3] != 255) {
                is_solid_in_middle_ = false;
                break;
            }
        }
    }
}

Silhouette::Column Silhouette::between(float left, float right) const {
    constexpr float leeway = 0.002f;
    const auto index = [&](float x) {
        return std::min(static_cast<std::size_t>(clamp01(x) * static_cast<float>(columns_.size())),
                        columns_.size() - 1);
    };
    Column all = columns_[index(left - leeway)];
    for (std::size_t i = index(left), last = index(right + leeway); i <= last; ++i)
        all = all.joined(columns_[i]);
    return all;
}

std::string Picture::file(float scale) const {
    return Files::asset_path(fmt::format("art/{}@{}.png", name, round_to_int(100 * scale)));
}

Picture::Header Picture::read_header(float scale) const {
    constexpr std::size_t width_at = 16, height_at = 20, colour_type_at = 25;
    constexpr char colour_without_alpha = 2;
    std::array<char, 26> bytes{};
    std::ifstream(file(scale), std::ios::binary).read(bytes.data(), bytes.size());
    // The upper two bytes of a side are 0 for any picture that fits a texture.
    const auto side = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]);
    };
    if (std::string_view(&bytes[1], 3) != "PNG" || side(width_at) == 0 || side(height_at) == 0) {
        throw DataError(file(scale) + ": is missing or is not a PNG file");
    }
    return {side(width_at), side(height_at), bytes[colour_type_at] == colour_without_alpha};
}

Bitmap Picture::read(float scale) const {
    try {
        return Bitmap::decode_png(Files::read(file(scale)));
    } catch (const std::runtime_error& error) {
        throw DataError(fmt::format("{}: {}", file(scale), error.what()));
    }
}
