#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/picture.h"

struct SDL_Renderer;

/// Owns the textures. Small pictures and glyphs share pages, so that most of a frame is a few draw calls;
/// large ones get a texture each.
///
/// A region is handed out before its pixels exist. All those that a frame asks for are then made at once, on
/// all cores, which keeps a new screen's first frame short.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// `make_pixels` runs on another thread during `fill`, and gives a bitmap of the size in `header`.
    Region reserve(const Picture::Header& header, std::function<Bitmap()> make_pixels);
    void fill();
    void clear();

    int texture_count() const { return static_cast<int>(textures_.size()); }
    int page_count() const { return page_count_; }

private:
    /// A row of a page, filled from the left with pictures of about one height.
    struct Shelf {
        SDL_Texture* page = nullptr;
        int y = 0, height = 0, used_width = 0;
    };

    struct Order {
        Picture::Header header;
        std::function<Bitmap()> make_pixels;
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0;
        bool is_on_page = false;

        Bitmap prepare() const;
    };

    SDL_Texture* make_texture(int width, int height);
    Shelf& shelf_for(int width, int height);

    SDL_Renderer& renderer_;
    std::vector<std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>> textures_;
    std::vector<Shelf> shelves_;
    std::vector<Order> orders_;
    int page_count_ = 0;
};
