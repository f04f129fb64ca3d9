#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "engine/scene/renewal.h"

class Object;

using vask_event = std::function<void()>;

/// Utilities that need only the engine, so that every part of the game may use them.
namespace helper {

inline constexpr int CORNER_TOP_LEFT = 1, CORNER_TOP_RIGHT = 2, CORNER_BOTTOM_LEFT = 3,
                     CORNER_BOTTOM_RIGHT = 4;
inline constexpr int SHIFT_LEFT = 1, SHIFT_RIGHT = 2, SHIFT_TOP = 3, SHIFT_BOTTOM = 4;

constexpr bool is_ios() { return false; }
constexpr bool is_android() { return true; }
constexpr bool is_editor() { return false; }
bool is_amazon();

/// What `random_not_duplicate` returned last, to whichever caller.
inline int last_random = 0;
inline const bool renewed = renew_with_each_engine(last_random);

/// From `min` to `max` inclusive. `min` is twice as likely as each other value.
int random(int min, int max);
/// The same, but never `last_random`, unless the range holds nothing else.
int random_not_duplicate(int min, int max);

constexpr Vec3 set_vector3_x(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 set_vector3_y(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 set_vector3_z(Vec3 v, float z) { return {v.x, v.y, z}; }

/// The world point 10 in front of the main camera that lies under a user-interface object.
Vec3 screen_to_world_point_perspective(const Object& object);

/// Where the centre of the object's sprite must be for that corner to lie at `corner_position`.
Vec3 position_from_corner(const Object& object, Vec3 corner_position, int corner);
Vec3 position_from_corner_top_left(const Object& object, Vec3 corner_position);
Vec3 position_from_corner_top_right(const Object& object, Vec3 corner_position);
Vec3 position_from_corner_bottom_left(const Object& object, Vec3 corner_position);
Vec3 position_from_corner_bottom_right(const Object& object, Vec3 corner_position);

/// Of the object's sprite, in the world. An unknown selector means its centre.
Vec3 get_corner(const Object& object, int corner);
Vec3 get_corner_top_left(const Object& object);
Vec3 get_corner_top_right(const Object& object);
Vec3 get_corner_bottom_left(const Object& object);
Vec3 get_corner_bottom_right(const Object& object);

/// An unknown selector leaves the position as it is.
Vec3 shift_object(int shift, Vec3 position, float distance);
constexpr Vec3 shift_position_left(Vec3 p, float distance) { return set_vector3_x(p, p.x - distance); }
constexpr Vec3 shift_position_right(Vec3 p, float distance) { return set_vector3_x(p, p.x + distance); }
constexpr Vec3 shift_position_top(Vec3 p, float distance) { return set_vector3_y(p, p.y + distance); }
constexpr Vec3 shift_position_bottom(Vec3 p, float distance) { return set_vector3_y(p, p.y - distance); }

/// Halves go to the even neighbour.
float round_1_decimal(float value);

/// "#RRGGBB" or "#RRGGBBAA"; mid grey for anything else.
Color color_from_hex(std::string_view text);
constexpr Color clone_color(Color color) { return color; }
constexpr Color clone_color_full_alpha(Color color) { return color.with_alpha(1); }
/// Of the object's own graphic and its first two shadow effects.
void set_alpha(Object& object, float alpha);
inline void reset_full_alpha(Object& object) { set_alpha(object, 1); }

// Direct children only. Null when none matches.
Object* get_child(const Object& parent, std::string_view name);
Object* get_child_contains(const Object& parent, std::string_view text);

/// Replaces the object by an active copy that is drawn above its siblings.
Object& GUI_top(Object& object);
/// The scene's own canvas, never the host canvas. Searches on every call, and throws when there is none.
Object& GUI();

std::string encode64(std::string_view text);
/// Throws std::invalid_argument for a text that is not Base64.
std::string decode64(std::string_view base64);

/// "1 234 567"
std::string format_thousand_space(double number);
/// The whole number up to 999,499; from there "1M", "2B", "3T", then "1.00aa" up to "zz".
std::string format_short_money(double number);

/// Title case, by the rules of the current culture.
std::string Capitalize(std::string_view text);

/// The development log: it writes only in a development build.
void LOG_EDITOR(std::string_view text);

}  // namespace helper
