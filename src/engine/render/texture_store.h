#pragma once

#include <memory>
#include <vector>

#include "engine/render/picture.h"

struct SDL_Renderer;

/// Owns the textures. Small pictures and glyphs share pages, so that most of a frame is a few draw calls;
/// large or opaque pictures get a texture each.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer& renderer) : renderer_(renderer) {}

    Region add(Bitmap bitmap);
    void clear();

    int texture_count() const { return static_cast<int>(textures_.size()); }
    int page_count() const { return page_count_; }

private:
    /// A row of a page, filled from the left with pictures of about one height.
    struct Shelf {
        SDL_Texture* page = nullptr;
        int y = 0, height = 0, used_width = 0;
    };

    SDL_Texture* make_texture(int width, int height);
    Shelf& shelf_for(int width, int height);

    SDL_Renderer& renderer_;
    std::vector<std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>> textures_;
    std::vector<Shelf> shelves_;
    int page_count_ = 0;
};
