#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace {
std::vector<Drawable*> back_to_front;
}

void Drawable::on_enable() {
    const auto nearer = std::upper_bound(back_to_front.begin(), back_to_front.end(), order,
                                         [](int own, const Drawable* other) { return own < other->order; });
    back_to_front.insert(nearer, this);
}

void Drawable::on_disable() { std::erase(back_to_front, this); }

void Drawable::draw_all(Painter& painter) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const View view{camera->to_screen(), camera->view(), camera->pixels_per_unit()};
    for (const Drawable* drawable : back_to_front) drawable->draw(painter, view);
}

Transform SpriteRenderer::quad() const {
    const Vec2 size = sprite.size() / pixels_per_unit;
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
