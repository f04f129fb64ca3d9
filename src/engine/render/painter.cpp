#include "engine/render/painter.h"

#include "engine/render/screen.h"

void Painter::rectangle(const Region& region, const Transform& to_screen, const Bounds& area, Color color,
                        const Bounds& part) {
    if (color.a <= 0 || area.min.x == area.max.x || area.min.y == area.max.y) return;
    quad(region, {{{to_screen(area.min), part.min, color},
                   {to_screen({area.max.x, area.min.y}), {part.max.x, part.min.y}, color},
                   {to_screen(area.max), part.max, color},
                   {to_screen({area.min.x, area.max.y}), {part.min.x, part.max.y}, color}}});
}

void Painter::sprite(Sprite sprite, const Transform& to_screen, Color color) {
    if (!sprite || !to_screen.bounds({1, 1}).overlaps({{}, Screen::size()})) return;
    const Vec2 size = sprite.size();
    const float scale = std::max(to_screen.x_axis.length() / size.x, to_screen.y_axis.length() / size.y);
    rectangle(region(sprite, scale), to_screen, Bounds::around({}, {1, 1}), color);
}
