#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

#include "engine/render/picture.h"
#include "engine/storage/data_node.h"
#include "engine/storage/files.h"

namespace {

/// From the file's header, without decoding it.
Vec2 png_size(const std::string& path) {
    constexpr std::size_t width_at = 16, height_at = 20;
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(&header[1], 3) != "PNG") {
        throw DataError(path + ": is not a PNG file");
    }
    const auto number = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
        return static_cast<float>(value);
    };
    return {number(width_at), number(height_at)};
}

}  // namespace

std::string Picture::file(float scale) const {
    return Files::asset_path(fmt::format("art/{}@{}x.png", name, scale));
}

Bitmap Picture::read(float scale) const {
    try {
        return Bitmap::decode_png(Files::read(file(scale)));
    } catch (const std::runtime_error& error) {
        throw DataError(fmt::format("{}: {}", file(scale), error.what()));
    }
}

Sprite Sprite::find(std::string_view name) {
    static std::map<std::string, Picture, std::less<>> pictures;
    if (const auto known = pictures.find(name); known != pictures.end()) return Sprite(&known->second);
    Picture picture{std::string(name), {}};
    if (!Files::exists(picture.file(1))) return {};
    picture.size = png_size(picture.file(1));
    return Sprite(&(pictures[std::string(name)] = picture));
}

Sprite Sprite::load(std::string_view name) {
    const Sprite sprite = find(name);
    if (!sprite)
        throw DataError(fmt::format("{}: is missing; it is built from assets/art/{}.svg",
                                    Picture{std::string(name), {}}.file(1), name));
    return sprite;
}

const std::string& Sprite::name() const {
    static const std::string none;
    return picture_ ? picture_->name : none;
}

Vec2 Sprite::size() const { return picture_ ? picture_->size : Vec2{}; }
