/*
 * Checks when badges appear in the menus and how a single badge behaves. The first two tests write
 * saved values and then load the home scene anew, so that the marks are worked out from them. The
 * last adds a badge by hand and follows it from its marker to its removal from the manager's list.
 */
#include "frontend/util/badge_sign.h"

#include "support/home.h"

namespace {

using Badges = HomeTest;

TEST_F(Badges, MarkTheOtherTabsOnceARunHasBeenStarted) {
    for (const bool has_played : {false, true}) {
        game.set("is_fist_time_play", has_played ? 1 : 0);
        game.set("Coins", 100'000);
        game.set("last_show_index_vehicle", 1);
        game.go_home();
        // The tab of the open page has no badge even after a run, and the mark changes sides with
        // the page.
        EXPECT_FALSE(game.has_badge("item_map"));
        EXPECT_EQ(game.has_badge("item_garage"), has_played);
        game.choose("item_garage");
        EXPECT_EQ(game.has_badge("item_map"), has_played);
        EXPECT_FALSE(game.has_badge("item_garage"));
        EXPECT_EQ(game.has_badge("upgrade_btn_0"), has_played);
        game.choose("following_btn");
        EXPECT_EQ(game.has_badge("unlock_btn"), has_played);
        EXPECT_EQ(game.pref("SelectedCar"), 1);
    }
}

TEST_F(Badges, AskForARatingAfterTheFifthRunUntilItIsGiven) {
    struct Case {
        int runs, rated;
        bool is_shown;
    };
    for (auto [runs, rated, is_shown] : {Case{4, 0, false}, {5, 0, true}, {5, 1, false}}) {
        game.set("count_play_finish PLAY", runs);
        game.set("rate & reviewssocial_mark", rated);
        game.go_home();
        EXPECT_EQ(game.has_badge("SettingPanel"), is_shown) << runs << " runs, rated " << rated;
    }
}

TEST_F(Badges, HaveOneMarkerThatPulsesAndLeavesWithThem) {
    game.go_home();
    // Counted after the scene has loaded, so that its own badges are in the number and the reload
    // below can be compared with it.
    const std::size_t registered = badge_sign_manager::Instance()->list_working.size();
    Object& marked = game.find("top_bar")->add_child("marked");
    auto& badge = marked.add<badge_sign>(badge_sign::TYPE::VIDEO);
    game.frame();
    // The badge has its marker already, and a refresh must not add a second.
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    ASSERT_EQ(marked.child_count(), 1);
    EXPECT_TRUE(game.wait_until([&marked] { return marked.child(0).scale().x > 1.09f; }, 2));

    destroy(badge);
    // The marker goes together with its badge, without waiting for a frame.
    EXPECT_EQ(marked.child_count(), 0);
    game.go_home();
    EXPECT_EQ(badge_sign_manager::Instance()->list_working.size(), registered);
}

}  // namespace
