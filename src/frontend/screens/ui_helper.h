#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Image;

/// The home screen's back button and background, and the page that it opens with.
class ui_helper : public Component {
public:
    /// Where the back button leads.
    enum class PLACE { NONE, MAP, GARAGE, RANK, SHOP, DAILY_GIFT };
    enum class Tab { Map, Garage, XPLevel, Shop, None };

    /// Holds for the next start of the home screen only.
    static inline Tab defaultTab = Tab::Map;
    static inline const bool renewed_ = renew_with_each_engine(defaultTab);

    Ref<Object> back_btn;
    Ref<Image> background;
    Sprite bg_normal, bg_garage;

    /// Null outside the home scene.
    static ui_helper* Instance();

    /// `NONE` hides it.
    void show_back_btn(PLACE refer);
    void change_background(bool is_garage);

    void more_game();
    void sound_swipe();
    void sound_click();
    void sound_car_start();
    void test();

private:
    void on_start() override;

    void go_back(PLACE refer);
};
