/*
 * Cuts away the parts of quads that opaque rectangles drawn later would cover. The rectangles are
 * gathered first, in pixels with y running down, each tied to the index of the first quad above
 * it. One pass then takes each quad through the rectangles above it, splitting what is left into
 * up to four pieces at a time, and rewrites vertices and tags together. That pass uses the
 * rectangles up, so they are gathered anew for the next.
 */
#include "engine/render/quad_hider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

namespace {

/// A hider or a quad smaller than this, in screens, would save less than its cutting costs.
constexpr float least_worth_cutting = 0.03f;

Bounds bounds_of(const Quad& quad) {
    Bounds box{quad[0].position, quad[0].position};
    for (const RenderThread::Vertex& corner : quad) box = box.joined({corner.position, corner.position});
    return box;
}

float area_of(const Bounds& box) { return (box.max.x - box.min.x) * (box.max.y - box.min.y); }

}  // namespace

void QuadHider::hide_below(const Transform& to_screen, const Bounds& area, std::size_t first_above) {
    // A turned or sheared area would not stay an upright rectangle. Even a quarter turn is passed
    // over.
    if (to_screen.x_axis.y != 0 || to_screen.y_axis.x != 0) return;
    const float screen_height = Screen::size().y;
    const auto flipped = [&](Vec2 point) { return Vec2{point.x, screen_height - point.y}; };
    const Vec2 one = flipped(to_screen(area.min)), other = flipped(to_screen(area.max));
    // Flipping swaps low and high: on a screen 1080 high, y from 100 to 400 becomes 980 to 680, so
    // the ends are sorted again.
    const Bounds hides{{std::min(one.x, other.x), std::min(one.y, other.y)},
                       {std::max(one.x, other.x), std::max(one.y, other.y)}};
    const Vec2 screen = Screen::size();
    if (area_of(hides) < least_worth_cutting * screen.x * screen.y) return;
    hiders_.push_back({first_above, hides});
}

void QuadHider::leave_out_hidden(std::vector<RenderThread::Vertex>& vertices, std::vector<int>& tags) {
    const Vec2 screen = Screen::size();
    const float least_area = least_worth_cutting * screen.x * screen.y;
    kept_vertices_.clear();
    kept_tags_.clear();
    std::array<Quad, 4> pieces;
    // Moves forward along with the quads, which needs the hiders in rising order of `first_above`,
    // as `hide_below` appends them. A hider with `first_above` 5 acts on quads 0 to 4.
    std::size_t first_hider = 0;
    for (std::size_t quad = 0; quad < tags.size(); ++quad) {
        while (first_hider < hiders_.size() && hiders_[first_hider].first_above <= quad) ++first_hider;
        Quad whole;
        std::copy_n(&vertices[4 * quad], 4, whole.begin());
        // Judged once on the whole quad, so pieces of a large one go on being cut however small
        // they get. A small quad is dropped when a single hider contains it, and otherwise stays
        // whole.
        const bool is_large = area_of(bounds_of(whole)) >= least_area;
        // The quad as the hiders above it have cut it so far.
        parts_.assign(1, whole);
        for (std::size_t hider = first_hider; hider < hiders_.size() && !parts_.empty(); ++hider) {
            const Bounds& hides = hiders_[hider].hides;
            cut_.clear();
            for (const Quad& part : parts_) {
                if (is_large) {
                    const int count = cut_out(part, hides, pieces);
                    // Entries past `count` are left from earlier cuts.
                    cut_.insert(cut_.end(), pieces.begin(), pieces.begin() + count);
                } else if (!hides.contains(bounds_of(part))) {
                    cut_.push_back(part);
                }
            }
            std::swap(parts_, cut_);
        }
        for (const Quad& part : parts_) {
            kept_vertices_.insert(kept_vertices_.end(), part.begin(), part.end());
            kept_tags_.push_back(tags[quad]);
        }
    }
    std::swap(vertices, kept_vertices_);
    std::swap(tags, kept_tags_);
    // Their indices count quads as they were before the cutting, and mean nothing in the new list.
    hiders_.clear();
}

