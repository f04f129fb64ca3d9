/*
 * Looks pictures up by name and hands out sprites that point into one cache. The first successful
 * lookup reads the header for the size; later ones return the same entry, so sprites of one name
 * compare equal.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>

#include "engine/render/picture.h"
#include "engine/storage/data_node.h"
#include "engine/storage/files.h"

Sprite Sprite::find(std::string_view name) {
    // Sprites keep pointers to these entries: a map's nodes stay put as it grows, and nothing is
    // erased.
    static std::map<std::string, Picture, std::less<>> pictures;
    if (const auto known = pictures.find(name); known != pictures.end()) return Sprite(&known->second);
    Picture picture{std::string(name)};
    // A miss is not remembered, so the next call looks for the file again.
    if (!Files::exists(picture.file(1))) return {};
    const Picture::Header header = picture.read_header(1);
    picture.size = {static_cast<float>(header.width), static_cast<float>(header.height)};
    return Sprite(&(pictures[std::string(name)] = picture));
}

Sprite Sprite::load(std::string_view name) {
    const Sprite sprite = find(name);
    if (sprite) return sprite;
    throw DataError(fmt::format("{}: is missing; it is built from assets/art/{}.svg",
                                Picture{std::string(name)}.file(1), name));
}

const std::string& Sprite::name() const {
    static const std::string none;
    return picture_ ? picture_->name : none;
}

Vec2 Sprite::size() const { return picture_ ? picture_->size : Vec2{}; }

const Silhouette& Sprite::silhouette() const { return picture_->silhouette; }
