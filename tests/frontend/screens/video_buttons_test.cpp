/*
 * Builds a small scene by hand, a screen with a Canvas and one button on it, and lets the scripts
 * for video buttons act on that. Its ad server offers admob alone for rewarded videos. One test
 * follows the button through the states of an ad; the other counts the lines that presses leave in
 * the log.
 */
#include "frontend/screens/video_buttons.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "support/ads.h"

namespace {

class VideoButton : public AdsTest {
protected:
    void SetUp() override {
        serve(configuration("", R"("admob")"));
        screen = Scenes::root().add_child("screen");
        screen->add<Canvas>();
        button = screen->add_child("video_btn", at({}, {200, 100}));
        button->add<Button>();
    }

    Ref<Object> screen, button;
};

TEST_F(VideoButton, TheGaragesShowsOnlyOnItsScreenWhileAVideoIsReady) {
    const auto is_shown = [this] {
        // The watcher switches the button as game time passes, so the state is read after a short
        // wait.
        game.wait(0.1);
        return button->is_active();
    };
    auto& watcher = Scenes::root().add_child("watcher").add<GarageVideo>();
    watcher.videoButton = button;
    watcher.referenceScreen = screen;
    EXPECT_TRUE(is_shown());
    screen->set_active(false);
    EXPECT_FALSE(is_shown());
    screen->set_active(true);
    // An open video hides the button, and closing it brings the button back within the next 0.1
    // seconds.
    manager().ShowRewarded();
    EXPECT_FALSE(is_shown());
    close_ad();
    EXPECT_TRUE(is_shown());
    AdManager::set_AdsEnabled(false);
    EXPECT_FALSE(is_shown());
}

TEST_F(VideoButton, APopupsWritesOneLineForEachPress) {
    video_btn_popup_obj::init(*screen, *button, false, "popup");
    game.wait(0.5);
    game.tap("video_btn");
    game.tap("video_btn");
    EXPECT_EQ(count_holding(log(), "show video from popup"), 2);
    EXPECT_EQ(shown(), Texts{});
}

}  // namespace
