/*
 * Draws the visible interface from back to front, and reads pictures ahead for screens that are
 * shown later. draw_all walks the visible tree and hands each active graphic its transform to the
 * screen and its size; an image then draws its shadow, its outline and itself through the same
 * draw_once. Drawing and warming both take their scale from picture_zoom and the steady scale. The
 * two must keep agreeing, or what was warmed is not what gets drawn.
 */
#include "engine/ui/graphic.h"

#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/visible_tree.h"

namespace {

float canvas_scale() { return Screen::size().x / Canvas::width; }

/// How much a picture of its own size `own` is scaled to fit within `size`, and to fill it.
struct Zooms {
    float fit, fill;
};

Zooms zooms(Vec2 own, Vec2 size) {
    return {std::min(size.x / own.x, size.y / own.y), std::max(size.x / own.x, size.y / own.y)};
}

/// How much an image zooms its picture of own size `own` to draw it over `size`, which is what it asks the
/// painter for. A nine-slice's corners keep their size, or shrink alike when room is short.
float picture_zoom(Image::Fit fit, Vec2 own, Vec2 size) {
    const auto [to_fit, to_fill] = zooms(own, size);
    switch (fit) {
        case Image::Fit::contain: return to_fit;
        // Each border is a third of the picture, so at 1.5 times the fitting zoom two opposite
        // borders just meet on the tighter axis. A picture of 90 by 90 in a room of 30 by 300 fits
        // at 1/3 and is zoomed by 0.5: its corners are 15 wide and fill the 30.
        case Image::Fit::sliced: return std::min(1.0f, to_fit * 1.5f);
        case Image::Fit::stretch:
        case Image::Fit::cover: break;
    }
    return to_fill;
}

/// The screen pixels for each unit of something drawn at `zoom` times its size on the canvas.
float steady_scale_at(float zoom) {
    // Zooms near 1 count as 1 and others go to the nearest quarter, with 0.25 as the least, so an
    // animated scale asks for few different sizes: 0.9 gives 1, 1.3 gives 1.25 and 0.05 gives
    // 0.25.
    return canvas_scale() * (zoom > 0.55f && zoom < 1.15f ? 1 : std::max(std::round(zoom * 4) / 4, 0.25f));
}

}  // namespace

void Graphic::draw_all(Painter& painter) {
    visit_visible_ui([&](const Object& object, const Transform& to_screen) {
        const Graphic* graphic = object.get<Graphic>();
        // Returning skips only this object; the walk still goes on to its children.
        if (!graphic || !graphic->is_active()) return;
        const Vec2 size = object.size();
        // The margin is for text that overflows its rectangle.
        const bool is_on_screen = to_screen.bounds(size + Vec2{200, 200}).overlaps({{}, Screen::size()});
        if (is_on_screen) graphic->draw(painter, to_screen, size);
    });
}

Graphic::Effects Graphic::effects() const {
    Effects found;
    for (const Shadow* effect : object().get_all<Shadow>()) {
        if (!effect->is_active()) continue;
        // An Outline is a Shadow too, so it has to be told apart here. Of several active effects
        // of one kind, the last one counts.
        if (const auto* outline = dynamic_cast<const Outline*>(effect)) {
            found.outline = outline;
        } else {
            found.shadow = effect;
        }
    }
    return found;
}

float Graphic::steady_scale(const Transform& to_screen) {
    return steady_scale_at(std::max(to_screen.x_axis.length(), to_screen.y_axis.length()) / canvas_scale());
}

void Image::warm(Sprite sprite, Vec2 size, Fit fit) {
    if (!sprite || !Display::current()) return;
    // For an object at its normal size the steady scale is canvas_scale() itself, so this is the
    // scale that draw_once will ask for.
    Display::current()->painter().warm(sprite, picture_zoom(fit, sprite.size(), size) * canvas_scale());
}

void Image::warm_all(const Object& root) {
    if (!Display::current()) return;
    FramePainter& painter = Display::current()->painter();
    // An object that is scaled to nothing, to pop in later, counts at its full size.
    const auto warm_below = [&](const auto& self, const Object& object, float zoom) -> void {
        const float own = std::max(std::abs(object.scale().x), std::abs(object.scale().y));
        zoom *= own == 0 ? 1 : own;
        if (const Image* image = object.get<Image>(); image && image->sprite) {
            const Sprite sprite = image->sprite;
            painter.warm(sprite,
                         picture_zoom(image->fit, sprite.size(), object.size()) * steady_scale_at(zoom));
        }
        for (int i = 0; i < object.child_count(); ++i) {
            // An inactive child is left out with its whole subtree, but the root is read whatever
            // its own state.
            if (object.child(i).is_active()) self(self, object.child(i), zoom);
        }
    };
    warm_below(warm_below, root, 1);
}

