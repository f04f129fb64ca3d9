// Writes each picture again without row filters: undoing them, the cleverest above all, is most of what
// reading a large picture costs the game, and unfiltered ones read two to three times as fast for a tenth
// more on the disk. The pixels, and whether they have an alpha channel, stay as they are.
//
//   gritwheel-pack-picture FILE...

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

bool pack(const char* path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path)) {
        image.format &= ~PNG_FORMAT_FLAG_COLORMAP;
        std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            image.flags |= PNG_IMAGE_FLAG_FAST;  // No filters, and quick to inflate.
            if (png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr)) return true;
        }
    }
    std::fprintf(stderr, "%s: %s\n", path, image.message);
    png_image_free(&image);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool is_done = argc > 1;
    for (int i = 1; i < argc; ++i) is_done = pack(argv[i]) && is_done;
    return is_done ? 0 : 1;
}
