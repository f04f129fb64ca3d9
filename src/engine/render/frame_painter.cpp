#include "engine/render/frame_painter.h"

#include "engine/platform/memory.h"
#include "engine/render/rehearsal.h"

Region FramePainter::region(Sprite sprite, float scale) {
    if (!sprite) return {};
    const PictureScales::Key key = PictureScales::key_for(sprite, scale);
    if (const Region* made = scales_.made_for(key, scale)) return *made;
    return scales_.load(key, read_ahead_.take(key));
}

const Painter::Glyph& FramePainter::glyph(char32_t character, int pixels, float stroke) {
    return glyphs_.glyph(character, pixels, stroke);
}

void FramePainter::quad(const Region& region, const std::array<Corner, 4>& corners) {
    batcher_.add(region, corners);
}

void FramePainter::hide_below(const Transform& to_screen, const Bounds& area) {
    hider_.hide_below(to_screen, area, batcher_.quad_count());
}

void FramePainter::warm(Sprite sprite, float scale) {
    if (sprite) read_ahead_.warm(PictureScales::key_for(sprite, scale), scale);
}

void FramePainter::rehearse(const std::function<void(Painter&)>& draw) {
    Rehearsal rehearsal(scales_, read_ahead_);
    draw(rehearsal);
    rehearsal.read_ahead_largest();
}

void FramePainter::submit() {
    batcher_.leave_out_hidden(hider_);
    read_ahead_.load_read();
    if (const std::size_t handed = store_.fill(); handed > 0) {
        bytes_handed_ += handed;
        frames_since_handed_ = 0;
    } else if (bytes_handed_ > 0) {
        ++frames_since_handed_;
    }
    glyphs_.end_frame();
    batcher_.submit(renderer_);

    // Once a screen's pictures are in, which takes a frame or two after the last is handed over, since the
    // renderer lets go of their pixels as it copies them.
    constexpr std::size_t bytes_worth_giving_back = 1'000'000;
    constexpr int frames_to_settle = 2;
    if (bytes_handed_ >= bytes_worth_giving_back && frames_since_handed_ >= frames_to_settle) {
        give_back_freed_memory();
        bytes_handed_ = 0;
    }

    // Resizing the window leaves pages full of glyphs at sizes that nobody draws any more.
    constexpr int spare_pages = 1;
    if (page_budget_ == 0) page_budget_ = 2 * store_.page_count() + spare_pages;
    if (store_.page_count() > page_budget_) forget_textures();
}

void FramePainter::forget_textures() {
    scales_.forget();
    read_ahead_.clear();
    glyphs_.forget();
    store_.clear();
    page_budget_ = 0;
}
