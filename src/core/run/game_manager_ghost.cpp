/*
 * Records each drive and replays the level's stored one beside it. A created car starts the
 * recorder and, if a recording loads, spawns a copy of the vehicle that recording names; the end
 * of the run stops the recorder and decides whether to keep its data. Saving and loading meet
 * through one key, made from the scene name.
 */
#include <fmt/core.h>

#include "core/ghost/ghost.h"
#include "core/ghost/ghost_manager.h"
#include "core/run/game_manager.h"
#include "core/run/game_play_controller.h"
#include "engine/platform/log.h"

namespace {

void spawn_ghost(GhostData record) {
    const std::vector<Template>& vehicles = GhostManager::Instance->ghosts;
    if (record.car < 0 || record.car >= std::ssize(vehicles)) {
        Log::error("Car index out of range: {}", record.car);
        return;
    }
    const Template& vehicle = vehicles[static_cast<std::size_t>(record.car)];
    Object& copy = instantiate(vehicle, Scenes::root());
    copy.set_name(vehicle.name + " (Ghost)");
    if (Ghost* ghost = copy.get<Ghost>()) {
        ghost->StartReplay(std::move(record));
    } else {
        Log::error("Ghost component does not exist on object: {}", copy.name());
    }
}

}  // namespace

std::string GameManager::RecordingNameForLevel() const { return fmt::format("{0}_NewRecord", scene_name_); }

void GameManager::OnCarCreated(GhostRecorder& recorder) {
    activeRecorder = recorder;
    recorder.StartRecording();
    if (auto record = GhostManager::Load(RecordingNameForLevel())) spawn_ghost(std::move(*record));
}

void GameManager::OnGameOver(bool newRecord) {
    activeRecorder->StopRecording();
    const std::string id = RecordingNameForLevel();
    // The first run of a level is stored even without a new record, so that there is a ghost at
    // all. After that only a new record is written, once per manager.
    if ((newRecord && !savedRecording) || !GhostManager::RecordExists(id)) activeRecorder->SaveRecording(id);
    savedRecording = true;
}

void GameManager::finish_recording() {
    if (activeRecorder && activeRecorder->IsRecording()) OnGameOver(game_play_controller::is_new_record);
}
