/*
 * Plants props along the track from its first point to well past the last marker. At each step a
 * prop and a scale are drawn at random and tried at one place; the try fails if the ground is too
 * steep or uneven, if the prop is the one planted last, or if a gorge or marker is near. A failed
 * try moves on a little and draws afresh, while a success moves on by the prop's width and a
 * random gap.
 */
#include "content/world/draw_order.h"
#include "content/world/map_design.h"
#include "content/world/parts.h"
#include "engine/scene/random.h"

namespace {

/// Every prop's picture goes on for this far below its foot, to be hidden by the ground.
constexpr float root_depth = 20 / MapLook::pixels_per_unit;
constexpr float steepest_lean = 32;
constexpr float small_height = 2.5f;
constexpr float marker_clearance = 2;

/// A prop tried at one place.
struct Planting {
    const Prop* prop;
    float x, scale;

    // In world units: a picture 200 pixels wide at scale 1.5 is 6 wide.
    Vec2 size() const { return prop->sprite.size() * scale / MapLook::pixels_per_unit; }
    float foot() const { return prop->foot * scale / MapLook::pixels_per_unit; }
};

struct Stand {
    Vec2 position;
    float angle = 0;
};

const Prop& choose(const std::vector<Prop>& props, RandomStream& random) {
    float total = 0;
    for (const Prop& prop : props) total += prop.weight;
    float left = random.between(0, total);
    for (const Prop& prop : props) {
        if ((left -= prop.weight) < 0) return prop;
    }
    return props.back();
}

/// The pose in which no gap shows under the prop's foot. None where that would bury too much of it.
std::optional<Stand> find_stand(const Planting& planting, const Track& track) {
    const float angle = planting.prop->leans ? track.slope_at(planting.x, planting.foot()) : 0;
    if (std::abs(angle) > steepest_lean) return {};

    const Vec2 center = track.point_at(planting.x);
    float lowest = 0, highest = 0;
    for (float share : {-0.5f, -0.25f, 0.25f, 0.5f}) {
        // Heights are measured in the prop's own tilted frame, relative to the ground at its
        // middle. That point counts as 0, so `lowest` is never above 0 and `highest` never below
        // it.
        const float height =
            (track.point_at(planting.x + share * planting.foot()) - center).rotated(-angle).y;
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    // Taller props may hide more unevenness: one 3 high accepts a difference of 0.44.
    if (highest - lowest > 0.2f + planting.size().y * 0.08f) return {};

    // Deep enough to cover the lowest dip by 0.15. At scale 1 a dip of 0.4 gives 0.55, while level
    // ground gives the usual 0.4.
    const float depth = std::max(root_depth * planting.scale, 0.15f - lowest);
    return Stand{center + Vec2{0, -depth}.rotated(angle), angle};
}

bool is_in_the_way(const Planting& planting, const Track& track, const std::vector<float>& markers) {
    // A prop 4 wide has a reach of 2, so it stays 4 from any marker and 3 from a gorge's edges.
    const float reach = planting.size().x / 2;
    return track.has_gorge_within(planting.x, reach + 1) || std::ranges::any_of(markers, [&](float x) {
               return std::abs(x - planting.x) < reach + marker_clearance;
           });
}

void plant(Object& scenery, const Planting& planting, const Stand& stand) {
    Object& object = add_child_at(scenery, "prop", stand.position);
    object.set_local_angle(stand.angle);
    object.set_scale(planting.scale);
    const int order =
        planting.size().y < small_height ? draw_order::small_scenery : draw_order::large_scenery;
    SpriteRenderer& picture = add_sprite(object, planting.prop->sprite, order, bottom_center);
    picture.pixels_per_unit = MapLook::pixels_per_unit;
    // The diagonal is longer than the way from the foot's middle to any corner, so it holds at
    // every lean.
    picture.reach = planting.size().length();
}

}  // namespace

void build_scenery(Object& scenery, const MapLook& look, const Track& track,
                   const std::vector<float>& markers) {
    constexpr float furthest_view = 100;  // Past the last flag, where every run ends.
    const float end = std::ranges::max(markers) + furthest_view;
    RandomStream random;
    const Prop* previous = nullptr;
    for (float x = track.points.front().x; x < end;) {
        const Prop& prop = choose(look.scenery, random);
        Planting planting{&prop, x, random.between(prop.scale.first, prop.scale.last)};
        planting.x += planting.size().x / 4;
        const std::optional<Stand> stand = find_stand(planting, track);
        if (!stand || &prop == previous || is_in_the_way(planting, track, markers)) {
            x += 0.5f;
            continue;
        }
        plant(scenery, planting, *stand);
        previous = &prop;
        // Only a quarter of the width on each side of the middle counts, so wide pictures may
        // overlap when the gap is small. A prop 4 wide planted at 11 with a gap of 5 puts the next
        // try at 17.
        x = planting.x + planting.size().x / 4 +
            random.between(look.scenery_gap.first, look.scenery_gap.last);
    }
}
