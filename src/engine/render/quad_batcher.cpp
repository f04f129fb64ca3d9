#include "engine/render/quad_batcher.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/render/quad_hider.h"
#include "engine/render/screen.h"

namespace {

std::uint8_t to_byte(float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255.99f); }

}  // namespace

void QuadBatcher::add(const Region& region, const std::array<Painter::Corner, 4>& corners) {
    const float screen_height = Screen::size().y;
    bool blends = !region.is_opaque;
    Bounds covers{corners[0].position, corners[0].position};
    for (const Painter::Corner& corner : corners) {
        const Color color = corner.color;
        const Vec2 uv = region.top_left + region.size * Vec2{clamp01(corner.uv.x), 1 - clamp01(corner.uv.y)};
        vertices_.push_back({{corner.position.x, screen_height - corner.position.y},
                             to_byte(color.r),
                             to_byte(color.g),
                             to_byte(color.b),
                             to_byte(color.a),
                             uv});
        blends |= color.a < 1;
        covers = covers.joined({corner.position, corner.position});
    }
    quad_batches_.push_back(batch_for(region.texture, blends, covers));
}

int QuadBatcher::batch_for(TextureId texture, bool blends, const Bounds& covers) {
    // Looking further back finds little more in a frame of ours, and costs a test per batch per quad.
    constexpr int look_back = 16;
    const int last = static_cast<int>(batches_.size()) - 1;
    for (int index = last; index >= std::max(0, last - look_back); --index) {
        Batch& batch = batches_[index];
        if (batch.texture == texture && batch.blends == blends) {
            batch.covers = batch.covers.joined(covers);
            ++batch.quads;
            return index;
        }
        if (batch.covers.overlaps(covers)) break;
    }
    batches_.push_back({texture, blends, covers, 0, 1});
    return last + 1;
}

void QuadBatcher::leave_out_hidden(QuadHider& hider) {
    if (!hider.hides_anything()) return;
    hider.leave_out_hidden(vertices_, quad_batches_);
    for (Batch& batch : batches_) batch.quads = 0;
    for (const int batch : quad_batches_) ++batches_[static_cast<std::size_t>(batch)].quads;
}

void QuadBatcher::submit(RenderThread& renderer) {
    // Each batch's quads side by side, in the order they were drawn.
    int first_quad = 0;
    for (Batch& batch : batches_) {
        batch.first_quad = first_quad;
        first_quad += std::exchange(batch.quads, 0);
    }
    in_batches_.resize(vertices_.size());
    for (std::size_t quad = 0; quad < quad_batches_.size(); ++quad) {
        Batch& batch = batches_[static_cast<std::size_t>(quad_batches_[quad])];
        std::copy_n(&vertices_[4 * quad], 4,
                    &in_batches_[std::size_t{4} * (batch.first_quad + batch.quads++)]);
    }
    for (const Batch& batch : batches_) {
        renderer.draw_quads(
            batch.texture, batch.blends,
            std::span(in_batches_).subspan(std::size_t{4} * batch.first_quad, std::size_t{4} * batch.quads));
    }
    quad_batches_.clear();
    vertices_.clear();
    batches_.clear();
}
