#include "engine/render/painter.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/render/screen.h"

namespace {

std::uint8_t to_byte(float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255.99f); }

/// A hider or a quad smaller than this, in screens, would save less than its cutting costs.
constexpr float least_worth_cutting = 0.03f;

Bounds bounds_of(const Quad& quad) {
    Bounds box{quad[0].position, quad[0].position};
    for (const RenderThread::Vertex& corner : quad) box = box.joined({corner.position, corner.position});
    return box;
}

float area_of(const Bounds& box) { return (box.max.x - box.min.x) * (box.max.y - box.min.y); }

std::size_t level_for(float scale) {
    // A slight enlargement does not show, and neither does shrinking to a half.
    constexpr float max_enlargement = 1.15f;
    const auto& scales = Picture::scales;
    std::size_t level = 0;
    while (level + 1 < scales.size() && scales[level] * max_enlargement < scale) ++level;
    return level;
}

}  // namespace

Painter::Painter(RenderThread& renderer) : renderer_(renderer), store_(renderer) {}

Painter::~Painter() = default;

Region Painter::region(Sprite sprite, float scale) {
    if (!sprite) return {};
    const std::size_t level = level_for(scale);
    if (rehearsed_) {
        if (!made_for(sprite.picture_, level, scale))
            rehearsed_->try_emplace({sprite.picture_, level}, sprite, scale);
        return {};
    }
    if (const Region* made = made_for(sprite.picture_, level, scale)) return *made;
    return load(sprite.picture_, level);
}

const Region* Painter::made_for(const Picture* picture, std::size_t level, float scale) const {
    const auto found = pictures_.find(picture);
    if (found == pictures_.end()) return nullptr;
    const auto& made = found->second;
    if (made[level].texture) return &made[level];
    // The next scale up does as well, and better than a texture more.
    const auto& scales = Picture::scales;
    if (level + 1 < scales.size() && made[level + 1].texture && scales[level + 1] <= 2 * scale) {
        return &made[level + 1];
    }
    return nullptr;
}

Region Painter::load(Picture* picture, std::size_t level) {
    std::shared_ptr<std::future<Bitmap>> read_ahead;
    if (const auto warmed = warming_.find({picture, level}); warmed != warming_.end()) {
        read_ahead = std::move(warmed->second);
        warming_.erase(warmed);
    }
    auto& loaded = pictures_[picture];
    // Only one scale at a time may write the silhouette, since they are read side by side.
    const bool is_first = std::ranges::none_of(loaded, &Region::texture);
    const Picture::Header header = picture->read_header(Picture::scales[level]);
    return loaded[level] = store_.reserve(
               TextureStore::Use::picture, header,
               [picture, level, read_ahead, traces = is_first && !header.is_opaque] {
                   Bitmap bitmap = read_ahead ? read_ahead->get() : picture->read(Picture::scales[level]);
                   if (traces) picture->silhouette = Silhouette(bitmap);
                   return bitmap;
               });
}

void Painter::load_warmed() {
    // Making a texture takes the renderer about two milliseconds for each million pixels, and filling it
    // more. So a large one is made in a frame of its own, and several small ones in one.
    constexpr int most_pixels_a_frame = 500'000;
    int pixels = 0;
    for (auto warmed = warming_.begin(); warmed != warming_.end() && pixels < most_pixels_a_frame;) {
        const auto [picture, level] = warmed->first;
        const bool is_read = warmed->second->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        ++warmed;  // Loading the picture lets go of its entry.
        if (!is_read) continue;
        const Picture::Header header = picture->read_header(Picture::scales[level]);
        pixels += header.width * header.height;
        load(picture, level);
    }
}

void Painter::warm(Sprite sprite, float scale) {
    if (!sprite) return;
    const std::size_t level = level_for(scale);
    Picture* picture = sprite.picture_;
    if (made_for(picture, level, scale) || warming_.contains({picture, level})) return;
    warming_[{picture, level}] = std::make_shared<std::future<Bitmap>>(
        std::async(std::launch::async, [picture, level] { return picture->read(Picture::scales[level]); }));
}

void Painter::rehearse(const std::function<void()>& draw) {
    rehearsed_.emplace();
    draw();
    const auto rehearsed = std::move(*std::exchange(rehearsed_, std::nullopt));
    struct Asked {
        int pixels;
        Sprite sprite;
        float scale;
    };
    std::vector<Asked> asked;
    asked.reserve(rehearsed.size());
    for (const auto& [key, sprite_and_scale] : rehearsed) {
        const Picture::Header header = key.first->read_header(Picture::scales[key.second]);
        asked.push_back({header.width * header.height, sprite_and_scale.first, sprite_and_scale.second});
    }
    // The largest take longest to read. The small ones are read side by side in the frame, as ever.
    std::ranges::sort(asked, std::greater(), &Asked::pixels);
    int pixels_left = TextureStore::most_pixels_waiting;
    for (const Asked& picture : asked) {
        if (picture.pixels > pixels_left) continue;
        pixels_left -= picture.pixels;
        warm(picture.sprite, picture.scale);
    }
}

