#pragma once

#include <string>

#include "frontend/popup/popup_core.h"

class Button;
class ShareScreenshot;
class Text;

/// Congratulates the player on a new map or vehicle, with a copy of its card from the home screen.
class social_share_GUI : public popup_core {
public:
    Ref<Text> message_txt;
    Ref<Button> share_btn;
    Ref<Object> content_container;
    Ref<Object> close_btn;
    Ref<ShareScreenshot> shareScreenShot;

    /// For the selected map, or else the selected vehicle.
    static void load(bool is_map, bool is_sound);
    void init(bool is_map);

    /// The share text: the game's link, a call to action and the hashtag.
    static std::string GetMessage();
    /// One of four calls to action, drawn anew each time.
    static std::string getCTA();

    Routine show_close_btn_delay();

private:
    Object& place_copy(Object& card, Vec2 position, float scale);
    void show_map_card();
    void show_vehicle_card();
};
