#pragma once

#include <map>

#include "engine/render/painter.h"
#include "engine/render/picture_scales.h"

class ReadAhead;

/// Drawing that draws nothing, and notes which pictures it asks for that have no texture yet, so that the
/// largest can be read ahead. For a scene just built, whose first frame is drawn after its first update.
class Rehearsal final : public Painter {
public:
    Rehearsal(const PictureScales& scales, ReadAhead& read_ahead)
        : scales_(scales), read_ahead_(read_ahead) {}

    Region region(Sprite sprite, float scale) override;
    const Glyph& glyph(char32_t character, int pixels, float stroke) override;
    void quad(const Region& region, const std::array<Corner, 4>& corners) override;
    void hide_below(const Transform& to_screen, const Bounds& area) override;

    /// Reads ahead the largest of the pictures asked for, as many as `TextureStore::fill` would read at once.
    void read_ahead_largest();

private:
    const PictureScales& scales_;
    ReadAhead& read_ahead_;
    /// By picture and scale, with the scale that it was first asked at.
    std::map<PictureScales::Key, float> asked_;
};
