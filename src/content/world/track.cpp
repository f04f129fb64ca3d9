/*
 * Generates the line of the ground from a plan's course. The course is sampled on an even grid,
 * its corners are rounded, and then the stretch under each bridge is cut out and replaced by the
 * walls of a gorge. Rounding has to come before the cutting, so that the gorges' edges lie on the
 * finished surface and their sheer walls stay sharp. Heights, slopes and gorges are afterwards
 * looked up in the result.
 */
#include "content/world/track.h"

#include "content/world/track_plan.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"

namespace {

constexpr float spacing = 0.5f;
/// More than the widest screen shows of it from the wall.
constexpr float lead_in = 50;

struct Span {
    std::size_t first, last;
};

// The inverse of `x_at`: index 0 is x = -50, index 100 is x = 0 and index 125 is x = 12.5.
std::size_t index_at(float x) { return static_cast<std::size_t>(round_to_int((x + lead_in) / spacing)); }
float x_at(std::size_t index) { return static_cast<float>(index) * spacing - lead_in; }

std::vector<Vec2> sample(const std::vector<Stretch>& course, std::vector<Span>& bridges) {
    std::vector<Vec2> points;
    while (x_at(points.size()) < 0) points.push_back({x_at(points.size()), 0});
    Vec2 start;
    for (const Stretch& stretch : course) {
        const Vec2 end = start + Vec2{stretch.length, stretch.rise};
        // The grid runs on across stretches. After one that ends at 10.2, the next begins with the
        // point at 10.5, measured from 10.2. A point exactly at the end belongs to the next
        // stretch.
        for (float x = x_at(points.size()); x < end.x; x += spacing) {
            points.push_back({x, start.y + stretch.height_at((x - start.x) / stretch.length)});
        }
        // A bridge from 20 to 30 covers indices 140 to 159, so its far edge is the point at 29.5.
        if (stretch.is_bridge) bridges.push_back({index_at(start.x), points.size() - 1});
        start = end;
    }
    return points;
}

/// Takes the edge off every corner: a sharp one would trip the wheels and fold the crust.
void round_corners(std::vector<Vec2>& points) {
    for (int pass = 0; pass < 3; ++pass) {
        // Keeps the left neighbour's height from before this pass, since the one in `points` has
        // already been changed. The first and last points stay as they are.
        float before = points.front().y;
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const float own = points[i].y;
            points[i].y = (before + 2 * own + points[i + 1].y) / 4;
            before = own;
        }
    }
}

/// Down from an edge in ledges and sheer drops, leaning inwards by `lean` in all.
std::vector<Vec2> gorge_wall(Vec2 edge, float lean, RandomStream& random) {
    constexpr int ledges = 5;  // Takes the floor below the screen.
    std::vector<Vec2> wall;
    for (int i = 0; i < ledges; ++i) {
        // Each round uses 0.6 to 1 of its share of `lean`, so the wall never leans further than
        // that in all.
        wall.push_back(edge += {lean / ledges * 0.2f, -random.between(1.5f, 3.8f)});
        wall.push_back(edge += {lean / ledges * random.between(0.4f, 0.8f), -random.between(0.3f, 1.0f)});
    }
    return wall;
}

std::vector<Vec2> gorge_profile(const Track::Gorge& gorge, RandomStream& random) {
    // At most 0.45 of the width for each wall, so that the two cannot cross. A gorge 10 wide gets
    // 4.5, one 20 wide the limit of 7.
    const float lean = std::min((gorge.far_edge.x - gorge.near_edge.x) * 0.45f, 7.0f);
    std::vector<Vec2> profile = gorge_wall(gorge.near_edge, lean, random);
    const std::vector<Vec2> far_wall = gorge_wall(gorge.far_edge, -lean, random);
    // The far wall was built downwards, so it is added in reverse to climb to its edge and keep x
    // rising.
    profile.insert(profile.end(), far_wall.rbegin(), far_wall.rend());
    return profile;
}

}  // namespace

Track::Track(const TrackPlan& plan) {
    std::vector<Span> bridges;
    std::vector<Vec2> surface = sample(plan.course, bridges);
    round_corners(surface);

    RandomStream random;
    std::size_t next = 0;
    for (const Span& bridge : bridges) {
        while (next <= bridge.first) points.push_back(surface[next++]);
        gorges.push_back({surface[bridge.first], surface[bridge.last]});
        for (Vec2 point : gorge_profile(gorges.back(), random)) points.push_back(point);
        // Skips the surface over the gorge and resumes with the far edge itself. This relies on
        // the bridges being in the order of the course.
        next = bridge.last;
    }
    while (next < surface.size()) points.push_back(surface[next++]);
}

Vec2 Track::point_at(float x) const { return {x, height_at(points, x)}; }

float Track::slope_at(float x, float width) const {
    return (point_at(x + width / 2) - point_at(x - width / 2)).angle();
}

bool Track::has_gorge_within(float x, float distance) const {
    return std::ranges::any_of(gorges, [&](const Gorge& gorge) {
        // Both limits are exclusive: for a gorge from 20 to 29.5 and a distance of 3, x must lie
        // between 17 and 32.5.
        return gorge.near_edge.x - distance < x && x < gorge.far_edge.x + distance;
    });
}
