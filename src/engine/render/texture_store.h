#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/picture.h"

class RenderThread;

/// Owns the textures. Small pictures and glyphs share pages, so that most of a frame is a few draw calls;
/// large ones get a texture each.
///
/// A region is handed out before its pixels exist. All those that a frame asks for are then read at once, on
/// all cores, which keeps a new screen's first frame short, and uploaded as they are read.
class TextureStore {
public:
    explicit TextureStore(RenderThread& renderer) : renderer_(renderer) {}

    enum class Use { picture, glyph };
    struct Size {
        int width = 0, height = 0;
    };

    /// `make_pixels` runs on any thread during `fill`, and gives a bitmap of the size in `header`.
    Region reserve(Use use, const Picture::Header& header, std::function<Bitmap()> make_pixels);
    /// Gives the bytes of the pixels that it handed over.
    std::size_t fill();
    /// Keeps the pages to be filled anew, since making one takes longer than anything that goes on it.
    void clear();

    int texture_count() const { return static_cast<int>(pages_.size() + large_.size()); }
    int page_count() const { return pages_in_use_; }

private:
    /// A row of a page, filled from the left with pictures of about one height.
    struct Shelf {
        TextureId page = 0;
        Size page_size;
        int y = 0, height = 0, used_width = 0;
    };

    struct Order {
        Picture::Header header;
        std::function<Bitmap()> make_pixels;
        TextureId texture = 0;
        int x = 0, y = 0;
        bool is_on_page = false;

        Bitmap prepare() const;
        int area() const { return header.width * header.height; }
        /// Of its pixels, as the workers count them while it is read, without the border that it gets.
        std::size_t bytes() const { return std::size_t{4} * static_cast<std::size_t>(area()); }
    };

    bool goes_on_a_page(Use use, int width, int height) const;
    Shelf& shelf_for(int width, int height);

    RenderThread& renderer_;
    std::vector<TextureId> pages_, large_;
    std::vector<Shelf> shelves_;
    std::vector<Order> orders_;
    int pages_in_use_ = 0;
};
