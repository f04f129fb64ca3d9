#include <climits>

#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "support/home.h"

namespace {

using HomeScene = HomeTest;

/// Cards slide off the screen, so only their own texts' fit is theirs to get right.
void expect_tidy_screen() {
    const Bounds screen{{-1, -1}, Screen::size() + Vec2{1, 1}};
    std::vector<const Object*> buttons;
    for (const Object* object : visible_ui_objects()) {
        const Text* text = object->get<Text>();
        if (text) {
            EXPECT_LE(text->extent().x, object->size().x + 1) << object->path();
        }
        if (object->path().find("LevelRoot") != std::string::npos) continue;
        const bool is_button = object->get<Button>() != nullptr;
        if (text || is_button) {
            EXPECT_TRUE(screen.contains(object->bounds().min) && screen.contains(object->bounds().max))
                << object->path();
        }
        if (is_button && Playtest::can_tap(*object)) buttons.push_back(object);
    }
    for (const Object* a : buttons) {
        for (const Object* b : buttons) {
            if (a >= b) continue;
            EXPECT_FALSE(a->bounds().overlaps(b->bounds())) << a->path() << " and " << b->path();
        }
    }
}

TEST_F(HomeScene, HoldsTheLargestFiguresOnEveryShapeOfScreen) {
    for (const char* key : {"Coins", "Bars", "BestDistance0", "UnclaimedCoins"}) game.set(key, INT_MAX);
    game.set("PlayerLevel", 100);
    game.set("Engine0", 19);
    game.go_home();
    for (auto [width, height] : {std::pair{1024, 768}, {1600, 900}, {2400, 1080}}) {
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

}  // namespace
