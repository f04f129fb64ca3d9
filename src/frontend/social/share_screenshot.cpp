/*
 * Runs a share as a routine that saves the screen, shows a note, cuts the square a second later
 * and calls the share hook after one more. The steps pass the picture on through files: the square
 * is cut from the PNG that the first step wrote. `isProcessing` spans the whole run, and
 * completion, failure and interruption all end in `finish`.
 */
#include "frontend/social/share_screenshot.h"

#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"

namespace {

void save_screen() { Files::replace(ShareScreenshot::fullPathScreenshot(), Screen::capture().encode_png()); }

}  // namespace

std::string ShareScreenshot::fullPathScreenshot() { return Files::data_path(ScreenshotName); }

std::string ShareScreenshot::fullPathScreenshotSquare() { return Files::data_path("screenshotSquare.png"); }

void ShareScreenshot::Share(std::string message, vask_event callback) {
    // A call that arrives during a share is dropped together with its callback, which then never
    // runs.
    if (std::exchange(isProcessing, true)) return;
    callback_ = std::move(callback);
    // The flag and the callback are already set, so `on_disable` treats this as an interrupted
    // share and the callback still runs.
    if (!is_active()) return on_disable();
    sharing_ = start(capture_and_share(std::move(message)));
}

Routine ShareScreenshot::capture_and_share(std::string message) {
    co_await end_of_frame();
    // The capture comes before the note is shown, which keeps the note out of the picture.
    if (!attempt(save_screen)) co_return;
    if (saved_note) saved_note->set_active(true);
    co_await game_seconds(1);
    if (!attempt(makeScreenShotSquare)) co_return;
    co_await game_seconds(1);
    Log::info("Saved {} and {}", fullPathScreenshot(), fullPathScreenshotSquare());
    shareAndroid_8_And_iOS(message, fullPathScreenshotSquare());
    finish();
}

/// A step that fails ends the share.
bool ShareScreenshot::attempt(void (*step)()) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::error("Sharing failed: {}", failure.what());
        finish();
        return false;
    }
}

void ShareScreenshot::on_disable() {
    if (!isProcessing) return;
    Log::info("Sharing failed: it was interrupted");
    // Stopped first, so that the routine cannot resume later and finish a second time.
    sharing_.stop();
    finish();
}

void ShareScreenshot::finish() {
    isProcessing = false;
    if (saved_note) saved_note->set_active(false);
    // The flag is cleared and the callback moved out before it is called, so it may start a new
    // share at once without its successor being overwritten.
    if (const vask_event callback = std::exchange(callback_, nullptr)) callback();
}

std::optional<Bitmap> ShareScreenshot::LoadPNG(const std::string& path) {
    if (!Files::exists(path)) return std::nullopt;
    return Bitmap::decode_png(Files::read(path));
}

void ShareScreenshot::makeScreenShotSquare() {
    const std::optional<Bitmap> shot = LoadPNG(fullPathScreenshot());
    if (!shot) throw std::runtime_error(fullPathScreenshot() + " is missing");
    // By the picture's own size, since the window may have been resized after it was taken.
    const int side = std::min(shot->width, shot->height);
    // A shot of 1920 by 1080 has a side of 1080 and is cut from x = 420, y = 0.
    const Bitmap square = shot->block((shot->width - side) / 2, (shot->height - side) / 2, side, side);
    Files::replace(fullPathScreenshotSquare(), square.encode_png());
}
