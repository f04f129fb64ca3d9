#include "engine/render/texture_store.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/platform/workers.h"
#include "engine/render/render_thread.h"

namespace {

/// Pictures larger than the pieces of the interface would take the room that those need. The interface draws
/// its frames, icons and glyphs by turns, and on one page they are a single draw call.
constexpr int max_shared_side = 600, max_shared_picture_side = 200;
/// Only the first page takes pictures. Those after it hold the glyphs that overflow, and are smaller, since a
/// page costs its whole size in memory from the first glyph on it.
constexpr TextureStore::Size first_page{2048, 896}, later_page{1024, (max_shared_side + 2 + 7) / 8 * 8};

std::uint8_t* pixel(Bitmap& bitmap, std::ptrdiff_t x, std::ptrdiff_t y) {
    return &bitmap.pixels[4 * (y * bitmap.width + x)];
}

/// Clear pixels are black in the files, and filtering would blend that into a dark fringe.
void bleed_colour_outwards(Bitmap& bitmap) {
    const auto share = [](std::uint8_t* a, std::uint8_t* b) {
        if ((a[3] == 0) != (b[3] == 0)) a[3] == 0 ? std::memcpy(a, b, 3) : std::memcpy(b, a, 3);
    };
    for (int y = 0; y + 1 < bitmap.height; ++y) {
        std::uint8_t* here = pixel(bitmap, 0, y);
        std::uint8_t* below = pixel(bitmap, 0, y + 1);
        for (int x = 0; x + 1 < bitmap.width; ++x, here += 4, below += 4) {
            share(here, here + 4);
            share(here, below);
        }
    }
}

/// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Bitmap with_border(Bitmap& inner) {
    Bitmap outer{inner.width + 2, inner.height + 2, {}};
    outer.pixels.resize(std::size_t{4} * outer.width * outer.height);
    for (int y = 0; y < outer.height; ++y) {
        const int row = std::clamp(y - 1, 0, inner.height - 1);
        std::memcpy(pixel(outer, 0, y), pixel(inner, 0, row), 4);
        std::memcpy(pixel(outer, 1, y), pixel(inner, 0, row), std::size_t{4} * inner.width);
        std::memcpy(pixel(outer, outer.width - 1, y), pixel(inner, inner.width - 1, row), 4);
    }
    return outer;
}

Vec2 share_of(int x, int y, TextureStore::Size page) {
    return {static_cast<float>(x) / static_cast<float>(page.width),
            static_cast<float>(y) / static_cast<float>(page.height)};
}

}  // namespace

bool TextureStore::goes_on_a_page(Use use, int width, int height) const {
    if (std::max(width, height) > max_shared_side) return false;
    if (use == Use::glyph) return true;
    // The end of the first page is kept for glyphs: a text spread over two takes a draw call for each letter.
    const bool has_room =
        shelves_.empty() ||
        (pages_in_use_ == 1 && shelves_.back().y + shelves_.back().height < first_page.height * 5 / 8);
    return has_room && std::max(width, height) <= max_shared_picture_side;
}

Region TextureStore::reserve(Use use, const Picture::Header& header, std::function<Bitmap()> make_pixels) {
    const auto [width, height, is_opaque] = header;
    if (!goes_on_a_page(use, width, height)) {
        orders_.push_back(
            {header, std::move(make_pixels), large_.emplace_back(renderer_.make_texture(width, height))});
        return {orders_.back().texture, {0, 0}, {1, 1}, is_opaque};
    }
    Shelf& shelf = shelf_for(width + 2, height + 2);
    const int x = std::exchange(shelf.used_width, shelf.used_width + width + 2);
    orders_.push_back({header, std::move(make_pixels), shelf.page, x, shelf.y, true});
    return {shelf.page, share_of(x + 1, shelf.y + 1, shelf.page_size),
            share_of(width, height, shelf.page_size), is_opaque};
}

