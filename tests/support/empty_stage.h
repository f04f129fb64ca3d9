#pragma once

#include "engine/scene/scenes.h"
#include "support/test_game.h"

/// The engine with an empty scene loaded, for tests that build their own objects.
class EmptyStage : public TestGame {
public:
    explicit EmptyStage(int fps = 60) : TestGame({.fps = fps, .content = load_empty_scene}) { frame(); }

    /// A top-level object that comes to life once `build` has returned.
    static Object& make(const std::string& name, const Builder& build) {
        return instantiate({name, build}, Scenes::root(), [&](Object& object) { object.set_name(name); });
    }

    static void load_empty_scene() {
        Scenes::add("Empty", [](Object&) {});
        Scenes::load("Empty");
    }
};
