/*
 * Calls the sound manager directly and compares the names of the sounds it started with an exact
 * list, so an extra sound fails as surely as a missing one. The music and sound switches decide
 * what may start, and delayed plays and stops are followed by letting game time pass.
 */
#include "frontend/audio/sound_manager.h"

#include <set>

#include "support/sandbox.h"

namespace {

class SoundPlayer : public testing::Test {
protected:
    Sandbox game;
    // Declared after the sandbox because members are built in order, and Instance is dereferenced
    // here.
    SoundManager& player = *SoundManager::Instance;
};

TEST_F(SoundPlayer, TheFirstHomeStartTurnsBothSwitchesOnAndMusicOutlivesScenes) {
    EXPECT_FALSE(player.is_music_on() || player.is_sound_on());
    player.LoadMusicAndSound();
    EXPECT_TRUE(player.is_music_on() && player.is_sound_on());
    game.reload();
    // The second load must not start the music again, hence a single name in the list.
    player.LoadMusicAndSound();
    EXPECT_EQ(game.sounds(), Texts{"mainMusic"});
    EXPECT_FALSE(player.mainMusic->mute);
}

TEST_F(SoundPlayer, SwitchedOffItPlaysNothingButTheMutedMainMusic) {
    game.set("MusicVolume", 0.0);
    game.set_sound(false);
    player.LoadMusicAndSound();
    player.play_level_music();
    player.play_crash_music();
    player.click_sound();
    player.swipe_sound();
    player.coin_play_sound();
    player.car_start();
    EXPECT_EQ(game.sounds(), Texts{"mainMusic"});
    EXPECT_TRUE(player.mainMusic->mute);
    EXPECT_FALSE(player.object().get<stop_sound_scheduled>());
}

TEST_F(SoundPlayer, ADelayedPlayAsksTheSwitchWhenItIsDue) {
    // The switch flips 0.1 s into a delay of 0.2 s. On then off must stay silent, off then on must
    // beep, and a null source must be passed over.
    for (const bool ends_on : {false, true}) {
        game.set_sound(!ends_on);
        player.start(player.play_scale_delay(player.beep, 1, 0.2f));
        player.start(player.play_scale_delay(nullptr, 1, 0.2f));
        game.wait(0.1);
        game.set_sound(ends_on);
        game.wait(0.2);
        EXPECT_EQ(game.sounds(), ends_on ? Texts{"beep"} : Texts{});
    }
}

TEST_F(SoundPlayer, VariesItsPicksAndDoesNotStackSwipes) {
    game.set_sound(true);
    for (int i = 0; i < 2; ++i) {
        player.car_start();
        player.swipe_sound();
    }
    EXPECT_EQ(game.sounds(), (Texts{"car_start_2", "swipe", "car_start_1"}));

    // If the four picks are equally likely, 50 draws miss a given one with a chance of 0.75^50,
    // below one in a million.
    for (int i = 0; i < 50; ++i) player.play_crash_music();
    const Texts crashes = game.sounds();
    EXPECT_EQ(std::set(crashes.begin(), crashes.end()),
              (std::set<std::string>{"crash", "crash1", "crash2", "crash3"}));
}

TEST_F(SoundPlayer, TheEngineStartIsCutAfterTwoSeconds) {
    game.set_sound(true);
    // With this clip the source is still playing at 1.9 s, so the silence at 2.1 s comes from the
    // scheduled stop.
    player.car_start_2->clip = player.mainMusic->clip;
    player.car_start();
    game.wait(1.9);
    EXPECT_TRUE(player.car_start_2->is_playing());
    game.wait(0.2);
    EXPECT_FALSE(player.car_start_2->is_playing());
    EXPECT_FALSE(player.object().get<stop_sound_scheduled>());
}

}  // namespace
