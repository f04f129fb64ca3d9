#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Button;
class ShareScreenshot;
class stars_3;
class Text;

/// The results of a run. A chest turns up after a moment, and the way out only once it has been opened.
class game_over_GUI : public Component {
public:
    static inline Ref<game_over_GUI> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Object> WIN_GROUP, FAILED_GROUP;
    Ref<Object> chest_group, button_container;
    Ref<Text> exp_txt, soft_txt;  ///< The run's experience and coins.
    Ref<Text> message_failed_txt, message_win_txt, replay_btn_txt, distance_txt, record_txt;
    Ref<Button> home_btn, replay_btn, garage_button, open_chest_btn;
    Ref<stars_3> stars_3_;
    Ref<Object> chest_img_failed, chest_img_win;  ///< Each with a button.
    Ref<Object> coin_icon, exp_icon;
    Ref<Object> effect_2_stars, effect_3_stars;
    Ref<ShareScreenshot> shareScreenshot;
    Ref<Object> BgWin, BgFailed;       ///< Left out of a shared picture.
    Ref<Object> SearchBox, close_btn;  ///< Seen only in a shared picture.

    // Set by `load`.
    Ref<Object> chest_img;
    bool is_win = false;
    int stars = 0;
    std::string message_for_popup;

    static void load(bool is_win, const std::string& message, int stars);
    /// Reads ahead the largest pictures of the results while the run plays, since they would otherwise hold
    /// up the frame that shows them.
    static void warm_pictures();

    void show_chest_with_effect() { start(show_chest()); }
    void open_chest();

    void shareWork();
    void hideForScreenShot() { dress_for_screenshot(true); }
    void showForScreenshot() { dress_for_screenshot(false); }

private:
    void on_create() override { Instance = *this; }
    void on_start() override;

    void show_outcome(const std::string& message);
    void bind_exits();
    void bind_chest();
    Routine show_chest();
    void dress_for_screenshot(bool is_for_screenshot);
};

/// The ways out of a level scene.
class racing_controller {
public:
    static void Home();
    /// Home, by way of the XP level page.
    static void Garage();
    static void Replay();

    // What those share with the pause popup's buttons.
    static void leave_for_home();
    static void restart_level();
};
