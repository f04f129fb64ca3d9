/*
 * Collects small functions for random draws, sprite geometry, object lookup, Base64 and number
 * texts. Nearly all are stateless; the exception is `random_not_duplicate`, whose memory is shared
 * by all its callers. The functions named after one corner forward to `get_corner` or
 * `position_from_corner`, which add and subtract the same `corner_offset` and so undo each other
 * in x and y.
 */
#include "frontend/util/helper.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace helper {
namespace {

// A character's position is its value: encoding indexes this string and decoding searches it, so
// the order must not change.
constexpr std::string_view base64_digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// From the centre of the object's sprite to that corner.
Vec2 corner_offset(const Object& object, int corner) {
    // A sprite of 4 by 2 has a half of {2, 1}, which puts its top left corner at {-2, 1} from the
    // centre.
    const Vec2 half = object.require<SpriteRenderer>().bounds().size() / 2;
    switch (corner) {
        case CORNER_TOP_LEFT: return {-half.x, half.y};
        case CORNER_TOP_RIGHT: return half;
        case CORNER_BOTTOM_LEFT: return -half;
        case CORNER_BOTTOM_RIGHT: return {half.x, -half.y};
        default: return {};
    }
}

constexpr Vec3 with_depth(Vec2 point, float z) { return {point.x, point.y, z}; }

template <class Predicate>
Object* first_child(const Object& parent, const Predicate& matches) {
    for (int i = 0; i < parent.child_count(); ++i) {
        if (matches(parent.child(i))) return &parent.child(i);
    }
    return nullptr;
}

/// Adding zero turns a negative zero into a plain one.
std::string digits_of(double whole) { return fmt::format("{:.0f}", whole + 0.0); }

}  // namespace

bool is_amazon() {
    const std::string model = to_lower(Application::device_model(), "en");
    return to_lower(Application::device_manufacturer(), "en") == "amazon" &&
           (contains(model, "aft") || contains(model, "kf"));
}

// For 1 to 4 the draw covers 0 to 4, and the extra 0 is raised to 1. That gives 1 two chances in
// five.
int random(int min, int max) { return std::max(min, Random::range(min - 1, max + 1)); }

int random_not_duplicate(int min, int max) {
    // The test of `min < max` in the loop keeps a range of one value, such as 3 to 3 after a 3,
    // from looping forever.
    int value = random(min, max);
    while (value == last_random && min < max) value = random(min, max);
    return last_random = value;
}

Vec3 screen_to_world_point_perspective(const Object& object) {
    const Ref<Camera> camera = Camera::main();
    return with_depth(camera->screen_to_world(object.position()), camera->z + 10);
}

Vec3 position_from_corner(const Object& object, Vec3 corner_position, int corner) {
    // For a 4 by 2 sprite whose top left corner belongs at (10, 5), the centre is (12, 4). The
    // depth is taken from `corner_position`, while `get_corner` returns a depth of 0.
    return with_depth(corner_position.xy() - corner_offset(object, corner), corner_position.z);
}

Vec3 position_from_corner_top_left(const Object& object, Vec3 corner_position) {
    return position_from_corner(object, corner_position, CORNER_TOP_LEFT);
}

Vec3 position_from_corner_top_right(const Object& object, Vec3 corner_position) {
    return position_from_corner(object, corner_position, CORNER_TOP_RIGHT);
}

Vec3 position_from_corner_bottom_left(const Object& object, Vec3 corner_position) {
    return position_from_corner(object, corner_position, CORNER_BOTTOM_LEFT);
}

Vec3 position_from_corner_bottom_right(const Object& object, Vec3 corner_position) {
    return position_from_corner(object, corner_position, CORNER_BOTTOM_RIGHT);
}

Vec3 get_corner(const Object& object, int corner) {
    return with_depth(object.position() + corner_offset(object, corner), 0);
}

Vec3 get_corner_top_left(const Object& object) { return get_corner(object, CORNER_TOP_LEFT); }
Vec3 get_corner_top_right(const Object& object) { return get_corner(object, CORNER_TOP_RIGHT); }
Vec3 get_corner_bottom_left(const Object& object) { return get_corner(object, CORNER_BOTTOM_LEFT); }
Vec3 get_corner_bottom_right(const Object& object) { return get_corner(object, CORNER_BOTTOM_RIGHT); }

Vec3 shift_object(int shift, Vec3 position, float distance) {
    switch (shift) {
        case SHIFT_LEFT: return shift_position_left(position, distance);
        case SHIFT_RIGHT: return shift_position_right(position, distance);
        case SHIFT_TOP: return shift_position_top(position, distance);
        case SHIFT_BOTTOM: return shift_position_bottom(position, distance);
        default: return position;
    }
}

