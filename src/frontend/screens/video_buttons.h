#pragma once

#include <string>

#include "engine/scene/object.h"

class game_controller;

/// Shows a video button on one screen while a rewarded ad is ready. Put it on an object that stays active,
/// not on the button.
class GarageVideo : public Component {
public:
    Ref<Object> videoButton, referenceScreen;

private:
    void on_frame() override;
};

/// Hooks up a popup's video button. So far a press only writes to the log.
class video_btn_popup_obj : public Component {
public:
    std::string notes;
    Ref<Object> video_btn;
    bool is_HARD_reward = false;
    std::string analytics_refer;

    static void init(Object& parent, Object& video_btn_data, bool is_life_reward_data,
                     const std::string& analytics_refer);

    void video_ads_beat();
    void show_video();

private:
    void on_start() override;
    void on_frame() override { video_ads_beat(); }

    Ref<game_controller> gc;
    bool is_init_event_video_btn = false;
};