const Painter::Glyph& Painter::glyph(char32_t character, int pixels, float stroke) {
    static const Glyph unseen;
    if (rehearsed_) return unseen;
    constexpr float stroke_steps = 4;
    const int steps = round_to_int(stroke * stroke_steps);
    const std::uint64_t key =
        std::uint64_t{character} << 32 | static_cast<std::uint64_t>(pixels << 16 | steps);
    const auto [entry, is_new] = glyphs_.try_emplace(key);
    if (!is_new) return entry->second;

    auto& shape = shapes_[key & ~std::uint64_t{0xFFFF}];
    if (!shape) shape = Fonts::rasterise(character, pixels);
    if (shape->coverage.empty()) return entry->second;

    stroke = static_cast<float>(steps) / stroke_steps;
    const int margin = shape->margin(stroke);
    const Picture::Header header{shape->width + 2 * margin, shape->height + 2 * margin};
    const Vec2 size{static_cast<float>(header.width), static_cast<float>(header.height)};
    const Vec2 corner{static_cast<float>(shape->left - margin),
                      static_cast<float>(shape->top + margin) - size.y};
    const Region region =
        store_.reserve(TextureStore::Use::glyph, header, [&shape, stroke] { return shape->grown(stroke); });
    return entry->second = {region, {corner, corner + size}};
}

void Painter::quad(const Region& region, const std::array<Corner, 4>& corners) {
    if (rehearsed_) return;
    const float screen_height = Screen::size().y;
    bool blends = !region.is_opaque;
    Bounds covers{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        const Color color = corner.color;
        const Vec2 uv = region.top_left + region.size * Vec2{clamp01(corner.uv.x), 1 - clamp01(corner.uv.y)};
        vertices_.push_back({{corner.position.x, screen_height - corner.position.y},
                             to_byte(color.r),
                             to_byte(color.g),
                             to_byte(color.b),
                             to_byte(color.a),
                             uv});
        blends |= color.a < 1;
        covers = covers.joined({corner.position, corner.position});
    }
    quad_batches_.push_back(batch_for(region.texture, blends, covers));
}

int Painter::batch_for(TextureId texture, bool blends, const Bounds& covers) {
    // Looking further back finds little more in a frame of ours, and costs a test per batch per quad.
    constexpr int look_back = 16;
    const int last = static_cast<int>(batches_.size()) - 1;
    for (int index = last; index >= std::max(0, last - look_back); --index) {
        Batch& batch = batches_[index];
        if (batch.texture == texture && batch.blends == blends) {
            batch.covers = batch.covers.joined(covers);
            ++batch.quads;
            return index;
        }
        if (batch.covers.overlaps(covers)) break;
    }
    batches_.push_back({texture, blends, covers, 0, 1});
    return last + 1;
}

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

void Painter::hide_below(const Transform& to_screen, const Bounds& area) {
    if (rehearsed_) return;
    if (to_screen.x_axis.y != 0 || to_screen.y_axis.x != 0) return;
    const float screen_height = Screen::size().y;
    const auto flipped = [&](Vec2 point) { return Vec2{point.x, screen_height - point.y}; };
    const Vec2 one = flipped(to_screen(area.min)), other = flipped(to_screen(area.max));
    const Bounds hides{{std::min(one.x, other.x), std::min(one.y, other.y)},
                       {std::max(one.x, other.x), std::max(one.y, other.y)}};
    const Vec2 screen = Screen::size();
    if (area_of(hides) < least_worth_cutting * screen.x * screen.y) return;
    hiders_.push_back({quad_batches_.size(), hides});
}

void Painter::leave_out_hidden() {
    if (hiders_.empty()) return;
    const Vec2 screen = Screen::size();
    const float least_area = least_worth_cutting * screen.x * screen.y;
    kept_vertices_.clear();
    kept_batches_.clear();
    std::array<Quad, 4> pieces;
    std::size_t first_hider = 0;
    for (std::size_t quad = 0; quad < quad_batches_.size(); ++quad) {
        while (first_hider < hiders_.size() && hiders_[first_hider].first_above <= quad) ++first_hider;
        Quad whole;
        std::copy_n(&vertices_[4 * quad], 4, whole.begin());
        const bool is_large = area_of(bounds_of(whole)) >= least_area;
        // The quad as the hiders above it have cut it so far.
        parts_.assign(1, whole);
        for (std::size_t hider = first_hider; hider < hiders_.size() && !parts_.empty(); ++hider) {
            const Bounds& hides = hiders_[hider].hides;
            cut_.clear();
            for (const Quad& part : parts_) {
                if (is_large) {
                    const int count = cut_out(part, hides, pieces);
                    cut_.insert(cut_.end(), pieces.begin(), pieces.begin() + count);
                } else if (!hides.contains(bounds_of(part))) {
                    cut_.push_back(part);
                }
            }
            std::swap(parts_, cut_);
        }
        for (const Quad& part : parts_) {
            kept_vertices_.insert(kept_vertices_.end(), part.begin(), part.end());
            kept_batches_.push_back(quad_batches_[quad]);
        }
    }
    std::swap(vertices_, kept_vertices_);
    std::swap(quad_batches_, kept_batches_);
    for (Batch& batch : batches_) batch.quads = 0;
    for (const int batch : quad_batches_) ++batches_[static_cast<std::size_t>(batch)].quads;
}

