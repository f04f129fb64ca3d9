/*
 * Turns a line of points into ground: tiled fill below it, a crust along it, and a plain outline
 * where it is bare. Creation does the slow work once, deriving a coarse line with its skyline for
 * the fill, and a finer line with normals and distances for the crust. Drawing then only reads
 * these, cutting each segment in view into quads at the tile borders. The derived arrays run
 * parallel to their lines, so changing a line afterwards means laying both again.
 */
#include "engine/render/terrain_renderer.h"

#include <limits>

#include "engine/render/painter.h"

namespace {

/// World units by which the fill's line may stray: well within the crust.
constexpr float fill_error = 0.16f;

// Half of the darkening is reached 7 units below the skyline.
Color shade_at(float depth) {
    constexpr float darkest_at = 14;
    return blend(Color{}, Color{0.66f, 0.63f, 0.66f}, depth / darkest_at);
}

}  // namespace

void TerrainRenderer::on_create() {
    // The fill goes first, because laying the crust replaces `points` with its thinned line, and
    // the fill's error would then add to the crust's.
    lay_fill();
    lay_crust();
}

std::vector<Vec2> TerrainRenderer::simplified(float tolerance) const {
    // A bare stretch keeps its outline to within half a pixel, and no chord runs from one kind into the
    // other.
    if (points.empty()) return {};
    std::vector<Vec2> kept;
    for (std::size_t first = 0, last = 0; first + 1 < points.size(); first = last) {
        const bool is_bare = is_segment_bare(first);
        // Runs share their boundary point. With six points and only segments 2 and 3 bare, the
        // runs are points 0 to 2, 2 to 4 and 4 to 5.
        for (last = first + 1; last + 1 < points.size() && is_segment_bare(last) == is_bare;) ++last;
        const std::vector<Vec2> piece =
            simplified_line(std::span(points).subspan(first, last - first + 1),
                            {.tolerance = is_bare ? unseen_error : tolerance, .longest = longest_segment});
        // The last point is left out, since the next run begins with it; the very last is added
        // after the loop.
        kept.insert(kept.end(), piece.begin(), piece.end() - 1);
    }
    kept.push_back(points.back());
    return kept;
}

void TerrainRenderer::lay_fill() {
    fill_line_ = simplified(fill_error);
    for (Vec2& point : fill_line_) {
        const bool is_in_gorge = is_bare(point.x) && !skyline_.empty();
        // Lowered by its tolerance, so that the coarse line does not show above the crust where it
        // strays upwards. Points within a gorge have no crust to hide under and were kept
        // precisely, so they stay.
        if (!is_in_gorge) point.y -= fill_error;
        // A gorge carries on the skyline of its rim, so its floor is shaded by its depth below the
        // rim instead of starting bright again.
        skyline_.push_back(is_in_gorge ? skyline_.back() : point.y);
    }
    // Smoothed both ways, or every bump would cast a streak down the fill.
    const auto pull = [&](std::size_t i, std::size_t neighbour) {
        // The nearer the neighbour, the stronger its pull: 3 units apart, a point moves halfway to
        // it; 1.5 apart, it keeps only a quarter of its own height.
        const float share = std::abs(fill_line_[i].x - fill_line_[neighbour].x) / 6;
        skyline_[i] = blend(skyline_[neighbour], skyline_[i], share);
    };
    // Each pass works in place, so a height already pulled passes its influence on to the next
    // point. The second pass counts from the size down because the index is unsigned.
    for (std::size_t i = 1; i < skyline_.size(); ++i) pull(i, i - 1);
    for (std::size_t i = skyline_.size(); i > 1; --i) pull(i - 2, i - 1);
}

