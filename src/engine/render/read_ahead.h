#pragma once

#include <chrono>
#include <map>

#include "engine/render/picture_scales.h"

/// Reads pictures on the engine's workers before they are first drawn, so that the frame that first draws one
/// need not wait. Once read, each is made into a texture in one of the next frames, a few at a time, since
/// making a large one takes the renderer milliseconds. It is kept until the textures are forgotten.
class ReadAhead {
public:
    explicit ReadAhead(PictureScales& scales) : scales_(scales) {}

    /// Starts reading the picture of `key`, unless it is being read or has a texture that suits `scale`.
    void warm(PictureScales::Key key, float scale);
    /// What was read ahead of `key`, which is no longer kept here; null when nothing was.
    PictureScales::Reading take(PictureScales::Key key);
    /// Gives textures to pictures whose reading has ended, as many as the renderer can make in a frame
    /// without it showing.
    void load_read();
    /// Whether all that is being read was read within `bound`. For tests, which would otherwise have to
    /// guess how long the reading takes.
    bool wait_until_read(std::chrono::milliseconds bound) const;
    void clear() { reading_.clear(); }

private:
    PictureScales& scales_;
    std::map<PictureScales::Key, PictureScales::Reading> reading_;
};
