/*
 * Keeps the active drawables sorted from back to front as they are enabled and disabled, so that a
 * frame is one pass over the list, skipping those whose stretch of x is out of view.
 */
#include "engine/render/drawable.h"

#include <limits>

#include "engine/engine_state.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace {

using Entry = Drawables::Entry;

std::vector<Entry>& back_to_front() { return engine_state().drawables.back_to_front; }

}  // namespace

void Drawable::on_enable() {
    // The stretch is fixed here, from the position at this moment. Without a `reach` it is
    // infinite and the drawable is never skipped.
    const float x = object().position().x, margin = reach.value_or(std::numeric_limits<float>::infinity());
    // Inserting after the equals keeps them in the order they were enabled.
    const auto nearer = std::ranges::upper_bound(back_to_front(), order, {}, &Entry::order);
    back_to_front().insert(nearer, {this, order, x - margin, x + margin});
}

void Drawable::on_disable() {
    std::erase_if(back_to_front(), [this](const Entry& entry) { return entry.drawable == this; });
}

void Drawable::draw_all(Painter& painter) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const View view{camera->to_screen(), camera->view(), camera->pixels_per_unit()};
    for (const Entry& entry : back_to_front()) {
        if (entry.from_x < view.bounds.max.x && entry.to_x > view.bounds.min.x)
            entry.drawable->draw(painter, view);
    }
}

Transform SpriteRenderer::quad() const {
    const Vec2 size = sprite.size() / pixels_per_unit;
    // Shifts the unit square so that the pivot lands on the object: a pivot of (0.5, 0) raises the
    // picture by half its height.
    return object().to_world() * Transform{{size.x, 0}, {0, size.y}, (Vec2{0.5f, 0.5f} - pivot) * size};
}

Bounds SpriteRenderer::bounds() const { return quad().bounds({1, 1}); }

void SpriteRenderer::draw(Painter& painter, const View& view) const {
    painter.sprite(sprite, view.to_screen * quad(), color);
}

void SpriteLink::draw(Painter& painter, const View& view) const {
    if (!from || !to) return;
    const Vec2 start = from->position(), along = to->position() - start;
    if (max_length && along.length() > *max_length) return;
    const Vec2 across = Vec2{-along.y, along.x}.normalized() * width;
    const Vec2 middle = start + along / 2;
    const bool is_upright = sprite.size().y > sprite.size().x;
    painter.sprite(
        sprite,
        view.to_screen * (is_upright ? Transform{across, -along, middle} : Transform{along, across, middle}),
        color);
}