void TerrainRenderer::lay_crust() {
    points = simplified(unseen_error);
    joints_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A gorge's wall must not tilt the crust that ends at its rim.
        const std::size_t before = i > 0 && !is_segment_bare(i - 1) ? i - 1 : i;
        const std::size_t after = i + 1 < points.size() && !is_segment_bare(i) ? i + 1 : i;
        // Between two bare segments both indices are `i` and there is no direction, but no crust
        // is drawn from such a joint.
        const Vec2 along = (points[after] - points[before]).normalized();
        joints_[i].normal = {-along.y, along.x};
        // Measured along the slope rather than in x, so that steep ground does not stretch the
        // crust's picture: a step of 3 across and 4 up adds 5.
        if (i > 0) joints_[i].distance = joints_[i - 1].distance + (points[i] - points[i - 1]).length();
    }
}

bool TerrainRenderer::is_bare(float x) const {
    return std::ranges::any_of(bare_spans, [x](Span span) { return x > span.from_x && x < span.to_x; });
}

bool TerrainRenderer::is_segment_bare(std::size_t segment) const {
    // The middle decides for the whole segment, so one that merely touches a span's edge is not
    // counted as bare.
    return is_bare((points[segment].x + points[segment + 1].x) / 2);
}

float TerrainRenderer::lowest_between(float from_x, float to_x) const {
    const std::vector<Vec2>& line = fill_line_;
    // Beyond the line there is no fill, so no height is covered. The line must not be empty here.
    if (from_x < line.front().x || to_x > line.back().x) return -std::numeric_limits<float>::infinity();
    float lowest = std::min(height_at(line, from_x), height_at(line, to_x));
    // On straight segments the lowest height is at either end of the range or at a point between.
    // The check above ensures that the loop stops by the last point.
    for (std::size_t i = segment_at(line, from_x) + 1; line[i].x < to_x; ++i)
        lowest = std::min(lowest, line[i].y);
    return lowest;
}

void TerrainRenderer::draw(Painter& painter, const View& view) const {
    if (points.size() < 2) return;
    const auto for_each_in_view = [&](const std::vector<Vec2>& line, float margin, const auto& visit) {
        const std::size_t last = segment_at(line, view.bounds.max.x + margin);
        for (std::size_t i = segment_at(line, view.bounds.min.x - margin); i <= last; ++i) visit(i);
    };
    // The crust reaches off the line and its normals lean sideways, so segments just outside the
    // view can still show. Crust is drawn last, over the fill's edge and the ends of the outlines.
    const float overhang = crust.size().y / pixels_per_unit;
    for_each_in_view(fill_line_, 0, [&](std::size_t i) { draw_fill(painter, view, i); });
    for_each_in_view(points, overhang, [&](std::size_t i) {
        if (is_segment_bare(i)) draw_outline(painter, view, i);
    });
    for_each_in_view(points, overhang, [&](std::size_t i) {
        if (!is_segment_bare(i)) draw_crust(painter, view, i);
    });
}

