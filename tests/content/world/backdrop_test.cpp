#include "engine/render/backdrop.h"

#include <gtest/gtest.h>

#include "content/catalog.h"
#include "engine/render/screen.h"
#include "engine/render/terrain_renderer.h"
#include "engine/scene/scenes.h"
#include "playtest/runs.h"
#include "support/test_game.h"

TEST(Backdrop, LeavesOutOnlyWhatCannotBeSeen) {
    TestGame game({.width = 800, .height = 450});
    for (int map = 0; map < std::ssize(catalog().maps); ++map) {
        begin_run(game, {.map = map, .start_x = 395});
        game.frame();
        // A rope may be drawn from a sharper picture the second time.
        for (SpriteLink* rope : Scenes::root().find_all_below<SpriteLink>()) rope->set_enabled(false);
        // With no ground to go by, and before its pictures were ever read, it draws every layer whole.
        Backdrop& backdrop = *Ref(Scenes::find<Backdrop>());
        const Ref<TerrainRenderer> ground = std::exchange(backdrop.ground, nullptr);
        const Bitmap whole = Screen::capture();
        backdrop.ground = ground;
        const Bitmap trimmed = Screen::capture();

        int differences = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            differences += std::abs(whole.pixels[i] - trimmed.pixels[i]) > 8 ? 1 : 0;
        }
        EXPECT_LT(differences, 20) << catalog().maps[map].id;
    }
}
