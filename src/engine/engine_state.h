#pragma once

#include "engine/audio/mixer.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/platform/input.h"
#include "engine/platform/journal.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/workers.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "engine/scene/ref.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointers.h"

class Display;
class Simulation;
struct EngineState;

/// Makes the state that it begins the one that `engine_state` gives, until all of that state has gone.
class CurrentEngineState {
protected:
    explicit CurrentEngineState(EngineState& state);
    ~CurrentEngineState();

public:
    CurrentEngineState(const CurrentEngineState&) = delete;
    CurrentEngineState& operator=(const CurrentEngineState&) = delete;
};

/// All that the engine's modules remember between calls. Each module declares its own part and reaches it
/// through `engine_state()`. The parts are built in the order below, each after those that it uses, and
/// destroyed in reverse, so the scene tree goes before the handles that its references follow.
///
/// An `Engine` holds one. A test that uses a module without an engine makes one of its own.
struct EngineState : CurrentEngineState {
    EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;
    /// Renews the statics of the game first, while all that they might hold can still be read.
    ~EngineState();

    Journal::Entries journal;
    bool is_development = false;  ///< The development-build flag.
    std::string culture = "en";   ///< Of the text that is shown.
    /// Before all that hands it work, so that nothing is left to do so when its threads end, and after the
    /// journal, which the work's log may still write to as they end.
    Workers workers;
    Clocks clocks;
    RandomStream random;
    RandomStream particle_seeds;  ///< Apart from `random`, so that decoration never changes a run.
    std::optional<LocalTime> simulated_epoch;  ///< What a simulated wall clock read when real time was 0.
    Files::State files;
    Prefs::State prefs;
    Settings::State settings;
    HttpRequest::State http;  ///< Before the routines, whose frames may hold a request.
    Network::State network;
    handles::Table handles;
    std::unique_ptr<Simulation> simulation;
    Input::State input;
    Pointers::State pointers;
    UiLayers ui_layers;
    Mixer::State mixer;
    Screen::State screen;
    /// An engine is never a static: when the X server goes away, Xlib calls exit(), and closing the window
    /// from there would wait forever for the server. The engine closes it itself on a normal exit.
    std::unique_ptr<Display> display;
    Ref<Camera> main_camera;
    Drawables drawables;
    // Last, so that they go first: what is left of the scene still finds all of the above as it goes.
    Stage::State stage;
    Scenes::State scenes;
    Scheduler::State scheduler;  ///< A routine's locals may refer to its owner, so it goes before the stage.
    Tweens tweens;
};

/// The state of the engine that exists now. Throws when there is none.
EngineState& engine_state();
/// Null when there is none, for what may run without an engine, such as the log.
EngineState* current_engine_state();