// 0.25 becomes 2.5, then 2, and gives 0.2; 0.75 becomes 7.5, then 8, and gives 0.8.
float round_1_decimal(float value) { return std::nearbyint(value * 10) / 10; }

Color color_from_hex(std::string_view text) {
    return Color::parse(text).value_or(Color{0.5f, 0.5f, 0.5f, 1});
}

void set_alpha(Object& object, float alpha) {
    if (auto* graphic = object.get<Graphic>()) graphic->color.a = alpha;
    const std::vector<Shadow*> effects = object.get_all<Shadow>();
    for (std::size_t i = 0; i < effects.size() && i < 2; ++i) effects[i]->color.a = alpha;
}

Object* get_child(const Object& parent, std::string_view name) { return parent.find_child(name); }

Object* get_child_contains(const Object& parent, std::string_view text) {
    return first_child(parent, [text](const Object& child) { return contains(child.name(), text); });
}

Object& GUI_top(Object& object) {
    // The copy takes over the name, so that lookups by name still find it. The original is
    // destroyed, so callers must go on with the returned object; it also needs a parent to be
    // copied into.
    Object& copy = duplicate(object, *object.parent(), [&object](Object& fresh) {
        fresh.set_name(object.name());
        fresh.set_active(true);
    });
    destroy(object);
    return copy;
}

Object& GUI() {
    // The host canvas and the ad shroud spend their first frame in a scene too, but in higher layers.
    Object* holder = first_child(Scenes::root(), [](const Object& object) {
        const auto* canvas = object.get<Canvas>();
        return canvas && canvas->level == UiLayer::page && object.is_active();
    });
    if (!holder) throw std::logic_error("The scene has no canvas");
    return *holder;
}

std::string encode64(std::string_view text) {
    std::string base64;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : text) {
        // Without the cast, a byte above 127 could be negative as a `char`, and its sign bits
        // would overwrite the bits collected so far.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        // Emits a digit for every six bits collected. "Hi" gives S and G here with four bits left
        // over, which are filled up with zeros below to give k; padding makes it "SGk=".
        for (count += 8; count >= 6; count -= 6) base64 += base64_digits[bits >> (count - 6) & 63];
    }
    if (count > 0) base64 += base64_digits[bits << (6 - count) & 63];
    while (base64.size() % 4 != 0) base64 += '=';
    return base64;
}

std::string decode64(std::string_view base64) {
    // For an empty text or one of only "=" the search returns `npos`, and adding 1 wraps to 0, so
    // `digits` is empty. The empty text then decodes to an empty text, while "====" is refused for
    // its four padding signs.
    const std::string_view digits = base64.substr(0, base64.find_last_not_of('=') + 1);
    if (base64.size() % 4 != 0 || base64.size() - digits.size() > 2 ||
        digits.find_first_not_of(base64_digits) != digits.npos) {
        throw std::invalid_argument("The text is not Base64");
    }
    std::string text;
    std::size_t bits = 0;
    int count = 0;
    for (const char digit : digits) {
        bits = bits << 6 | base64_digits.find(digit);
        // Bits that do not fill a byte are dropped: "SGk=" carries 18 bits, which give two bytes
        // and leave two bits over.
        for (count += 6; count >= 8; count -= 8) text += static_cast<char>(bits >> (count - 8) & 255);
    }
    return text;
}

std::string format_thousand_space(double number) {
    const double whole = std::round(number);
    std::string text = digits_of(std::abs(whole));
    // Works from the right on the digits alone, since the sign is added afterwards: "1234567"
    // becomes "1234 567" and then "1 234 567".
    for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, " ");
    return whole < 0 ? "-" + text : text;
}

std::string format_short_money(double number) {
    const double amount = std::nearbyint(number);
    // Tests the rounded quotient, so that no unit ever shows 1000: 999,500 counts as 1000
    // thousands and moves on to "1M", while 999,499 is still written in full.
    const auto fits_in_three_digits = [amount](double unit) { return std::nearbyint(amount / unit) < 1000; };

    double unit = 1000;
    if (fits_in_three_digits(unit)) return digits_of(amount);
    for (const char letter : {'M', 'B', 'T'}) {
        unit *= 1000;
        // Rounds to whole units, with halves away from zero: 2,500,000 becomes "3M".
        if (fits_in_three_digits(unit)) return digits_of(std::round(amount / unit)) + letter;
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        unit *= 1000;
        // From here on two decimals are kept and the letter is doubled: 1.5e15 becomes "1.50aa".
        if (fits_in_three_digits(unit)) return fmt::format("{0:.2f}{1}{1}", amount / unit, letter);
    }
    // Reached by amounts too large for "zz", and by infinity and NaN, which fail every test above.
    return "error";
}

std::string Capitalize(std::string_view text) { return to_title_case(text); }

void LOG_EDITOR(std::string_view text) {
    if (Application::is_development()) Log::info(text);
}

}  // namespace helper
