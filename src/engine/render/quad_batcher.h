#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/render_thread.h"

class QuadHider;

/// Collects a frame's quads and hands them to the renderer in as few calls as their textures allow.
///
/// A software renderer spends far longer on a change of texture than on a quad, so a quad joins an earlier
/// batch of its texture when nothing drawn since then overlaps it: the frame looks the same either way.
class QuadBatcher {
public:
    /// Corners in screen pixels from the lower left, in order round the edge.
    void add(const Region& region, const std::array<Painter::Corner, 4>& corners);
    std::size_t quad_count() const { return quad_batches_.size(); }
    /// Leaves out what `hider` was told is covered.
    void leave_out_hidden(QuadHider& hider);
    /// Hands the batches to the renderer, and begins anew.
    void submit(RenderThread& renderer);

private:
    using Vertex = RenderThread::Vertex;

    struct Batch {
        TextureId texture = 0;
        bool blends = true;
        Bounds covers;  ///< On the screen, around all its quads.
        int first_quad = 0, quads = 0;
    };

    int batch_for(TextureId texture, bool blends, const Bounds& covers);

    std::vector<Vertex> vertices_, in_batches_;
    /// The batch of each quad in `vertices_`.
    std::vector<int> quad_batches_;
    std::vector<Batch> batches_;
};
