/*
 * Draws the sky and the sliding layers, leaving out much of what nearer things hide.
 * `Backdrop::draw` begins a cover from the ground's heights and goes through the layers from front
 * to back: each `PlacedLayer` copies the cover it finds and passes on one that is at least as
 * high. Painting comes after that, from the sky to the nearest layer, since a layer's cover
 * depends on those in front of it.
 */
#include "engine/render/backdrop.h"

#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/terrain_renderer.h"

namespace {

constexpr float reference_height = 900, reference_pixels_per_unit = 45;
constexpr float horizon = 0.35f * reference_height;
constexpr float max_vertical_slide = 60;
constexpr int column_count = 64;

/// For each column of the screen, the height below which something nearer will cover it.
using Cover = std::array<float, column_count>;

// Takes `column_count` itself too, which gives the right edge of the screen. Neighbouring columns
// compute their shared edge alike, so no seam opens between them.
float column_edge(int column) { return Screen::size().x * static_cast<float>(column) / column_count; }

// Scales around the middle of the screen: at scale 1 on a screen 900 high, the horizon's 315 stays
// 315, and at scale 2 on one 1800 high it becomes 630.
float to_screen_y(float y, float scale) { return Screen::size().y / 2 + (y - reference_height / 2) * scale; }

/// A gradient across the screen, where it is not covered.
void fill_band(Painter& painter, const Cover& cover, float low, Color low_color, float high,
               Color high_color) {
    // One quad spans the whole width, so it can only start at the lowest cover of all columns. The
    // colour there is blended to keep the gradient in place: from 100 to 300 with a lowest cover
    // of 200, it starts halfway between the two colours.
    const float bottom = std::max(low, std::ranges::min(cover));
    if (bottom >= high) return;
    const Color color = blend(low_color, high_color, (bottom - low) / (high - low));
    const float width = Screen::size().x;
    painter.quad({}, {{{{0, bottom}, {}, color},
                       {{width, bottom}, {}, color},
                       {{width, high}, {}, high_color},
                       {{0, high}, {}, high_color}}});
}

/// A layer as it lies on the screen in this frame.
class PlacedLayer {
public:
    PlacedLayer(const Backdrop::Layer& layer, Vec2 travel, float scale, const Cover& cover)
        : layer_(layer), scale_(scale), size_(layer.sprite.size() * scale), cover_(cover) {
        // Small climbs slide the layer at a quarter of its parallax, and tanh levels larger ones
        // off, so it never moves further than `max_vertical_slide` either way.
        const float slide =
            max_vertical_slide * std::tanh(travel.y * layer.parallax / (4 * max_vertical_slide));
        const float shift = travel.x * layer.parallax * scale;
        // fmod keeps the sign of the shift: a shift of -30 puts the corner of a repeated picture
        // at 30, and the first column then asks for tiles from -30 on.
        corner_ = {layer.x ? *layer.x * Screen::size().x - size_.x / 2 - shift : -std::fmod(shift, size_.x),
                   to_screen_y(layer.bottom - slide, scale)};
    }

    /// What is covered for the layers behind this one.
    Cover cover_behind() const {
        Cover cover = cover_;
        // A layer without `below` leaves the cover as it was, since the world behind may show
        // under its picture.
        for (int column = 0; column < column_count && layer_.below; ++column) {
            // A picture drawn once may miss part of a column, so it counts as solid only up to its
            // lower edge, under which `below` fills the full width. A repeated one counts up to
            // the lowest solid height among its pieces.
            float solid = layer_.x ? 0 : 1;
            for_each_piece(column, [&](float, float, float from, float to) {
                solid = std::min(solid, layer_.sprite.silhouette().between(from, to).solid);
            });
            cover[column] = std::max(cover[column], corner_.y + solid * size_.y);
        }
        return cover;
    }

    void draw(Painter& painter) const {
        if (layer_.below) fill_band(painter, cover_, 0, *layer_.below, corner_.y, *layer_.below);
        const Region region = painter.region(layer_.sprite, scale_);
        for (int column = 0; column < column_count; ++column) {
            for_each_piece(column, [&](float left, float right, float from, float to) {
                const Silhouette::Column shape = layer_.sprite.silhouette().between(from, to);
                // The cover as a fraction of the picture's height: a cover of 300 over a corner at
                // 200 and a height of 400 gives 0.25. The same fraction goes into the picture's
                // coordinates below, so the cut does not stretch it.
                const float low = std::max(shape.bottom, (cover_[column] - corner_.y) / size_.y);
                if (low >= shape.top) return;
                const Bounds area{{left, corner_.y + low * size_.y},
                                  {right, corner_.y + shape.top * size_.y}};
                painter.rectangle(region, {}, area, {}, {{from, low}, {to, shape.top}});
            });
        }
    }

private:
    /// Calls `piece` with the screen's x and the picture's fractions of each stretch of it in that column.
    template <class Piece>
    void for_each_piece(int column, const Piece& piece) const {
        const float left = column_edge(column), right = column_edge(column + 1);
        for_each_tile(left - corner_.x, right - corner_.x, size_.x, [&](float from, float to, float start) {
            // The tile that starts at 0 is the picture itself; the others are its repeats.
            if (layer_.x && start != 0) return;
            piece(from + corner_.x, to + corner_.x, (from - start) / size_.x, (to - start) / size_.x);
        });
    }

    const Backdrop::Layer& layer_;
    float scale_;
    Vec2 size_, corner_;
    Cover cover_;
};

}  // namespace

void Backdrop::draw(Painter& painter, const View& view) const {
    Cover cover{};
    for (int column = 0; column < column_count && ground; ++column) {
        const auto world_x = [&](int edge) { return view.to_screen.inverse({column_edge(edge), 0}).x; };
        const float height = ground->lowest_between(world_x(column), world_x(column + 1));
        // One pixel short of the ground's lowest point in the column, so the backdrop reaches
        // slightly under the ground. Without a ground the cover stays 0 and nothing is cut.
        cover[column] = std::max(view.to_screen.origin.y + height * view.pixels_per_unit - 1, 0.0f);
    }

    const float scale = view.pixels_per_unit / reference_pixels_per_unit;
    std::vector<PlacedLayer> front_to_back;
    front_to_back.reserve(layers.size());
    const Vec2 travel = view.bounds.center() * reference_pixels_per_unit;
    for (std::size_t i = layers.size(); i-- > 0;) {
        cover = front_to_back.emplace_back(layers[i], travel, scale, cover).cover_behind();
    }

    float high = Screen::size().y;
    // With three colours at scale 1 on a screen 900 high, each band is (900 - 315) / 2 = 292.5
    // high. The loop leaves `high` at the horizon, from where the last colour fills the rest.
    const float step = (high - to_screen_y(horizon, scale)) / static_cast<float>(sky.size() - 1);
    for (std::size_t i = 1; i < sky.size(); ++i, high -= step)
        fill_band(painter, cover, high - step, sky[i], high, sky[i - 1]);
    fill_band(painter, cover, 0, sky.back(), high, sky.back());
    for (std::size_t i = front_to_back.size(); i-- > 0;) front_to_back[i].draw(painter);
}