void Image::draw(Painter& painter, const Transform& to_screen, Vec2 size) const {
    const auto draw_shifted = [&](Vec2 shift, Color tint) {
        // The shift is applied before to_screen, in the object's own units, so the distance of the
        // copy scales and turns with the object.
        draw_once(painter, to_screen * Transform{.origin = shift}, size, tint);
    };
    const auto [shadow, outline] = effects();
    if (shadow) draw_shifted(shadow->distance, shadow->color);
    if (outline) {
        for (const Vec2 side : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
            draw_shifted(outline->distance * side, outline->color);
    }
    const Button* button = object().get<Button>();
    const bool is_dimmed = button && button->has_transition && button->is_held();
    draw_once(painter, to_screen, size, is_dimmed ? blend(color, {0, 0, 0, color.a}, 0.2f) : color);
}

void Image::draw_once(Painter& painter, const Transform& to_screen, Vec2 size, Color tint) const {
    if (size.x <= 0 || size.y <= 0 || tint.a <= 0) return;
    const Bounds area = Bounds::around({}, size);
    if (!sprite) return painter.rectangle({}, to_screen, area, tint);

    const Vec2 own = sprite.size();
    const auto [to_fit, to_fill] = zooms(own, size);
    const float zoom = picture_zoom(fit, own, size);
    const Region picture = painter.region(sprite, zoom * steady_scale(to_screen));
    switch (fit) {
        case Fit::stretch: return painter.rectangle(picture, to_screen, area, tint);
        case Fit::contain:
            return painter.rectangle(picture, to_screen, Bounds::around({}, own * to_fit), tint);
        case Fit::cover: {
            // The part of the picture that is seen, as a fraction around its centre. A picture of
            // 100 by 50 over 100 by 100 is zoomed by 2 to 200 by 100, so the middle half of its
            // width is seen.
            const Vec2 seen{size.x / (own.x * to_fill), size.y / (own.y * to_fill)};
            return painter.rectangle(picture, to_screen, area, tint, Bounds::around({0.5f, 0.5f}, seen));
        }
        case Fit::sliced: break;
    }
    const Vec2 border = own * (zoom / 3);
    const std::array<Vec2, 4> lines{area.min, area.min + border, area.max - border, area.max};
    const std::array<float, 4> thirds{0, 1.0f / 3, 2.0f / 3, 1};
    const bool has_middle = lines[1].x < lines[2].x && lines[1].y < lines[2].y;
    // What lies below may be hidden only where the middle is fully opaque, in the tint as well as
    // in the picture; otherwise it would have to show through.
    if (has_middle && tint.a >= 1 && sprite.silhouette().is_solid_in_middle())
        painter.hide_below(to_screen, {lines[1], lines[2]});
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            painter.rectangle(picture, to_screen,
                              {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, tint,
                              {{thirds[x], thirds[y]}, {thirds[x + 1], thirds[y + 1]}});
        }
    }
}

void Gradient::draw(Painter& painter, const Transform& to_screen, Vec2 size) const {
    if (stops.empty()) return;
    const Bounds area = Bounds::around({}, size);
    // A point on the rectangle, at `along` of the way through the stops and `beside` of the way across.
    const auto point = [&](float along, float beside) {
        const Vec2 fraction = is_across ? Vec2{along, beside} : Vec2{beside, along};
        return to_screen(area.min + (area.max - area.min) * fraction);
    };
    const auto shade = [&](float opacity) { return color.with_alpha(color.a * clamp01(opacity)); };
    // The first and the last shades reach on to the edges.
    const auto stop_at = [&](std::ptrdiff_t index) -> Stop {
        if (index < 0) return {0, stops.front().opacity};
        if (index >= std::ssize(stops)) return {1, stops.back().opacity};
        return stops[static_cast<std::size_t>(index)];
    };
    // Starts one before the first stop and ends one past the last, so n stops make n + 1 bands.
    // Opacity 0 at 0.2 and 1 at 0.8 give a band up to 0.2 that is skipped as invisible, a ramp up
    // to 0.8 and an even band up to 1.
    for (std::ptrdiff_t stop = -1; stop < std::ssize(stops); ++stop) {
        const Stop from = stop_at(stop), to = stop_at(stop + 1);
        const float start = clamp01(from.at), end = clamp01(to.at);
        // Two stops at one place make a band without width, which is skipped and leaves a hard
        // edge.
        if (end <= start || (from.opacity <= 0 && to.opacity <= 0)) continue;
        painter.quad({}, {{{point(start, 0), {}, shade(from.opacity)},
                           {point(start, 1), {}, shade(from.opacity)},
                           {point(end, 1), {}, shade(to.opacity)},
                           {point(end, 0), {}, shade(to.opacity)}}});
    }
}
