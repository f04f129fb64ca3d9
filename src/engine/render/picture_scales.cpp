#include "engine/render/picture_scales.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture_store.h"

PictureScales::Key PictureScales::key_for(Sprite sprite, float scale) {
    // A slight enlargement does not show, and neither does shrinking to a half.
    constexpr float max_enlargement = 1.15f;
    const auto& scales = Picture::scales;
    std::size_t level = 0;
    while (level + 1 < scales.size() && scales[level] * max_enlargement < scale) ++level;
    return {sprite.picture_, level};
}

const Region* PictureScales::made_for(Key key, float scale) const {
    const auto found = pictures_.find(key.picture);
    if (found == pictures_.end()) return nullptr;
    const auto& made = found->second;
    const std::size_t level = key.level;
    if (made[level].texture) return &made[level];
    // The next scale up does as well, and better than a texture more.
    const auto& scales = Picture::scales;
    if (level + 1 < scales.size() && made[level + 1].texture && scales[level + 1] <= 2 * scale) {
        return &made[level + 1];
    }
    return nullptr;
}

Region PictureScales::load(Key key, Reading read_ahead) {
    Picture* picture = key.picture;
    const std::size_t level = key.level;
    auto& loaded = pictures_[picture];
    // Only one scale at a time may write the silhouette, since they are read side by side.
    const bool is_first = std::ranges::none_of(loaded, &Region::texture);
    const Picture::Header header = picture->read_header(Picture::scales[level]);
    return loaded[level] = store_.reserve(
               TextureStore::Use::picture, header,
               [picture, level, read_ahead = std::move(read_ahead), traces = is_first && !header.is_opaque] {
                   Bitmap bitmap = read_ahead ? read_ahead->get() : picture->read(Picture::scales[level]);
                   if (traces) picture->silhouette = Silhouette(bitmap);
                   return bitmap;
               });
}
