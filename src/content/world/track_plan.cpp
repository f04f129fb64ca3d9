/*
 * Turns a track's data file into a `TrackPlan`, checking each value on the way. Named sections are
 * read first, as pieces with their repeats still unrolled. `CourseLayout` then lays the course's
 * entries end to end as plain stretches, keeping the running end point, so each entry starts where
 * the last one stopped. The flags are checked last, because they need the finished ground.
 * Mistakes are reported on the node that holds them, and the code after a `fail` relies on it not
 * returning.
 */
#include "content/world/track_plan.h"

#include <fmt/core.h>

#include <map>

#include "content/world/data_checks.h"
#include "core/run/game_manager.h"
#include "engine/scene/random.h"

namespace {

using Curve = Stretch::Curve;
using Stretches = std::vector<Stretch>;

constexpr float longest_course = 20000;
/// Pickups are dropped from above, and flags and scenery need some room under them too.
constexpr float highest_ground = GameManager::HIGH_OF_SPAWN - 2;
/// Level ground that a flag needs between itself and a gorge.
constexpr float flag_clearance = 3;

/// One entry of a section.
struct Piece {
    // One pass of the shape, before repeats and variation.
    Stretches stretches;
    int repeat = 1;
    // The largest change of a repeat's size, as a share: 0.2 gives sizes from 0.8 to 1.2, and half
    // that change in steepness, 0.9 to 1.1. Being under 1, it keeps every length positive.
    float vary = 0;
};

using Section = std::vector<Piece>;

struct Measures {
    float length, height, rise, crest;

    // The second half makes up what is left of the rise. A length of 40, height 5, rise 2 and
    // crest 0.5 give 20 m up by 5, then 20 m down by 3. A negative height makes a dip.
    Stretches up_and_down(Curve up, Curve down) const {
        return {{length * crest, height, up}, {length * (1 - crest), rise - height, down}};
    }
};

/// A straight grade, bent into the level ground over a sixth of its length at each end.
Stretches climb(const Measures& size) {
    // These two fractions belong together. A steepening curve ends at twice its mean slope, here 2
    // * (rise / 10) / (length / 6) = 1.2 * rise / length, and the middle covers 0.8 of the rise in
    // 2/3 of the length, which is the same 1.2. Changing one alone puts a kink at both joins.
    const float bend = size.length / 6, bend_rise = size.rise / 10;
    return {{bend, bend_rise, Curve::steepening},
            {size.length - 2 * bend, size.rise - 2 * bend_rise},
            {bend, bend_rise, Curve::flattening}};
}

// The measures are checked before the shape is known, so every shape needs a length. Height and
// crest matter only to a hill and a dome.
Stretches read_shape(const DataNode& piece) {
    const Measures size{.length = piece["length"].number(1, 500),
                        .height = read_number(piece["height"], 0, -60, 60),
                        .rise = read_number(piece["rise"], 0, -150, 150),
                        .crest = read_number(piece["crest"], 0.5f, 0.1f, 0.9f)};
    const std::string shape = piece["shape"].text();
    if (shape == "line") return {{size.length, size.rise}};
    if (shape == "slope") return {{size.length, size.rise, Curve::eased}};
    if (shape == "ramp") return {{size.length, size.rise, Curve::steepening}};
    if (shape == "landing") return {{size.length, size.rise, Curve::flattening}};
    if (shape == "climb") return climb(size);
    if (shape == "hill") return size.up_and_down(Curve::eased, Curve::eased);
    // Level only at the crest, where a hill is level at its feet too.
    if (shape == "dome") return size.up_and_down(Curve::flattening, Curve::steepening);
    if (shape == "bridge") {
        return {{.length = piece["length"].number(6, 30), .rise = size.rise, .is_bridge = true}};
    }
    piece["shape"].fail("must be line, slope, ramp, landing, climb, hill, dome or bridge");
}

void add_ripple(Stretches& stretches, const DataNode& ripple) {
    allow_fields(ripple, {"length", "height"});
    const float length = ripple["length"].number(2, 100), height = ripple["height"].number(0, 5);
    for (Stretch& stretch : stretches) {
        // A whole number of ripples brings the ground back to its curve at the stretch's end.
        // Ripples of 8 m on a stretch of 50 m become 6, each about 8.3 m long. A stretch much
        // shorter than a ripple gets none and stays smooth.
        stretch.ripples = round_to_int(stretch.length / length);
        stretch.ripple_height = height;
    }
}

Section read_section(const DataNode& pieces) {
    Section section;
    for (const DataNode& entry : read_list(pieces, 1)) {
        allow_fields(entry, {"shape", "length", "height", "rise", "crest", "ripple", "repeat", "vary"});
        Piece piece{.stretches = read_shape(entry),
                    .repeat = entry["repeat"] ? entry["repeat"].integer(1, 100) : 1,
                    .vary = read_number(entry["vary"], 0, 0, 0.9f)};
        // A bridge is a single stretch, so looking at the first is enough. Even a repeat of 1 is
        // refused.
        if (piece.stretches.front().is_bridge && entry["repeat"]) {
            entry["repeat"].fail("would leave the bridges no ground between them");
        }
        if (entry["ripple"]) add_ripple(piece.stretches, entry["ripple"]);
        section.push_back(std::move(piece));
    }
    return section;
}

float length_of(const Stretches& stretches) {
    float length = 0;
    for (const Stretch& stretch : stretches) length += stretch.length;
    return length;
}

// The number of ripples stays, so they widen or narrow with their stretch. The two lists must be
// different ones, since appending to the list being walked would invalidate the loop.
void append_scaled(Stretches& to, const Stretches& stretches, Vec2 scale) {
    for (Stretch stretch : stretches) {
        stretch.length *= scale.x;
        stretch.rise *= scale.y;
        stretch.ripple_height *= scale.y;
        to.push_back(stretch);
    }
}

/// Resized to that length with their slopes unchanged.
void append_fitted(Stretches& to, const Stretches& stretches, float length) {
    append_scaled(to, stretches, Vec2{1, 1} * (length / length_of(stretches)));
}

/// Lays the course's entries end to end.
class CourseLayout {
public:
    explicit CourseLayout(const DataNode& sections) {
        // Sections that no entry uses are read as well, so a mistake in one still fails the file.
        for (const std::string& name : sections.fields()) sections_[name] = read_section(sections[name]);
    }

