/*
 * Does the arithmetic of vectors, transforms, angles, colours and lines of points, with no state
 * of its own. The line functions build on each other: `simplified_line` measures its chords with
 * `height_at`, which finds its segment through `segment_at`. A flat transform, a malformed colour
 * or a NaN to round gives a fixed result instead of an exception.
 */
#include "engine/scene/geometry.h"

#include <array>
#include <charconv>
#include <climits>

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 1e-5f ? *this / size : Vec2{};
}

Vec2 Vec2::rotated(float degrees) const {
    const float cos = std::cos(degrees * radians_per_degree), sin = std::sin(degrees * radians_per_degree);
    return {x * cos - y * sin, x * sin + y * cos};
}

Vec2 Transform::inverse(Vec2 point) const {
    const float area = determinant();
    if (area == 0) return {};
    const Vec2 p = point - origin;
    return Vec2{p.x * y_axis.y - p.y * y_axis.x, p.y * x_axis.x - p.x * x_axis.y} / area;
}

Bounds Transform::bounds(Vec2 size) const {
    // A 4 by 2 rectangle turned by 90 degrees has axes (0, 1) and (-1, 0), and so bounds of 2 by
    // 4.
    return Bounds::around(origin, {std::abs(x_axis.x * size.x) + std::abs(y_axis.x * size.y),
                                   std::abs(x_axis.y * size.x) + std::abs(y_axis.y * size.y)});
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end, or "#12345G" would pass as 12345.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? rgb(value) : rgb(value >> 8, static_cast<float>(value & 255) / 255);
}

float blend_angle(float a, float b, float t) { return a + signed_angle(b - a) * clamp01(t); }

float wrap_angle(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-6 rounds up to 360 itself in a float, which lies outside
    // the range and becomes 0.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

int round_to_int(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

int saturating_add(int a, int b) { return round_to_int(static_cast<double>(a) + b); }

Vec2 smooth_damp(Vec2 from, Vec2 to, Vec2& velocity, float smooth_time, float seconds) {
    const float rate = 2 / std::max(smooth_time, 1e-4f);
    // The exact solution of the motion over `seconds`, so two half frames end where one whole
    // frame does, but for rounding.
    const float decay = std::exp(-rate * seconds);
    const Vec2 gap = from - to;
    const Vec2 push = (velocity + gap * rate) * seconds;
    velocity = (velocity - push * rate) * decay;
    return to + (gap + push) * decay;
}

std::size_t segment_at(std::span<const Vec2> line, float x) {
    // The search leaves out both end points, so an `x` beyond them still gets the first or last
    // segment. With points at 0, 10 and 20, an `x` of 10 gives 1, and so does 25.
    const auto right = std::upper_bound(line.begin() + 1, line.end() - 1, x,
                                        [](float value, Vec2 point) { return value < point.x; });
    return static_cast<std::size_t>(right - line.begin()) - 1;
}

float height_at(std::span<const Vec2> line, float x) {
    const std::size_t segment = segment_at(line, x);
    const Vec2 left = line[segment], right = line[segment + 1];
    return blend(left.y, right.y, (x - left.x) / (right.x - left.x));
}

std::vector<Vec2> simplified_line(std::span<const Vec2> line, const Straightening& limits) {
    const bool limits_turns = limits.max_turn < 180;
    std::vector<float> headings;  // Of each segment, asked many times over.
    for (std::size_t i = 0; limits_turns && i + 1 < line.size(); ++i)
        headings.push_back((line[i + 1] - line[i]).angle());
    const auto can_join = [&](std::size_t first, std::size_t last) {
        const std::array<Vec2, 2> chord{line[first], line[last]};
        if (chord[1].x - chord[0].x > limits.longest) return false;
        for (std::size_t i = first + 1; i < last; ++i) {
            if (std::abs(height_at(chord, line[i].x) - line[i].y) > limits.tolerance) return false;
        }
        if (!limits_turns) return true;
        const float heading = (chord[1] - chord[0]).angle();
        return std::all_of(headings.begin() + static_cast<std::ptrdiff_t>(first),
                           headings.begin() + static_cast<std::ptrdiff_t>(last), [&](float segment) {
                               return std::abs(signed_angle(segment - heading)) <= limits.max_turn;
                           });
    };
    std::vector<Vec2> kept;
    for (std::size_t first = 0, last = 0; first < line.size(); first = last) {
        kept.push_back(line[first]);
        // Neighbours need no test. The chord grows until the first refusal, so four points in a
        // straight line, within the limits, leave 0 and 3; the next round keeps the end.
        for (last = first + 1; last + 1 < line.size() && can_join(first, last + 1);) ++last;
    }
    return kept;
}
