#pragma once

#include "content/shared_objects.h"
#include "content/shared_templates.h"
#include "content/ui/widgets.h"
#include "core/economy/shop_gui.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "frontend/util/helper.h"
#include "support/test_game.h"

/// The shared objects and templates in a scene that has nothing but a canvas with the three counters.
class Sandbox : public TestGame {
public:
    explicit Sandbox(PlaytestOptions options = {}) : TestGame(with_content(std::move(options))) { wait(0.1); }

    /// Loads the scene afresh, with second copies of the shared objects.
    void reload() {
        Scenes::load("Sandbox");
        wait(0.1);
    }

    void set_sound(bool is_on) { set("EngineVolume", is_on ? 1.0 : 0.0); }

    /// A new object in the middle of the canvas.
    static Object& add_object(std::string name = "subject") {
        return helper::GUI().add_child(std::move(name), at({}, {200, 100}));
    }

private:
    static PlaytestOptions with_content(PlaytestOptions options) {
        options.content = [] {
            add_shared_templates();
            Scenes::add("Sandbox", build_scene);
            Scenes::load("Sandbox");
        };
        return options;
    }

    static void build_scene(Object& scene) {
        build_shared_objects(scene);
        Object& canvas = scene.add_child("Canvas");
        canvas.add<Canvas>();
        auto& money = canvas.add<shop_GUI>();
        const auto add_counter = [&canvas](int index, const std::string& name, Ref<Object>& icon,
                                           Ref<Text>& text) {
            const Placement place = at(anchor::top, {spread(index, 3, 300), -50}, {260, 60});
            const Counter parts =
                counter(canvas, name, place, theme::coin_icon, "icon_" + name, name + "_txt");
            icon = parts.icon;
            text = parts.amount;
        };
        add_counter(0, "gold", money.icon_gold, money.gold_txt);
        add_counter(1, "coin", money.icon_coin, money.coin_txt);
        add_counter(2, "exp", money.icon_exp, money.exp_txt);
    }
};
