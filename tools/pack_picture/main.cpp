// Writes the renderings of a drawing again, quick to read, and small in memory where that shows no
// difference.
//
// Each is written without row filters: undoing them, the cleverest above all, is most of what reading a large
// picture costs the game, and unfiltered ones read two to three times as fast for a tenth more on the disk.
// The pixels, and whether they have an alpha channel, stay as they are.
//
// A soft drawing, a glow or a haze, looks the same at every scale: the smallest rendering, enlarged, is as
// good as the larger ones. Those are then written as the smallest, which the game enlarges as it draws, and
// a texture of a sixteenth of the pixels does for the largest. The one that the game takes the picture's
// size from stays as it is.
//
//   gritwheel-pack-picture --size-from FILE FILE...    the renderings of one drawing, smallest first

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

/// Enlarged, the smallest rendering must come this close to each larger one, in decibels of the peak signal
/// over the error, colours weighted by their opacity. Above 50, no difference shows on a screen.
constexpr double soft_enough = 50;

struct Rendering {
    std::string path;
    png_image image{};
    std::vector<png_byte> pixels;

    int width() const { return static_cast<int>(image.width); }
    int height() const { return static_cast<int>(image.height); }
    int channels() const { return static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(image.format)); }
};

bool read(Rendering& rendering) {
    rendering.image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&rendering.image, rendering.path.c_str())) {
        rendering.image.format &= ~PNG_FORMAT_FLAG_COLORMAP;
        rendering.pixels.resize(PNG_IMAGE_SIZE(rendering.image));
        if (png_image_finish_read(&rendering.image, nullptr, rendering.pixels.data(), 0, nullptr))
            return true;
    }
    std::fprintf(stderr, "%s: %s\n", rendering.path.c_str(), rendering.image.message);
    png_image_free(&rendering.image);
    return false;
}

bool write(const std::string& path, const Rendering& rendering) {
    png_image image = rendering.image;
    image.flags |= PNG_IMAGE_FLAG_FAST;  // No filters, and quick to inflate.
    if (png_image_write_to_file(&image, path.c_str(), 0, rendering.pixels.data(), 0, nullptr)) return true;
    std::fprintf(stderr, "%s: %s\n", path.c_str(), image.message);
    return false;
}

/// The samples of `rows` rows from `first`, with their colours weighted by the pixel's opacity, as they show
/// over what lies behind.
std::vector<float> shown(const Rendering& rendering, int first, int rows) {
    const auto channels = static_cast<std::size_t>(rendering.channels());
    const std::size_t row = channels * static_cast<std::size_t>(rendering.width());
    const auto begin =
        rendering.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(first));
    std::vector<float> samples(begin,
                               begin + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(rows)));
    if ((rendering.image.format & PNG_FORMAT_FLAG_ALPHA) == 0) return samples;
    for (std::size_t pixel = 0; pixel < samples.size(); pixel += channels) {
        const float opacity = samples[pixel + channels - 1] / 255;
        for (std::size_t channel = 0; channel + 1 < channels; ++channel) samples[pixel + channel] *= opacity;
    }
    return samples;
}

/// Whether the `small` rendering, whose samples `from` shows, enlarged with the filtering that the game draws
/// with, comes within `soft_enough` of `large`. Stops as soon as the error is too large, which for most
/// drawings is soon.
bool enlarges_to(const Rendering& small, const std::vector<float>& from, const Rendering& large) {
    const int channels = large.channels(), small_width = small.width(), small_height = small.height();
    const double samples = static_cast<double>(large.width()) * large.height() * channels;
    const double most_error = samples * 255.0 * 255.0 / std::pow(10.0, soft_enough / 10);
    const double x_step = static_cast<double>(small_width) / large.width(),
                 y_step = static_cast<double>(small_height) / large.height();
    const auto at = [&](int x, int y, int channel) {
        return from[static_cast<std::size_t>((static_cast<long>(y) * small_width + x) * channels + channel)];
    };
    double error = 0;
    for (int y = 0; y < large.height(); ++y) {
        const double from_y = std::clamp((y + 0.5) * y_step - 0.5, 0.0, small_height - 1.0);
        const int y0 = static_cast<int>(from_y), y1 = std::min(y0 + 1, small_height - 1);
        const double down = from_y - y0;
        const std::vector<float> row = shown(large, y, 1);
        for (int x = 0, sample = 0; x < large.width(); ++x) {
            const double from_x = std::clamp((x + 0.5) * x_step - 0.5, 0.0, small_width - 1.0);
            const int x0 = static_cast<int>(from_x), x1 = std::min(x0 + 1, small_width - 1);
            const double across = from_x - x0;
            for (int channel = 0; channel < channels; ++channel, ++sample) {
                const double top = std::lerp(at(x0, y0, channel), at(x1, y0, channel), across);
                const double bottom = std::lerp(at(x0, y1, channel), at(x1, y1, channel), across);
                const double difference =
                    std::lerp(top, bottom, down) - row[static_cast<std::size_t>(sample)];
                error += difference * difference;
            }
        }
        if (error > most_error) return false;
    }
    return true;
}

/// The smaller renderings first, since they are the quickest to find wanting.
bool is_soft(const std::vector<Rendering>& renderings) {
    const Rendering& smallest = renderings.front();
    const std::vector<float> from = shown(smallest, 0, smallest.height());
    return std::all_of(renderings.begin() + 1, renderings.end(), [&](const Rendering& rendering) {
        return rendering.image.format == smallest.image.format && enlarges_to(smallest, from, rendering);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[1], "--size-from") != 0) {
        std::fprintf(stderr, "usage: %s --size-from FILE FILE...\n", argv[0]);
        return 2;
    }
    const std::string size_from = argv[2];
    std::vector<Rendering> renderings(static_cast<std::size_t>(argc - 3));
    for (std::size_t i = 0; i < renderings.size(); ++i) {
        renderings[i].path = argv[i + 3];
        if (!read(renderings[i])) return 1;
    }
    const bool soft = is_soft(renderings);
    bool is_done = true;
    for (const Rendering& rendering : renderings) {
        const Rendering& written = soft && rendering.path != size_from ? renderings.front() : rendering;
        is_done = write(rendering.path, written) && is_done;
    }
    return is_done ? 0 : 1;
}
