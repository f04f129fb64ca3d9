#pragma once

#include <string>

#include "frontend/popup/popup_core.h"

// A new player's way into the game: consent, the tutorial, a first run, and back home the welcome gift.
// Each step has a flag in the store, and is offered again at every start until that flag is set.

/// Asks for consent to the privacy policy. With it given, now or on an earlier start, it loads `nextScene`.
class Policy : public Component {
public:
    std::string url;
    std::string nextScene;
    Ref<Object> panel;  ///< Not this object or one above it: hiding those would stop the load.

    /// Accepts.
    void Close();
    void OpenURL();
    void StartLoadNextScene();
    Routine LoadNextScene();

private:
    void on_create() override;
};

/// The two pedals in three pictures: on the ground, gas in the air, brake in the air.
class tutorial_GUI : public popup_core {
public:
    Ref<Object> group_gas_brake, group_gas_air, group_brake_air;
    Ref<Object> car_for_gas_air, car_for_brake_air;
    bool is_active_control = false;  ///< The pedals switch between steps 2 and 3.
    Ref<Object> close_btn;           ///< Hidden until the tutorial has been completed once.
    bool is_step_1 = false;

    /// Whether it was completed.
    static bool is_show();
    static void set_is_show(bool is_completed);

    static void load();
    void show_step_1();
    void show_step_2();
    void show_step_3();
    void gas();
    void brake();
    void refresh();
    /// Always the first map with the first vehicle.
    void close_and_start_game();

private:
    void on_start() override;

    void show_only(const Ref<Object>& group);
};

class help_GUI : public popup_core {
public:
    static void load();
    void tutorial_event();
};

/// The welcome gift.
class first_bonus_GUI : public popup_core {
public:
    /// Whether it was taken.
    static bool is_first_bonus();
    static void set_is_first_bonus(bool is_taken);

    static void load();
    void get_bonus();
};
