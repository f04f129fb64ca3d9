#include "engine/render/read_ahead.h"

#include <utility>

void ReadAhead::warm(PictureScales::Key key, float scale) {
    if (scales_.made_for(key, scale) || reading_.contains(key)) return;
    reading_[key] = std::make_shared<Workers::Job<Bitmap>>(
        workers().run([key] { return key.picture->read(Picture::scales[key.level]); }));
}

PictureScales::Reading ReadAhead::take(PictureScales::Key key) {
    const auto found = reading_.find(key);
    if (found == reading_.end()) return nullptr;
    PictureScales::Reading reading = std::move(found->second);
    reading_.erase(found);
    return reading;
}

void ReadAhead::load_read() {
    // Making a texture takes the renderer about two milliseconds for each million pixels, and filling it
    // more. So a large one is made in a frame of its own, and several small ones in one.
    constexpr int most_pixels_a_frame = 500'000;
    int pixels = 0;
    for (auto read = reading_.begin(); read != reading_.end() && pixels < most_pixels_a_frame;) {
        const PictureScales::Key key = read->first;
        const bool is_read = read->second->is_ready();
        ++read;  // Loading the picture lets go of its entry.
        if (!is_read) continue;
        const Picture::Header header = key.picture->read_header(Picture::scales[key.level]);
        pixels += header.width * header.height;
        scales_.load(key, take(key));
    }
}

bool ReadAhead::wait_until_read(std::chrono::milliseconds bound) const {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (const auto& [key, reading] : reading_) {
        if (!reading->wait_until(deadline)) return false;
    }
    return true;
}
