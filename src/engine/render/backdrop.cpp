#include "engine/render/backdrop.h"

#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace {

constexpr float reference_height = 900, reference_pixels_per_unit = 45;
constexpr float horizon = 0.35f * reference_height;
constexpr float max_vertical_slide = 60;

void fill_band(Painter& painter, float low, Color low_color, float high, Color high_color) {
    if (high <= low) return;
    const float width = Screen::size().x;
    painter.quad({}, {{{{0, low}, {}, low_color},
                       {{width, low}, {}, low_color},
                       {{width, high}, {}, high_color},
                       {{0, high}, {}, high_color}}});
}

}  // namespace

void Backdrop::draw(Painter& painter, const View& view) const {
    const Vec2 screen = Screen::size();
    const float scale = view.pixels_per_unit / reference_pixels_per_unit;
    const Vec2 travel = view.bounds.center() * reference_pixels_per_unit;
    const auto to_screen_y = [&](float y) { return screen.y / 2 + (y - reference_height / 2) * scale; };
    const auto bottom_of = [&](const Layer& layer) {
        const float slide =
            max_vertical_slide * std::tanh(travel.y * layer.parallax / (4 * max_vertical_slide));
        return to_screen_y(layer.bottom - slide);
    };
    // Below this height the layers from `first` on hide whatever is behind them, so it need not be drawn.
    const auto hidden_below = [&](std::size_t first) {
        float height = 0;
        for (std::size_t i = first; i < layers.size(); ++i) {
            if (layers[i].below) height = std::max(height, bottom_of(layers[i]));
        }
        return height;
    };

    const float sky_step = (screen.y - to_screen_y(horizon)) / static_cast<float>(sky.size() - 1);
    float high = screen.y;
    for (std::size_t i = 1; i < sky.size(); ++i, high -= sky_step)
        fill_band(painter, high - sky_step, sky[i], high, sky[i - 1]);
    fill_band(painter, hidden_below(0), sky.back(), high, sky.back());

    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const Region region = painter.region(layer.sprite, scale);
        const Vec2 size = layer.sprite.size() * scale;
        const float bottom = bottom_of(layer), shift = travel.x * layer.parallax * scale;
        const auto draw_at = [&](float left) {
            painter.rectangle(region, {}, {{left, bottom}, {left + size.x, bottom + size.y}}, {});
        };
        if (layer.below) fill_band(painter, hidden_below(i + 1), *layer.below, bottom, *layer.below);
        if (layer.x) {
            draw_at(*layer.x * screen.x - size.x / 2 - shift);
            continue;
        }
        float left = size.x * std::floor(shift / size.x) - shift;
        while (left < screen.x) draw_at(std::exchange(left, left + size.x));
    }
}
