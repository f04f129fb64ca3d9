#include "engine/render/rehearsal.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/platform/workers.h"
#include "engine/render/read_ahead.h"
#include "engine/render/texture_store.h"

Region Rehearsal::region(Sprite sprite, float scale) {
    if (!sprite) return {};
    const PictureScales::Key key = PictureScales::key_for(sprite, scale);
    if (!scales_.made_for(key, scale)) asked_.try_emplace(key, scale);
    return {};
}

const Painter::Glyph& Rehearsal::glyph(char32_t /*character*/, int /*pixels*/, float /*stroke*/) {
    static const Glyph unseen;
    return unseen;
}

void Rehearsal::quad(const Region& /*region*/, const std::array<Corner, 4>& /*corners*/) {}

void Rehearsal::hide_below(const Transform& /*to_screen*/, const Bounds& /*area*/) {}

void Rehearsal::read_ahead_largest() {
    struct Asked {
        int pixels;
        PictureScales::Key key;
        float scale;
    };
    std::vector<Asked> asked;
    asked.reserve(asked_.size());
    for (const auto& [key, scale] : asked_) {
        const Picture::Header header = key.picture->read_header(Picture::scales[key.level]);
        asked.push_back({header.width * header.height, key, scale});
    }
    // The largest take longest to read. The small ones are read side by side in the frame, as ever.
    std::ranges::sort(asked, std::greater(), &Asked::pixels);
    // As many as the workers hold of pictures at a time. Each is read as four bytes a pixel.
    int pixels_left = static_cast<int>(workers().most_bytes_held() / 4);
    for (const Asked& picture : asked) {
        if (picture.pixels > pixels_left) continue;
        pixels_left -= picture.pixels;
        read_ahead_.warm(picture.key, picture.scale);
    }
}
