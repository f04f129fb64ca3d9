#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// x points right and y up, in the world and on the screen. Angles are degrees, anticlockwise.

inline constexpr float radians_per_degree = 3.14159265358979f / 180;

struct Vec2 {
    float x = 0, y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    /// Zero for a vector too short to have a direction.
    Vec2 normalized() const;
    Vec2 rotated(float degrees) const;
    float angle() const { return std::atan2(y, x) / radians_per_degree; }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// For stored and shared values that carry a depth. The scene itself is flat.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec2 xy() const { return {x, y}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

/// An upright rectangle.
struct Bounds {
    Vec2 min, max;

    static constexpr Bounds around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr Vec2 size() const { return max - min; }
    constexpr bool contains(Vec2 p) const { return overlaps({p, p}); }
    constexpr bool contains(const Bounds& b) const {
        return min.x <= b.min.x && b.max.x <= max.x && min.y <= b.min.y && b.max.y <= max.y;
    }
    constexpr bool overlaps(const Bounds& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
    constexpr Bounds joined(const Bounds& b) const {
        return {{std::min(min.x, b.min.x), std::min(min.y, b.min.y)},
                {std::max(max.x, b.max.x), std::max(max.y, b.max.y)}};
    }
};

/// Takes points from one space to another.
struct Transform {
    Vec2 x_axis{1, 0}, y_axis{0, 1}, origin;

    constexpr Vec2 direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.x_axis), direction(inner.y_axis), (*this)(inner.origin)};
    }
    constexpr float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    /// The point that lands on `point`; zero when this transform squashes everything flat.
    Vec2 inverse(Vec2 point) const;
    /// Where a rectangle of this size around the inner origin ends up.
    Bounds bounds(Vec2 size) const;
};

/// Channels run from 0 to 1. Values outside are kept, and clamped only when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(unsigned hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 255) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Linear blends, with `t` held within 0 to 1.
constexpr float blend(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vec2 blend(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Color blend(Color a, Color b, float t) {
    return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}
/// Turns from `a` towards `b` by the shorter way.
float blend_angle(float a, float b, float t);

/// The same direction within [0, 360).
float wrap_angle(float degrees);
/// The same direction within [-180, 180].
inline float signed_angle(float degrees) { return std::remainder(degrees, 360.0f); }

/// The nearest integer, halves to the even one. Stops at the ends of int; 0 for a NaN.
int round_to_int(double value);
/// A sum that stops at the ends of int instead of wrapping.
int saturating_add(int a, int b);

/// One frame of a critically damped approach. `velocity` carries its state between calls.
Vec2 smooth_damp(Vec2 from, Vec2 to, Vec2& velocity, float smooth_time, float seconds);

/// Of a line of at least two points in increasing x: the index of the point that starts the segment over `x`.
std::size_t segment_at(std::span<const Vec2> line, float x);
/// The height of such a line at `x`; beyond its ends, the height of that end.
float height_at(std::span<const Vec2> line, float x);
/// How `simplified_line` may replace a run of points by the chord from the point before it to the one after.
struct Straightening {
    float tolerance = 0;  ///< The farthest that a point left out may lie from the chord, up or down.
    float longest = std::numeric_limits<float>::infinity();  ///< In x, for a chord.
    float max_turn = 180;  ///< Degrees between the chord and each segment that it replaces.
};
/// Such a line with fewer points, which keeps its ends.
std::vector<Vec2> simplified_line(std::span<const Vec2> line, const Straightening& limits);
