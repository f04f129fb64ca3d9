#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/platform/workers.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

class TextureStore;

/// Chooses which of a picture's rendered scales suits its size on screen, and keeps the textures made of
/// them until they are forgotten.
class PictureScales {
public:
    /// A picture at `Picture::scales[level]`.
    struct Key {
        Picture* picture = nullptr;
        std::size_t level = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// Pixels being read on the engine's workers.
    using Reading = std::shared_ptr<Workers::Job<Bitmap>>;

    explicit PictureScales(TextureStore& store) : store_(store) {}

    /// The rendered scale that suits `scale` screen pixels for each of the picture's own. Not for an empty
    /// sprite.
    static Key key_for(Sprite sprite, float scale);

    /// A texture already made that suits `scale`: the one of `key`, or of the next scale up.
    const Region* made_for(Key key, float scale) const;
    /// Reserves the texture of `key`, with its pixels from `read_ahead` if that is given.
    Region load(Key key, Reading read_ahead);
    void forget() { pictures_.clear(); }

private:
    TextureStore& store_;
    std::unordered_map<const Picture*, std::array<Region, Picture::scales.size()>> pictures_;
};
