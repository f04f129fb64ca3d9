/*
 * Drives the unlock popup and the screenshot that it shares, from the card on display to the two
 * PNG files on disk. Most tests open the popup through the fixture and share with a callback that
 * counts, so a share that ends twice or not at all shows in the count. Failures are provoked
 * through the file system, by removing the picture or by putting a folder in its place. The files
 * themselves are compared pixel by pixel.
 */
#include <filesystem>
#include <map>

#include "engine/platform/unicode.h"
#include "engine/storage/files.h"
#include "frontend/social/share_screenshot.h"
#include "frontend/social/social_share_gui.h"
#include "playtest/run_steps.h"
#include "support/home.h"

namespace {

class Sharing : public HomeTest {
protected:
    /// Opens the unlock popup and returns its camera.
    ShareScreenshot& open(bool is_map) {
        // A second call within one test stays in the Home scene and just loads the popup again.
        if (game.scene() != "Home") game.go_home();
        social_share_GUI::load(is_map, true);
        game.wait(0.7);
        return *Ref(Scenes::find<ShareScreenshot>());
    }

    void share(ShareScreenshot& camera) {
        camera.Share("", [this] { ++callbacks; });
    }

    int callbacks = 0;
};

TEST_F(Sharing, ThePopupShowsOneCopyOfTheSelectedCard) {
    game.go_home();
    game.set("SelectedCar", 2);
    open(false);
    EXPECT_TRUE(game.is_visible("content_container/vehicle_2(copy)"));
    EXPECT_FALSE(game.is_visible("vehicle_2(copy)/dark_bg_img"));
    EXPECT_EQ(game.text("message_txt"), "Congratulations!\nUnlocked successfully:");

    for (const char* key : {"BoughtLevel3", "ShownGratsLevel3"}) game.set(key, 1);
    game.go_home();
    game.set("SelectedLevel", 3);
    open(true);
    EXPECT_EQ(Ref(game.find("content_container"))->child_count(), 1);
    EXPECT_EQ(game.text("content_container"), to_upper(catalog().maps[3].name));
    EXPECT_EQ(game.text("best_score_txt"), "PLAY");
    game.choose("best_score_txt");
    EXPECT_FALSE(game.is_visible("share_btn"));
    EXPECT_EQ(game.page(), "MAP");
}

TEST_F(Sharing, TheTextHasTheLinkACallToActionAndTheHashtag) {
    std::map<std::string, int> drawn;
    // The wanted shares add up to 2000 draws: 40 % for the first call and 20 % for each of the
    // others. The standard deviation is about 22 for the first and 18 for the rest, so a margin of
    // 90 leaves room for chance.
    for (int i = 0; i < 2000; ++i) ++drawn[social_share_GUI::GetMessage()];
    EXPECT_EQ(drawn.size(), 4u);
    for (const auto& [call, share] :
         {std::pair{"TAP TO PLAY", 800}, {"CLICK TO GET", 400}, {"PLAY IT!", 400}, {"CLICK TO SEE", 400}}) {
        EXPECT_NEAR(drawn[fmt::format("\nhttps://example.com/gritwheel\n{} #gritwheel\n", call)], share, 90);
    }
}

TEST_F(Sharing, SavesTheScreenAndItsMiddleOnceEvenIfTheWindowChanges) {
    ShareScreenshot& camera = open(false);
    share(camera);
    game.wait(0.5);
    EXPECT_TRUE(game.is_visible("saved_note"));
    // This press comes while the first share is under way and must not add a callback of its own.
    // The count is still 0 after 1.9 seconds in all and must be 1, not 2, after 4.9.
    share(camera);
    // The picture has been taken by now, so it keeps its width of 1600 in spite of the smaller
    // window.
    game.resize(1024, 768);
    game.wait(1.4);
    EXPECT_EQ(callbacks, 0);
    game.wait(3);
    EXPECT_EQ(callbacks, 1);

    const Bitmap shot = ShareScreenshot::LoadPNG(game.data_dir() + "/screenshot.png").value();
    const Bitmap square = ShareScreenshot::LoadPNG(game.data_dir() + "/screenshotSquare.png").value();
    EXPECT_EQ(shot.width, 1600);
    EXPECT_EQ(square.width, 900);
    // The square is as wide as the picture is high, and 350 is (1600 - 900) / 2, the margin cut
    // from either side.
    EXPECT_TRUE(square.pixels == shot.block(350, 0, 900, 900).pixels);
}

TEST_F(Sharing, AnUprightPictureIsCutByItsWidth) {
    Bitmap upright{1, 3, Bytes(12, 255)};
    // With four bytes to a pixel, index 4 starts the second of the three rows. The square is 1 by
    // 1 and must come from that middle row, so the 7 turns up in it.
    upright.pixels[4] = 7;
    Files::replace(ShareScreenshot::fullPathScreenshot(), upright.encode_png());
    ShareScreenshot::makeScreenShotSquare();
    EXPECT_EQ(ShareScreenshot::LoadPNG(ShareScreenshot::fullPathScreenshotSquare()).value().pixels,
              (Bytes{7, 255, 255, 255}));
}

TEST_F(Sharing, AFailedShareIsLoggedAndStillCallsBack) {
    ShareScreenshot& camera = open(false);
    const std::string path = ShareScreenshot::fullPathScreenshot();
    const auto expect_failure = [&](int count) {
        game.wait(3);
        EXPECT_EQ(callbacks, count);
        EXPECT_FALSE(camera.isProcessing);
        // One error is expected after each failure, not a running total.
        EXPECT_EQ(game.errors().size(), 1u);
    };

    share(camera);
    game.wait(0.5);
    // The picture is on disk by now but has not been read back, so it is the later steps that
    // fail.
    std::filesystem::remove(path);
    expect_failure(1);

    // A folder of the same name keeps the picture from being written at all.
    std::filesystem::create_directory(path);
    share(camera);
    expect_failure(2);
}

TEST_F(Sharing, TheResultsGetTheirExitBackWhenTheCaptureFails) {
    std::filesystem::create_directory(ShareScreenshot::fullPathScreenshot());
    start_run(game);
    crash_at(game, 20);
    collect_chest(game);
    game.wait_for("shareWork");
    game.tap("shareWork");
    leave_results(game);
    EXPECT_EQ(game.errors().size(), 1u);
}

TEST_F(Sharing, AShareCutShortByClosingThePopupCallsBackAndFreesTheButton) {
    ShareScreenshot& camera = open(false);
    share(camera);
    game.stroke("Escape");
    // Closing the popup calls back at once, with no wait for the rest of the share.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(count_holding(game.events(Journal::Topic::log), "Sharing failed"), 1);

    open(false);
    game.tap("share_btn");
    game.wait(3);
    EXPECT_TRUE(Files::exists(ShareScreenshot::fullPathScreenshotSquare()));
    // The button's own share does not go through the test's callback, so a 2 here would mean that
    // the interrupted share had called back again.
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
