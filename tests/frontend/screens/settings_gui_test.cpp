/*
 * Works the settings popup: its switches, its links to outside pages, the rating badge and the
 * Escape key, and finally the price question, which is a popup of its own. The checks compare
 * stored preferences with what is shown, because each tap must change both together.
 */
#include "frontend/screens/settings_gui.h"

#include "core/game_controller.h"
#include "engine/platform/application.h"
#include "engine/ui/graphic.h"
#include "frontend/audio/sound_manager.h"
#include "support/home.h"

namespace {

class SettingsPopup : public HomeTest {
protected:
    void open() {
        game.go_home();
        game.choose("SettingPanel");
    }
};

TEST_F(SettingsPopup, EachSwitchShowsAndFlipsItsOwnKey) {
    game.set("EngineVolume", 0.0);
    open();
    const settings_GUI& settings = *settings_GUI::Instance;
    struct Case {
        std::string tapped;
        bool music, sound;
    };
    // Each row starts from the state the last one left. Music begins on, as no value is stored for
    // it, and sound begins off. The last row reaches the sound through a second button that flips
    // the same key.
    for (const Case& c : {Case{"music_switch", false, false},
                          {"sound_switch", false, true},
                          {"music_switch", true, true},
                          {"ToggleSound", true, false}}) {
        game.choose(c.tapped);
        // The default of -1 equals neither switch position, so a key that was not written fails
        // the check.
        EXPECT_EQ(Prefs::get_float("MusicVolume", -1), c.music);
        EXPECT_EQ(Prefs::get_float("EngineVolume", -1), c.sound);
        EXPECT_EQ(SoundManager::Instance->mainMusic->mute, !c.music);
        EXPECT_EQ(game.is_visible("music_switch/btn_on"), c.music);
        EXPECT_EQ(game.is_visible("sound_switch/btn_off"), !c.sound);
        EXPECT_EQ(settings.musicImage->sprite, c.music ? settings.musicOn : settings.musicOff);
        EXPECT_EQ(settings.soundImage->sprite, c.sound ? settings.soundOn : settings.soundOff);
    }
}

TEST_F(SettingsPopup, ALinkOpensOnlyWhenAcceptedAndPaysNothing) {
    const std::pair<std::string, Texts> cases[] = {
        {"more_game", {"https://example.com/android/makers/velmora"}},
        {"rate", {"https://example.com/android/games/" + Application::identifier()}},
        {"fb", {"https://example.com/social-app/page/1000", "https://example.com/social/1000"}},
        {"youtube", {"https://example.com/channels/velmora"}},
    };
    open();
    for (const auto& [link, urls] : cases) {
        SCOPED_TRACE(link);
        // Accepting twice shows that a link still opens the second time and that repeating it
        // earns no coins.
        for (const bool accepts : {false, true, true}) {
            game.choose(link);
            EXPECT_EQ(game.is_visible("reward_txt"), link != "rate");
            game.choose(accepts ? "accept_btn" : "close");
            // Events are handed over once, so each round sees just the addresses opened since the
            // round before.
            EXPECT_EQ(game.events(Journal::Topic::urls), accepts ? urls : Texts{});
        }
    }
    EXPECT_EQ(game.pref("Coins"), 0);
}

TEST_F(SettingsPopup, OnlyAnAcceptedRatingEndsTheBadge) {
    game.set("count_play_finish PLAY", 5);
    open();
    // Declining comes first, because accepting stores the mark that ends both badges for good.
    for (const bool accepts : {false, true}) {
        game.choose("rate");
        EXPECT_EQ(game.text("title_txt"), "Rate Gritwheel");
        game.choose(accepts ? "accept_btn" : "close");
        EXPECT_EQ(game.pref("rate & reviewssocial_mark"), accepts);
        EXPECT_EQ(game.has_badge("rate"), !accepts);
        EXPECT_EQ(game.has_badge("SettingPanel"), !accepts);
    }
}

TEST_F(SettingsPopup, EscapeStepsBackOneThingAtATime) {
    // Opened from the garage, so that the last Escape can be seen to return there and not to the
    // map.
    game.go_to_garage();
    game.choose("SettingPanel");
    for (const char* above : {"help", "youtube"}) {
        game.choose(above);
        EXPECT_FALSE(game.can_tap("music_switch"));
        game.stroke("Escape");
        EXPECT_TRUE(game.can_tap("music_switch")) << above;
    }
    game.stroke("Escape");
    EXPECT_TRUE(game.can_tap("StartGame"));
}

TEST_F(SettingsPopup, ThePriceQuestionRunsOnlyItsLatestAction) {
    game.go_home();
    std::string done;
    // The second question is asked while the first is unanswered and must replace its text and its
    // action; if both actions were kept, the result would be hathorn. Each action captures its own
    // copy of the word, which outlives the loop.
    for (const std::string thing : {"hat", "horn"}) {
        game_controller::Instance->show_ask_popup("Buy a " + thing + "?", 1'250'000,
                                                  Sprite::load("ui/backgrounds/garage"),
                                                  [&done, thing] { done += thing; });
    }
    game.wait(0.7);
    EXPECT_EQ(game.text("message_txt"), "Buy a horn?");
    EXPECT_EQ(game.text("price_txt"), "1250000");
    game.choose("accept_btn");
    EXPECT_EQ(done, "horn");
    EXPECT_FALSE(game.is_visible("accept_btn"));
}

}  // namespace