    void add(const DataNode& entry) {
        allow_fields(entry, {"section", "height", "until"});
        const auto section = sections_.find(entry["section"].text());
        if (section == sections_.end()) entry["section"].fail("names no section");
        // Seeded by the place in the list, so that editing one entry leaves the others' shapes alone.
        random_ = RandomStream(++entries_);
        const Stretches laid = entry["until"] ? fill(section->second, entry["until"]) : lay(section->second);

        const std::size_t first = course.size();
        // Only heights are scaled, so an entry fitted to its "until" still ends there, with
        // steeper or flatter slopes.
        append_scaled(course, laid, {1, read_number(entry["height"], 1, 0.1f, 4)});
        for (std::size_t i = first; i < course.size(); ++i) {
            end += {course[i].length, course[i].rise};
            // Tested after each stretch and not just at the entry's end, so a hill that comes down
            // again is still caught at its crest.
            if (end.y + course[i].ripple_height > highest_ground) {
                entry.fail(fmt::format("rises above y = {}", highest_ground));
            }
        }
        if (end.x > longest_course) entry.fail(fmt::format("ends beyond x = {}", longest_course));
    }

    Stretches course;
    // The sum of the lengths and rises in `course`; the two must grow together.
    Vec2 end;

private:
    /// However its repeats vary, a piece keeps its whole length.
    void lay(const Piece& piece, Stretches& laid) {
        Stretches repeats;
        for (int i = 0; i < piece.repeat; ++i) {
            // The order of these two draws is part of a track's shape: swapping them, or skipping
            // them when nothing varies, would change the ground that follows in the same entry.
            const float size = 1 + random_.between(-piece.vary, piece.vary);
            const float steepness = 1 + random_.between(-piece.vary, piece.vary) / 2;
            append_scaled(repeats, piece.stretches, {size, size * steepness});
        }
        // Two repeats of 30 m at sizes 1.2 and 0.9 come to 63 m, and are shrunk by 60 / 63 to fill
        // 60 m again.
        append_fitted(laid, repeats, length_of(piece.stretches) * static_cast<float>(piece.repeat));
    }

