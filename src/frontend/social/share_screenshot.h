#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "frontend/util/helper.h"

/// Saves the screen, and a square cut from its middle, in the data directory for the player to share.
class ShareScreenshot : public Component {
public:
    static constexpr std::string_view ScreenshotName = "screenshot.png";

    bool isProcessing = false;
    Ref<Object> saved_note;  ///< Shown from just after the capture until the share ends. May be empty.

    static std::string fullPathScreenshot();
    static std::string fullPathScreenshotSquare();

    /// Ignored while a share is under way. It takes two seconds of game time, and `callback`, which may be
    /// empty, runs at its end: also when it fails, or is cut short because this object is hidden.
    void Share(std::string message, vask_event callback);

    /// Empty when there is no such file. Throws std::runtime_error for one that cannot be read.
    static std::optional<Bitmap> LoadPNG(const std::string& path);
    /// From the saved screenshot. Throws std::runtime_error.
    static void makeScreenShotSquare();
    /// Where a device's share facility would take over. The desktop has none.
    static void shareAndroid_8_And_iOS(const std::string& /*message*/,
                                       const std::string& /*screenShotPath*/) {}

private:
    void on_disable() override;

    Routine capture_and_share(std::string message);
    bool attempt(void (*step)());
    void finish();

    vask_event callback_;
    RoutineHandle sharing_;
};
