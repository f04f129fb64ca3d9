#pragma once

#include <fmt/core.h>

#include "content/catalog.h"
#include "engine/scene/scenes.h"
#include "playtest/run_steps.h"
#include "support/test_game.h"

/// The real game, for a player who has a first run behind them. Prepare the save, then `go_home`.
class HomeGame : public TestGame {
public:
    explicit HomeGame(PlaytestOptions options = {}) : TestGame(std::move(options)) {
        skip_first_launch(*this);
        set("is_fist_time_play", 1);
        set("ShownGratsLevel0", 1);
    }

    /// Starts the home scene, or starts it afresh.
    void go_home() {
        if (scene() == "Home") Scenes::load("Home");
        wait(0.7);
    }

    /// Taps, and lets whatever that sets moving come to rest.
    void choose(const std::string& name) {
        tap(name);
        wait(0.7);
    }

    /// The same for a key.
    void stroke(const std::string& name) {
        tap_key(name);
        wait(0.7);
    }

    void go_to_garage() {
        go_home();
        choose("item_garage");
    }

    /// The names of the pages that show, which should be one.
    std::string page() const {
        std::string shown;
        for (const char* name : {"MAP", "VehicleSelector", "IAPPanel", "rank_panel", "need_txt"}) {
            if (is_visible(name)) shown += name;
        }
        return shown == "need_txt" ? "XP" : shown;
    }

    float screen_x(const std::string& name) const { return Ref(find(name))->position().x; }
    bool has_badge(const std::string& name) const { return is_visible(name + "/badge_sign(copy)"); }
};

class HomeTest : public testing::Test {
protected:
    HomeGame game;
};