void TerrainRenderer::draw_fill(Painter& painter, const View& view, std::size_t segment) const {
    // The scale is screen pixels for each pixel of the picture: a view at 100 to the unit asks for
    // twice the size when `pixels_per_unit` is 50.
    const Region region = painter.region(fill, view.pixels_per_unit / pixels_per_unit);
    const Vec2 tile = fill.size() / pixels_per_unit;
    const Vec2 a = fill_line_[segment], b = fill_line_[segment + 1];
    const auto share = [&](float x) { return (x - a.x) / (b.x - a.x); };

    for_each_tile(a.x, b.x, tile.x, [&](float left, float right, float tile_x) {
        const Vec2 top_left{left, blend(a.y, b.y, share(left))},
            top_right{right, blend(a.y, b.y, share(right))};
        const float top = std::min(std::max(top_left.y, top_right.y), view.bounds.max.y);
        if (top <= view.bounds.min.y) return;

        for_each_tile(view.bounds.min.y, top, tile.y, [&](float low, float high, float tile_y) {
            const auto corner = [&](float x, float y) {
                const float skyline = blend(skyline_[segment], skyline_[segment + 1], share(x));
                return Painter::Corner{view.to_screen({x, y}),
                                       {(x - tile_x) / tile.x, (y - tile_y) / tile.y},
                                       shade_at(skyline - y)};
            };
            const auto surface = [&](float x) { return std::clamp(blend(a.y, b.y, share(x)), low, high); };
            // The surface may enter and leave this row, and the outline bends where it does.
            const auto crossing = [&](float y) {
                // Finds where the surface reaches height `y`. A height it does not reach within
                // this column lands on the nearer end, and a level surface must not divide by
                // zero.
                const float rise = top_right.y - top_left.y;
                return rise == 0 ? left : std::lerp(left, right, clamp01((y - top_left.y) / rise));
            };
            const float at_low = crossing(low), at_high = crossing(high);
            // On a falling surface the high crossing comes first, hence the sorting. For a surface
            // rising from 1 to 5 over x 0 to 4, the row from 2 to 4 is cut at 1 and 3: empty, then
            // sloped, then full.
            const std::array<float, 4> cuts{left, std::min(at_low, at_high), std::max(at_low, at_high),
                                            right};
            for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
                const float from = cuts[i], to = cuts[i + 1];
                const float middle = surface((from + to) / 2);
                if (from >= to || middle == low) continue;
                // Where the row is full, rounding must not leave a crack under the next one.
                const auto upper = [&](float x) { return corner(x, middle == high ? high : surface(x)); };
                painter.quad(region, {corner(from, low), corner(to, low), upper(to), upper(from)});
            }
        });
    });
}

void TerrainRenderer::draw_crust(Painter& painter, const View& view, std::size_t segment) const {
    const Region region = painter.region(crust, view.pixels_per_unit / pixels_per_unit);
    const Vec2 tile = crust.size() / pixels_per_unit;
    // With a picture 80 pixels high, 50 pixels to the unit and the surface at row 30, the crust
    // reaches 0.6 above the line and 1 below.
    const float above = crust_surface / pixels_per_unit, below = tile.y - above;
    const CrustJoint &a = joints_[segment], &b = joints_[segment + 1];

    for_each_tile(a.distance, b.distance, tile.x, [&](float from, float to, float tile_start) {
        const auto corner = [&](float distance, float height) {
            // Position and normal are both blended between the joints, so neighbouring segments
            // meet at the same corners and no gap opens at a bend.
            const float share = (distance - a.distance) / (b.distance - a.distance);
            const Vec2 point = blend(points[segment], points[segment + 1], share) +
                               blend(a.normal, b.normal, share) * height;
            return Painter::Corner{
                view.to_screen(point), {(distance - tile_start) / tile.x, (height + below) / tile.y}, {}};
        };
        painter.quad(region,
                     {corner(from, -below), corner(to, -below), corner(to, above), corner(from, above)});
    });
}

void TerrainRenderer::draw_outline(Painter& painter, const View& view, std::size_t segment) const {
    const Vec2 a = view.to_screen(points[segment]), b = view.to_screen(points[segment + 1]);
    const float half_width = 0.045f * view.pixels_per_unit;
    const Vec2 along = (b - a).normalized(), across{-along.y, along.x};
    // Lengthened a little at both ends, so that successive segments overlap and cover the notch at
    // a bend.
    const Vec2 start = a - along * (half_width / 2), end = b + along * (half_width / 2);
    // Fills the strip between two offsets from the middle line, in screen pixels, fading from one
    // colour to the other across it.
    const auto band = [&](float inner, Color inner_color, float outer, Color outer_color) {
        painter.quad({}, {{{start + across * inner, {}, inner_color},
                           {end + across * inner, {}, inner_color},
                           {end + across * outer, {}, outer_color},
                           {start + across * outer, {}, outer_color}}});
    };
    // A pixel's fade to either side smooths the edge.
    const Color clear = outline.with_alpha(0);
    band(-half_width - 1, clear, -half_width, outline);
    band(half_width, outline, half_width + 1, clear);
    band(-half_width, outline.with_alpha(0.999f), half_width, outline);
}
