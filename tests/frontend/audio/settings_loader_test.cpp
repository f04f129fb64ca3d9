/*
 * Starts real runs and checks which audio sources play, and how loudly, for each vehicle and with
 * the sound setting at zero.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/progress/game_data.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

namespace {

TEST(RunAudio, EachEnginePlaysAtTheVolumeOfItsRecording) {
    // Clips missing from this map are expected at 0.3, so a new engine clip needs an entry just
    // when its volume differs.
    const std::map<std::string, float> louder{
        {"engine-bigmonster", 0.45f}, {"engine-police", 0.6f},  {"Engine Sound", 0.6f}, {"engine-roar", 0.6f},
        {"engine-hotrod", 0.6f},      {"engine-monster", 0.9f}, {"engine-muscle", 0.9f}};
    TestGame game;
    start_run(game);
    for (int vehicle = 0; vehicle < game_data::vehicle_count; ++vehicle) {
        game.set("SelectedCar", vehicle);
        // The car is looked up again after each retry, so no reference is kept across the change
        // of vehicle.
        retry_run(game);
        const AudioSource& engine = *the_car().EngineSoundS;
        const std::string clip = engine.clip.name();
        EXPECT_TRUE(engine.is_playing()) << clip;
        EXPECT_FLOAT_EQ(engine.volume, louder.contains(clip) ? louder.at(clip) : 0.3f) << clip;
    }
    EXPECT_TRUE(the_run().object().require<AudioSource>().is_playing());
}

TEST(RunAudio, TheSoundSwitchSilencesTheEngineAndTheWind) {
    TestGame game;
    // The setting is stored before the run starts, so both sources are checked from the outset.
    game.set("EngineVolume", 0.0);
    start_run(game);
    EXPECT_FALSE(the_car().EngineSoundS->is_playing());
    EXPECT_FALSE(the_run().object().require<AudioSource>().is_playing());
}

}  // namespace
