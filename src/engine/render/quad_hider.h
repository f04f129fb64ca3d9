#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/render_thread.h"

/// Four corners, in order round the edge.
using Quad = std::array<RenderThread::Vertex, 4>;

/// Leaves out of a frame what opaque panels hide. A software renderer pays for every pixel of every layer,
/// and most for a sampled picture, so the large quads drawn before a panel are cut around it.
class QuadHider {
public:
    /// Says that the quads from `first_above` on cover `area`, as `to_screen` places it, with opaque colour,
    /// so that none before need be drawn there. Only a large upright rectangle is worth the cutting.
    void hide_below(const Transform& to_screen, const Bounds& area, std::size_t first_above);
    bool hides_anything() const { return !hiders_.empty(); }
    /// Cuts the quads, four vertices each in the renderer's pixels, that what was said to cover lies over,
    /// and leaves out those that it hides entirely. `tags` holds a number for each quad, which goes with each
    /// of its pieces. Then forgets what covers.
    void leave_out_hidden(std::vector<RenderThread::Vertex>& vertices, std::vector<int>& tags);

private:
    /// A rectangle that hides the quads before `first_above`, in the renderer's pixels.
    struct Hider {
        std::size_t first_above = 0;
        Bounds hides;
    };

    std::vector<Hider> hiders_;
    /// What `leave_out_hidden` works in, kept from frame to frame.
    std::vector<RenderThread::Vertex> kept_vertices_;
    std::vector<int> kept_tags_;
    std::vector<Quad> parts_, cut_;
};

/// The parts of a quad, its corners in order round the edge, that lie outside `hole`, with their texture
/// places and colours as the quad had them there. Gives none for a quad that lies inside, and the quad itself
/// when it misses the hole or is not an upright rectangle whose shading runs evenly. Returns how many.
int cut_out(const Quad& quad, const Bounds& hole, std::array<Quad, 4>& pieces);