int cut_out(const Quad& quad, const Bounds& hole, std::array<Quad, 4>& pieces) {
    const Bounds box = bounds_of(quad);
    const auto keep_whole = [&] {
        pieces[0] = quad;
        return 1;
    };
    if (hole.contains(box)) return 0;
    // Strict comparisons, so a hole that merely shares an edge with the quad leaves it whole.
    if (!(box.min.x < hole.max.x && hole.min.x < box.max.x && box.min.y < hole.max.y &&
          hole.min.y < box.max.y))
        return keep_whole();
    // The corners of an upright rectangle, by where they stand.
    const auto corner_at = [&](float x, float y) -> const RenderThread::Vertex* {
        const auto found = std::ranges::find_if(quad, [&](const RenderThread::Vertex& corner) {
            return corner.position == Vec2{x, y};
        });
        return found == quad.end() ? nullptr : &*found;
    };
    const RenderThread::Vertex *low = corner_at(box.min.x, box.min.y),
                               *across = corner_at(box.max.x, box.min.y),
                               *up = corner_at(box.min.x, box.max.y), *far = corner_at(box.max.x, box.max.y);
    // A turned quad lacks a corner at some corner of its box. A flat one would divide by zero
    // below.
    if (!low || !across || !up || !far || box.min.x == box.max.x || box.min.y == box.max.y)
        return keep_whole();

    // Evenly: the far corner is where the other three say it is.
    const auto channels = [](const RenderThread::Vertex& corner) {
        const auto channel = [](std::uint8_t value) { return static_cast<float>(value); };
        return std::array<float, 6>{corner.uv.x,       corner.uv.y,       channel(corner.r),
                                    channel(corner.g), channel(corner.b), channel(corner.a)};
    };
    const auto at_low = channels(*low), at_across = channels(*across), at_up = channels(*up),
               at_far = channels(*far);
    for (std::size_t i = 0; i < at_low.size(); ++i) {
        // With alpha 255 at low and across and 0 at up, far must be 0. Then both triangles of the
        // quad lie on one slope, and pieces shade alike wherever their diagonals fall. Colours are
        // whole numbers, so a tolerance of 0.5 lets no difference through.
        const float expected = at_across[i] + at_up[i] - at_low[i];
        if (std::abs(at_far[i] - expected) > (i < 2 ? 1e-5f : 0.5f)) return keep_whole();
    }
    const auto corner = [&](float x, float y) {
        const float along = (x - box.min.x) / (box.max.x - box.min.x),
                    down = (y - box.min.y) / (box.max.y - box.min.y);
        const auto value = [&](std::size_t i) {
            return at_low[i] + along * (at_across[i] - at_low[i]) + down * (at_up[i] - at_low[i]);
        };
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint8_t>(std::clamp(std::lround(value(i)), 0L, 255L));
        };
        return RenderThread::Vertex{{x, y}, byte(2), byte(3), byte(4), byte(5), {value(0), value(1)}};
    };
    int count = 0;
    const auto piece = [&](float left, float top, float right, float bottom) {
        // Strips without width or height are dropped, where the hole reaches or passes the quad's
        // edge.
        if (left < right && top < bottom)
            pieces[count++] = {corner(left, top), corner(right, top), corner(right, bottom),
                               corner(left, bottom)};
    };
    // For a box from (0, 0) to (100, 100) and a hole from (20, 30) to (150, 60), these are 30 and
    // 60. The strips are y 0 to 30 and 60 to 100 at full width, then x 0 to 20 between them; the
    // right one would start at 150 and is dropped. No two overlap, so a blended quad is not drawn
    // twice anywhere.
    const float top = std::max(box.min.y, hole.min.y), bottom = std::min(box.max.y, hole.max.y);
    piece(box.min.x, box.min.y, box.max.x, top);
    piece(box.min.x, bottom, box.max.x, box.max.y);
    piece(box.min.x, top, std::min(box.max.x, hole.min.x), bottom);
    piece(std::max(box.min.x, hole.max.x), top, box.max.x, bottom);
    return count;
}