    Stretches lay(const Section& section) {
        Stretches laid;
        for (const Piece& piece : section) lay(piece, laid);
        return laid;
    }

    /// As many rounds of the section as come nearest, resized to fit.
    Stretches fill(const Section& section, const DataNode& until) {
        // "until" is a place on the course, not a length, so this is negative if the course is
        // already past it. Then no round is added and the check below fails.
        const float room = until.number(0, longest_course) - end.x;
        Stretches rounds;
        // Another round goes in while more than half of it fits. With rounds of 100 m, a room of
        // 260 takes three, squeezed from 300, and a room of 240 takes two, stretched from 200.
        // Each round is laid afresh, so its variations differ.
        for (Stretches next = lay(section); length_of(rounds) + length_of(next) / 2 < room;
             next = lay(section)) {
            append_scaled(rounds, next, {1, 1});
        }
        if (rounds.empty()) until.fail(fmt::format("leaves no room: the course is at x = {:.0f}", end.x));
        Stretches fitted;
        append_fitted(fitted, rounds, room);
        return fitted;
    }

    std::map<std::string, Section> sections_;
    RandomStream random_;
    unsigned entries_ = 0;
};

bool is_near_bridge(const Stretches& course, float x) {
    float from = 0;
    for (const Stretch& stretch : course) {
        const float to = from + stretch.length;
        // A bridge from x = 100 to 112 rules out flags between 97 and 115, though 97 and 115
        // themselves are allowed.
        if (stretch.is_bridge && from - flag_clearance < x && x < to + flag_clearance) return true;
        from = to;
    }
    return false;
}

std::array<float, 3> read_flags(const DataNode& list, const Stretches& course) {
    const std::vector<DataNode> entries = list.items();
    std::array<float, 3> flags{};
    if (entries.size() != flags.size()) list.fail("must be three distances");
    for (std::size_t i = 0; i < flags.size(); ++i) {
        flags[i] = entries[i].number(50, longest_course);
        if (i > 0 && flags[i] <= flags[i - 1]) entries[i].fail("must lie beyond the flag before it");
        if (is_near_bridge(course, flags[i])) entries[i].fail("stands on a bridge");
    }
    return flags;
}

// Maps a share of the length from 0 to 1 onto a share of the rise from 0 to 1. The eased curve
// also takes shares beyond 1, where it swings back to 0 at every even number.
float risen_share(Curve curve, float share) {
    switch (curve) {
        case Curve::eased: return (1 - std::cos(share * 180 * radians_per_degree)) / 2;
        case Curve::steepening: return share * share;
        case Curve::flattening: return share * (2 - share);
        case Curve::straight: break;
    }
    return share;
}

}  // namespace

float Stretch::height_at(float share) const {
    // Each ripple is one swing of the eased curve up and back, over a share of 2. With 3 ripples,
    // the middle of the stretch gives 0.5 * 2 * 3 = 3, the top of the second ripple.
    return rise * risen_share(curve, share) +
           ripple_height * risen_share(Curve::eased, share * 2 * static_cast<float>(ripples));
}

TrackPlan TrackPlan::read(const DataNode& file) {
    allow_fields(file, {"flags", "gravity", "friction", "bounciness", "sections", "course"});
    CourseLayout layout(file["sections"]);
    for (const DataNode& entry : file["course"].items()) layout.add(entry);

    TrackPlan plan;
    // The plan's own initial values serve as the defaults for what the file leaves out.
    plan.gravity = read_number(file["gravity"], plan.gravity, 3, 30);
    plan.friction = read_number(file["friction"], plan.friction, 0.01f, 3);
    plan.bounciness = read_number(file["bounciness"], plan.bounciness, 0, 0.9f);
    plan.flags = read_flags(file["flags"], layout.course);
    if (layout.end.x < plan.flags.back() + run_out) {
        file["course"].fail(fmt::format("must go on for {} m after the last flag", run_out));
    }
    // Moved only now, since the flags are checked against it above.
    plan.course = std::move(layout.course);
    return plan;
}
