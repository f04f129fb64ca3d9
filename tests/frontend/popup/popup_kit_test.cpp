/*
 * Checks the pieces that popups share: the cache of templates, sprites and sounds, the objects
 * that survive a scene change, the loading popup and the layer that blocks taps. Each test has its
 * own sandbox, and reloading its scene shows what outlives a scene and what is built again.
 */
#include "core/game_controller.h"
#include "core/ghost/ghost_manager.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/popup/loading_gui_v1.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/popup/share_gui.h"
#include "support/sandbox.h"

namespace {

using loader = resources_controller_v1;

TEST(ResourceLoader, KeepsOneCopyOfATemplateUntilItIsDestroyed) {
    Sandbox game;
    const auto load = [](Object& parent, bool is_new) -> Object& {
        return loader::load_prefab_CLONE("popup/loading_GUI", parent, is_new);
    };
    Object& first = load(helper::GUI(), false);
    first.set_active(false);
    // A second load under another parent returns the cached copy, makes it active again and leaves
    // it where it was. The number in its name counts the loads.
    EXPECT_EQ(&load(share_GUI::Instance->object(), false), &first);
    EXPECT_EQ(first.name(), "[2]loading_GUI");
    EXPECT_EQ(first.parent(), &helper::GUI());
    EXPECT_TRUE(first.is_active());
    EXPECT_NE(&load(helper::GUI(), true), &first);

    game.reload();
    // The count starts again at 1 because the reload destroyed the cached copy, and the single
    // entry shows that the dead one was not kept beside the new one.
    EXPECT_EQ(load(helper::GUI(), false).name(), "[1]loading_GUI");
    EXPECT_EQ(loader::Instance->list_prefabs.size(), 1u);
}

TEST(ResourceLoader, CachesOnlyTheSpritesAndSoundsThatExist) {
    Sandbox game;
    EXPECT_FALSE(loader::load_sprite("no/such"));
    EXPECT_FALSE(loader::load_sound("no/such"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(loader::load_sprite("ui/icons/coin") && loader::load_sound("click"));
    }
    loader::unload_sprite("no/such");
    ASSERT_EQ(loader::Instance->list_sprites.size(), 1u);
    ASSERT_EQ(loader::Instance->list_sound.size(), 1u);
    EXPECT_EQ(loader::Instance->list_sprites[0].count_use, 2);

    // One unload drops the entry although its use count is 2; the count does not hold it.
    loader::unload_sprite("ui/icons/coin");
    loader::unload_sound("click");
    EXPECT_TRUE(loader::Instance->list_sprites.empty() && loader::Instance->list_sound.empty());
}

TEST(SharedObjects, TheFirstOfEachOutlivesItsSceneAndLaterCopies) {
    Sandbox game;
    const auto instances = [] {
        return std::vector<const Component*>{game_controller::instance(), SoundManager::Instance.get(),
                                             share_GUI::Instance.get(), loader::Instance.get(),
                                             GhostManager::Instance.get()};
    };
    const auto before = instances();
    const int objects = Scenes::object_count();
    game.reload();
    EXPECT_EQ(instances(), before);
    // Without this check the comparison above would also pass if the instances were null both
    // times.
    EXPECT_EQ(std::count(before.begin(), before.end(), nullptr), 0);
    // An equal count shows that the reload left no second copies of the shared objects behind.
    EXPECT_EQ(Scenes::object_count(), objects);
    EXPECT_EQ(helper::GUI().name(), "Canvas");
}

TEST(LoadingPopup, ShowsAMessageAndACloseButtonOnlyWhenAsked) {
    Sandbox game;
    loading_GUI_v1::load("", false);
    game.reload();
    EXPECT_TRUE(game.is_visible("empty_txt"));
    EXPECT_FALSE(game.is_visible("long_txt") || game.is_visible("close_btn"));

    loading_GUI_v1::load("One moment", true);
    game.wait(0.6);
    EXPECT_FALSE(game.is_visible("empty_txt"));
    EXPECT_EQ(game.text("long_txt"), "One moment");
    game.tap("close_btn");
    EXPECT_FALSE(game.is_visible("long_txt"));
}

TEST(HostCanvas, SwallowsTapsUntilTheDelayHasPassed) {
    Sandbox game;
    make_button(game.add_object("key"));
    share_GUI::Instance->show_anti_click(false, "test");
    // The block lasts 0.5 seconds from this call, so the key is still covered at 0.4 and free at
    // 0.6.
    share_GUI::Instance->hide_anti_click(0.5f);
    game.wait(0.4);
    EXPECT_FALSE(game.can_tap("key") || game.is_visible("border_top"));
    game.wait(0.2);
    EXPECT_TRUE(game.can_tap("key"));
}

}  // namespace
