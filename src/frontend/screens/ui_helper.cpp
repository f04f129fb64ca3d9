/*
 * Opens the home screen's first page and runs its back button. Each page passes its return place
 * to `show_back_btn`, which binds it into the click handler; a shop opened from the garage thus
 * returns there through `go_back`.
 */
#include "frontend/screens/ui_helper.h"

#include <array>

#include "analytics/analytics.h"
#include "core/game_controller.h"
#include "engine/platform/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/screens/home_gui.h"
#include "frontend/screens/home_manager.h"

ui_helper* ui_helper::Instance() {
    return home_GUI::Instance ? home_GUI::Instance->object().get<ui_helper>() : nullptr;
}

void ui_helper::on_start() {
    game_controller::Instance->close_all_GUI();
    HomeManager& home = *HomeManager::_homeManager;
    // The request is reset as it is read, so a later start without a new one opens the map.
    switch (std::exchange(defaultTab, Tab::Map)) {
        case Tab::Map: home.OpenMapPanel(); break;
        case Tab::Garage: home.OpenVehiclePanel(); break;
        case Tab::XPLevel: home.OpenLevelPanel(); break;
        case Tab::Shop: home.OpenIAP("", PLACE::MAP, false); break;
        case Tab::None: break;
    }
}

void ui_helper::show_back_btn(PLACE refer) {
    back_btn->require<Button>().on_click.set(bind(*this, &ui_helper::go_back, refer));
    back_btn->set_active(refer != PLACE::NONE);
}

void ui_helper::go_back(PLACE refer) {
    HomeManager& home = *HomeManager::_homeManager;
    switch (refer) {
        case PLACE::GARAGE: home.OpenVehiclePanel(); break;
        case PLACE::RANK: home.OpenRank_panel(); break;
        case PLACE::SHOP: home.OpenIAP("tab", PLACE::MAP, false); break;
        // `MAP` lands here, as do `NONE` and `DAILY_GIFT`, which have no page of their own.
        default: home.OpenMapPanel();
    }
    // Indexed by the value of `PLACE`, so the order must match the enum: `GARAGE` is 2 and gives
    // the third name. A value without a name makes `at` throw.
    static constexpr std::array names{"NONE", "MAP", "GARAGE", "RANK", "SHOP", "DAILY_GIFT"};
    analytics_v3::log("back", names.at(static_cast<std::size_t>(refer)));
}

void ui_helper::change_background(bool is_garage) { background->sprite = is_garage ? bg_garage : bg_normal; }

void ui_helper::more_game() { game_controller::Instance->more_game(); }

void ui_helper::sound_swipe() { SoundManager::Instance->swipe_sound(); }

void ui_helper::sound_click() { SoundManager::Instance->click_sound(); }

void ui_helper::sound_car_start() { SoundManager::Instance->car_start(); }

void ui_helper::test() { Log::info("test"); }
