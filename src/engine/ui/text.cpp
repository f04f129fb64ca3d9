/*
 * Breaks text into lines, shrinks them until they fit and draws them glyph by glyph. Lines are
 * measured in font sizes, so a width holds whatever the font size, and are turned into canvas
 * units only for the extent and for drawing. layout() keeps its result and works it out again only
 * when the text, the rectangle or a setting that it depends on has changed.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/platform/unicode.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"

namespace {

// In font sizes.
constexpr float line_height = 1.22f, capital_height = 0.71f, stroke_width = 0.085f;
constexpr float smallest_share = 0.4f, shrink_step = 0.04f;

bool is_cjk(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

bool can_break_between(char32_t before, char32_t after) {
    // The space is among these too, so a break falls after a run of spaces, which break_lines then
    // cuts from the end of the line.
    constexpr std::u32string_view never_first = U" !?.,:;、。，．！？：；）」』ー…ゃゅょっャュョッ";
    return (before == ' ' || is_cjk(before) || is_cjk(after)) &&
           never_first.find(after) == std::u32string_view::npos;
}

float advance_at(std::u32string_view line, std::size_t index) {
    return Fonts::advance(line[index], index + 1 < line.size() ? line[index + 1] : 0);
}

/// How many characters go on the first line. A word that is too long on its own stays whole.
std::size_t first_line_length(std::u32string_view text, float max_width) {
    std::size_t last_break = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return i;
        if (i > 0 && can_break_between(text[i - 1], text[i])) last_break = i;
        width += advance_at(text, i);
        // Spaces may stick out, since they are cut off at the end of a line. If characters were
        // 0.5 wide with room for 3, "one two" would pass 3 at its last letter and break after "one
        // ".
        if (width > max_width && text[i] != ' ' && last_break > 0) return last_break;
    }
    return text.size();
}

}  // namespace

void Text::set_text(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    laid_out_for_.reset();
}

std::vector<Text::Line> Text::break_lines(const std::u32string& characters, float max_width) {
    std::vector<Line> lines;
    for (std::u32string_view rest = characters; !rest.empty();) {
        std::u32string_view line = rest.substr(0, first_line_length(rest, max_width));
        rest.remove_prefix(line.size());
        // The newline belongs to neither line. A single one at the very end adds no empty line,
        // but two in a row do.
        if (rest.starts_with('\n')) rest.remove_prefix(1);
        while (line.ends_with(' ')) line.remove_suffix(1);
        Line& laid = lines.emplace_back(Line{std::u32string(line)});
        for (std::size_t i = 0; i < line.size(); ++i) {
            // exchange returns the width so far, which is where this character starts: advances of
            // 0.5 and 0.6 give offsets 0 and 0.5 and a width of 1.1.
            laid.offsets.push_back(std::exchange(laid.width, laid.width + advance_at(line, i)));
        }
    }
    return lines;
}

const Text::Layout& Text::layout() const {
    const Constraints constraints{object().size(), font_size, wraps, shrinks_to_fit};
    if (laid_out_for_ == constraints) return layout_;
    laid_out_for_ = constraints;

    const std::u32string characters = decode_utf8(text_);
    const Vec2 room = constraints.size;
    for (int step = 0;; ++step) {
        const float share = 1 - shrink_step * static_cast<float>(step);
        const float size = layout_.font_size = font_size * share;
        layout_.lines =
            break_lines(characters, wraps ? room.x / size : std::numeric_limits<float>::infinity());
        Vec2 extent{
            0, layout_.lines.empty() ? 0 : 1 + line_height * static_cast<float>(layout_.lines.size() - 1)};
        for (const Line& line : layout_.lines) extent.x = std::max(extent.x, line.width);
        layout_.extent = extent * size;
        const bool fits = layout_.extent.x <= room.x && layout_.extent.y <= room.y;
        // Steps of 0.04 reach the share 0.4 at step 15. Half a step of tolerance makes the loop
        // stop there despite rounding errors.
        if (fits || !shrinks_to_fit || share < smallest_share + shrink_step / 2) return layout_;
    }
}

void Text::draw(Painter& painter, const Transform& to_screen, Vec2 size) const {
    const Layout& fitted = layout();
    const float em = fitted.font_size;
    const int pixels = std::clamp(round_to_int(em * steady_scale(to_screen)), 4, 512);

    // From a glyph's pixels to the screen. At rest they map one to one, which keeps them sharp.
    const float units_per_pixel = em / static_cast<float>(pixels);
    Transform glyph_to_screen{to_screen.x_axis * units_per_pixel, to_screen.y_axis * units_per_pixel, {}};
    const float misfit =
        (glyph_to_screen.x_axis - Vec2{1, 0}).length() + (glyph_to_screen.y_axis - Vec2{0, 1}).length();
    // Rounding the size to whole pixels is off by at most half a pixel on each axis, 1 in all. A
    // size of 20.4 pixels rasterised at 20 gives 0.8 and counts as at rest; turned text goes well
    // beyond.
    const bool is_at_rest = misfit * static_cast<float>(pixels) <= 1.01f;
    if (is_at_rest) glyph_to_screen = {};

    const auto draw_pass = [&](Color tint, float stroke, Vec2 shift) {
        if (tint.a <= 0) return;
        // Centres the block between the top of the first line's capitals and the last baseline.
        // Two lines at size 100 get baselines at 25.5 and -96.5, and the capitals reach up to
        // 96.5.
        float baseline =
            em * (line_height * static_cast<float>(fitted.lines.size() - 1) - capital_height) / 2;
        for (const Line& line : fitted.lines) {
            const float slack = size.x - line.width * em;
            const float left = -size.x / 2 + (align == Align::left     ? 0
                                              : align == Align::center ? slack / 2
                                                                       : slack);
            for (std::size_t i = 0; i < line.characters.size(); ++i) {
                const Vec2 pen = to_screen({left + line.offsets[i] * em, baseline}),
                           offset = to_screen.direction(shift);
                const auto snapped = [&](Vec2 v) {
                    return is_at_rest ? Vec2{std::round(v.x), std::round(v.y)} : v;
                };
                // Rounded apart, so that a shadow keeps one distance from all glyphs: an offset of
                // 1.3 is 1 pixel for pens at 10.4 and at 10.6, where rounding the sums would make
                // it 2 and 1.
                glyph_to_screen.origin = snapped(pen) + snapped(offset);
                const Painter::Glyph& glyph = painter.glyph(line.characters[i], pixels, stroke);
                painter.rectangle(glyph.region, glyph_to_screen, glyph.box, tint);
            }
            baseline -= line_height * em;
        }
    };
    const auto [shadow, outline] = effects();
    const float stroke =
        outline ? std::abs(outline->distance.x) * stroke_width * static_cast<float>(pixels) : 0;
    if (shadow) draw_pass(shadow->color, stroke, shadow->distance);
    if (outline) draw_pass(outline->color, stroke, {});
    draw_pass(color, 0, {});
}
