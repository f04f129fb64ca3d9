/*
 * Walks through the home scene by tapping its buttons and checks the layout after each tap, on
 * three shapes of screen. One test fills it with the longest numbers, the other with the texts of
 * two languages. Both store their settings first and then call go_home(), so that the scene opens
 * with them. Each tap starts from the screen that the one before left open, so the order of the
 * button names matters.
 */
#include <climits>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "l10n/string_localized.h"
#include "support/home.h"

namespace {

using HomeScene = HomeTest;

// These are 4:3, 16:9 and 20:9.
constexpr std::pair<int, int> screen_sizes[] = {{1024, 768}, {1600, 900}, {2400, 1080}};

/// Cards slide off the screen, so only their own texts' fit is theirs to get right.
void expect_tidy_screen() {
    // One unit of slack on each side, so that rounding at the edge does not count as leaving the
    // screen.
    const Bounds screen{{-1, -1}, Screen::size() + Vec2{1, 1}};
    std::vector<const Object*> buttons;
    for (const Object* object : visible_ui_objects()) {
        const Text* text = object->get<Text>();
        if (text) {
            EXPECT_LE(text->extent().x, object->size().x + 1) << object->path();
        }
        // This comes after the check of the text's width, so cards still get that one, but are
        // spared those for the screen's edge, for touch size and for overlap.
        if (object->path().find("LevelRoot") != std::string::npos) continue;
        const bool is_button = object->get<Button>() != nullptr;
        if (text || is_button) {
            EXPECT_TRUE(screen.contains(object->bounds().min) && screen.contains(object->bounds().max))
                << object->path();
        }
        if (is_button && Playtest::can_tap(*object)) {
            buttons.push_back(object);
            // However it is scaled, a button stays a finger wide and high.
            const Vec2 touch = object->to_world().bounds(object->get<Button>()->touch_size()).size() *
                               (Canvas::width / Screen::size().x);
            // The factor turns screen units into canvas units: on a screen 2400 wide, an area of
            // 240 counts as a tenth of Canvas::width, whatever the resolution.
            EXPECT_GE(std::min(touch.x, touch.y), Button::min_touch_size - 0.5f) << object->path();
        }
    }
    for (const Object* a : buttons) {
        for (const Object* b : buttons) {
            // Comparing the addresses takes each pair once and leaves out a button paired with
            // itself. A button may lie on its own parent.
            if (a >= b || a->parent() == b || b->parent() == a) continue;
            EXPECT_FALSE(a->bounds().overlaps(b->bounds())) << a->path() << " and " << b->path();
        }
    }
}

TEST_F(HomeScene, HoldsTheLargestFiguresOnEveryShapeOfScreen) {
    for (const char* key : {"Coins", "Bars", "BestDistance0", "UnclaimedCoins"}) game.set(key, INT_MAX);
    game.set("PlayerLevel", 100);
    game.set("Engine0", 19);
    game.go_home();
    for (auto [width, height] : screen_sizes) {
        game.resize(width, height);
        game.go_home();
        for (const char* button : {"map_1", "Close", "item_garage", "following_btn", "unlock_btn", "Close",
                                   "previous_btn", "item_shop", "SwitchToCoinPanel"}) {
            SCOPED_TRACE(fmt::format("{} wide, after {}", width, button));
            game.choose(button);
            expect_tidy_screen();
        }
    }
}

TEST_F(HomeScene, ItsPopupsFitEveryShapeOfScreenInRussianAndJapanese) {
    game.set("BoughtLevel1", 1);
    for (const char* language : {"Russian", "Japanese"}) {
        game.set("SETTING_LANGUAGE", language);
        string_localized::LANGUAGE_INIT();
        for (auto [width, height] : screen_sizes) {
            game.resize(width, height);
            // Put back before each go_home(), so that no pass starts with what an earlier one
            // stored there.
            game.set("ShownGratsLevel1", 0);
            game.go_home();
            for (const char* button : {"map_1", "close_btn", "rewardScreenButton", "Close", "item_level",
                                       "SettingPanel", "youtube", "close", "help", "tutorial_event",
                                       "show_step_2", "show_step_3", "close_btn", "close"}) {
                SCOPED_TRACE(fmt::format("{}, {} wide, after {}", language, width, button));
                game.choose(button);
                expect_tidy_screen();
            }
        }
    }
}

}  // namespace