int cut_out(const Quad& quad, const Bounds& hole, std::array<Quad, 4>& pieces) {
    const Bounds box = bounds_of(quad);
    const auto keep_whole = [&] {
        pieces[0] = quad;
        return 1;
    };
    if (hole.contains(box)) return 0;
    if (!(box.min.x < hole.max.x && hole.min.x < box.max.x && box.min.y < hole.max.y &&
          hole.min.y < box.max.y))
        return keep_whole();
    // The corners of an upright rectangle, by where they stand.
    const auto corner_at = [&](float x, float y) -> const RenderThread::Vertex* {
        const auto found = std::ranges::find_if(quad, [&](const RenderThread::Vertex& corner) {
            return corner.position == Vec2{x, y};
        });
        return found == quad.end() ? nullptr : &*found;
    };
    const RenderThread::Vertex *low = corner_at(box.min.x, box.min.y),
                               *across = corner_at(box.max.x, box.min.y),
                               *up = corner_at(box.min.x, box.max.y), *far = corner_at(box.max.x, box.max.y);
    if (!low || !across || !up || !far || box.min.x == box.max.x || box.min.y == box.max.y)
        return keep_whole();

    // Evenly: the far corner is where the other three say it is.
    const auto channels = [](const RenderThread::Vertex& corner) {
        const auto channel = [](std::uint8_t value) { return static_cast<float>(value); };
        return std::array<float, 6>{corner.uv.x,       corner.uv.y,       channel(corner.r),
                                    channel(corner.g), channel(corner.b), channel(corner.a)};
    };
    const auto at_low = channels(*low), at_across = channels(*across), at_up = channels(*up),
               at_far = channels(*far);
    for (std::size_t i = 0; i < at_low.size(); ++i) {
        const float expected = at_across[i] + at_up[i] - at_low[i];
        if (std::abs(at_far[i] - expected) > (i < 2 ? 1e-5f : 0.5f)) return keep_whole();
    }
    const auto corner = [&](float x, float y) {
        const float along = (x - box.min.x) / (box.max.x - box.min.x),
                    down = (y - box.min.y) / (box.max.y - box.min.y);
        const auto value = [&](std::size_t i) {
            return at_low[i] + along * (at_across[i] - at_low[i]) + down * (at_up[i] - at_low[i]);
        };
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint8_t>(std::clamp(std::lround(value(i)), 0L, 255L));
        };
        return RenderThread::Vertex{{x, y}, byte(2), byte(3), byte(4), byte(5), {value(0), value(1)}};
    };
    int count = 0;
    const auto piece = [&](float left, float top, float right, float bottom) {
        if (left < right && top < bottom)
            pieces[count++] = {corner(left, top), corner(right, top), corner(right, bottom),
                               corner(left, bottom)};
    };
    const float top = std::max(box.min.y, hole.min.y), bottom = std::min(box.max.y, hole.max.y);
    piece(box.min.x, box.min.y, box.max.x, top);
    piece(box.min.x, bottom, box.max.x, box.max.y);
    piece(box.min.x, top, std::min(box.max.x, hole.min.x), bottom);
    piece(std::max(box.min.x, hole.max.x), top, box.max.x, bottom);
    return count;
}

void Painter::submit() {
    leave_out_hidden();
    hiders_.clear();
    load_warmed();
    store_.fill();
    shapes_.clear();
    // Each batch's quads side by side, in the order they were drawn.
    int first_quad = 0;
    for (Batch& batch : batches_) {
        batch.first_quad = first_quad;
        first_quad += std::exchange(batch.quads, 0);
    }
    in_batches_.resize(vertices_.size());
    for (std::size_t quad = 0; quad < quad_batches_.size(); ++quad) {
        Batch& batch = batches_[static_cast<std::size_t>(quad_batches_[quad])];
        std::copy_n(&vertices_[4 * quad], 4,
                    &in_batches_[std::size_t{4} * (batch.first_quad + batch.quads++)]);
    }
    for (const Batch& batch : batches_) {
        renderer_.draw_quads(
            batch.texture, batch.blends,
            std::span(in_batches_).subspan(std::size_t{4} * batch.first_quad, std::size_t{4} * batch.quads));
    }
    quad_batches_.clear();
    vertices_.clear();
    batches_.clear();

    // Resizing the window leaves pages full of glyphs at sizes that nobody draws any more.
    constexpr int spare_pages = 1;
    if (page_budget_ == 0) page_budget_ = 2 * store_.page_count() + spare_pages;
    if (store_.page_count() > page_budget_) forget_textures();
}

void Painter::forget_textures() {
    pictures_.clear();
    warming_.clear();
    glyphs_.clear();
    store_.clear();
    page_budget_ = 0;
}