Bitmap TextureStore::Order::prepare() const {
    Bitmap bitmap = make_pixels();
    if (bitmap.width != header.width || bitmap.height != header.height) {
        throw std::runtime_error("A picture changed while it was being read");
    }
    if (!header.is_opaque) bleed_colour_outwards(bitmap);
    if (is_on_page) return with_border(bitmap);
    return bitmap;
}

std::size_t TextureStore::fill() {
    if (orders_.empty()) return 0;
    // The frame before may still hold the pixels of pictures that it is handing to the renderer. A popup
    // loads its pictures over the frames of its opening, and those would otherwise all be in memory at once.
    renderer_.wait_until_drawn();
    std::vector<Order> orders = std::exchange(orders_, {});
    // The largest first, so that no core is left with one at the end.
    std::ranges::sort(orders, std::greater(), &Order::area);

    // Read side by side, and uploaded a part at a time, since a level's pictures come to tens of megabytes
    // and the renderer copies them far faster than they are read. The parts are set by size alone, so that
    // however the reading goes, the renderer is handed the same orders and its buffers grow alike. A part's
    // pictures hold their bytes until it is handed over, and the workers begin them in order, so a part can
    // always be finished. The last part goes with the frame.
    Workers& pool = workers();
    const std::size_t most_in_a_part = pool.most_bytes_held() / 2;
    std::vector<std::size_t> part_ends;
    std::size_t in_part = 0;
    for (std::size_t order = 0; order < orders.size(); ++order) {
        const std::size_t bytes = orders[order].bytes();
        if (in_part > 0 && in_part + bytes > most_in_a_part) {
            part_ends.push_back(order);
            in_part = 0;
        }
        in_part += bytes;
    }
    part_ends.push_back(orders.size());

    std::vector<Workers::Job<Bitmap>> reading;
    reading.reserve(orders.size());
    for (const Order& order : orders) {
        reading.push_back(pool.run_holding(order.bytes(), [&order] { return order.prepare(); }));
    }
    // The renderer makes the textures while the pictures are read.
    renderer_.upload_ahead();
    std::vector<Bitmap> bitmaps(orders.size());
    std::size_t part_begin = 0, handed = 0;
    for (const std::size_t part_end : part_ends) {
        for (std::size_t order = part_begin; order < part_end; ++order) bitmaps[order] = reading[order].get();
        for (std::size_t order = part_begin; order < part_end; ++order) {
            handed += bitmaps[order].pixels.size();
            renderer_.fill_texture(orders[order].texture, orders[order].x, orders[order].y,
                                   std::move(bitmaps[order]));
        }
        if (part_end < orders.size()) renderer_.upload();
        for (std::size_t order = part_begin; order < part_end; ++order) reading[order] = {};
        part_begin = part_end;
    }
    return handed;
}

TextureStore::Shelf& TextureStore::shelf_for(int width, int height) {
    for (Shelf& shelf : shelves_) {
        const bool suits = height <= shelf.height && 3 * height >= 2 * shelf.height - 16;
        if (suits && shelf.used_width + width <= shelf.page_size.width) return shelf;
    }
    height = (height + 7) / 8 * 8;
    if (!shelves_.empty()) {
        const Shelf last = shelves_.back();
        const int y = last.y + last.height;
        if (y + height <= last.page_size.height) {
            return shelves_.emplace_back(Shelf{last.page, last.page_size, y, height});
        }
    }
    const Size size = pages_in_use_ == 0 ? first_page : later_page;
    if (pages_in_use_ == std::ssize(pages_))
        pages_.push_back(renderer_.make_texture(size.width, size.height));
    return shelves_.emplace_back(Shelf{pages_[pages_in_use_++], size, 0, height});
}

void TextureStore::clear() {
    orders_.clear();
    shelves_.clear();
    for (const TextureId texture : large_) renderer_.free_texture(texture);
    large_.clear();
    pages_in_use_ = 0;
}
