#pragma once

#include "core/run/game_manager.h"
#include "core/vehicle/car_controller.h"
#include "playtest/playtest.h"

// The steps of a run that the tools and the tests share. Each throws when the game does not get there.

/// Before the first frame: the save of a player who is past the consent, the tutorial and the welcome gift.
void skip_first_launch(Playtest& game);
/// From the launch or the home screen, by way of the garage, until the selected map's run is live. It skips
/// the first launch.
void start_run(Playtest& game);
/// Through the pause popup, until the next run is live.
void retry_run(Playtest& game);

inline GameManager& the_run() { return *GameManager::Instance; }
inline CarController& the_car() { return *CarController::Instance; }

/// A short cut for what is not about driving: puts the vehicle, at rest, above the ground at `x`.
void place_vehicle(float x, float height = 2.5f, float angle = 0);
/// Takes the vehicle to its target flag.
void win_run(Playtest& game);
/// Drops the vehicle on its roof at `x`, and returns as the driver touches the ground.
void crash_at(Playtest& game, float x);

/// Waits for the chest, opens it and accepts the receipt.
void collect_chest(Playtest& game);
/// From results whose chest is open to the home scene.
void leave_results(Playtest& game);
