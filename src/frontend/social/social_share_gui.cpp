/*
 * Fills a cached popup with a copy of a card taken from the home screen, then shows it. `load`
 * runs `init` before `show`, and `init` picks the map or the vehicle card, sets the text and wires
 * the share button. The cards are found by object names below the home screen's "Panel", so
 * `home_GUI::Instance` must exist and those names must stay in step with the layout.
 */
#include "frontend/social/social_share_gui.h"

#include <fmt/core.h>

#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "engine/platform/unicode.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/popup/share_gui.h"
#include "frontend/screens/home_gui.h"
#include "frontend/social/constants.h"
#include "frontend/social/share_screenshot.h"
#include "l10n/string_localized.h"

namespace {

Object& child_of(const Object& parent, std::string_view name) { return *Ref(parent.find_child(name)); }

/// Each page's row begins with an entry that belongs to no map or vehicle.
Object& row_entry(std::string_view page, int index) {
    const Object& pages = child_of(home_GUI::Instance->object(), "Panel");
    // The offset skips the leading entry: index 0 is the row's second child.
    return child_of(child_of(pages, page), "LevelRoot").child(index + 1);
}

}  // namespace

void social_share_GUI::load(bool is_map, bool is_sound) {
    auto& popup = share_GUI::load_cached("popup/social_share_GUI").require<social_share_GUI>();
    popup.init(is_map);
    popup.show(true);
    if (is_sound) SoundManager::Instance->play_scale(SoundManager::Instance->congratulations, 1);
}

void social_share_GUI::init(bool is_map) {
    // The popup is cached, so the container may still hold the card from an earlier showing.
    for (Object* earlier : content_container->children()) destroy(*earlier);
    if (is_map) {
        show_map_card();
    } else {
        show_vehicle_card();
    }
    message_txt->set_text(fmt::format("{}\n{}", string_localized::congratulations_(),
                                      string_localized::unlocked_successfully_()));
    // The message is built at the press, not here, so each press draws a new call to action. The
    // share gets an empty callback.
    share_btn->on_click.set([camera = shareScreenShot] { camera->Share(GetMessage(), {}); });
}

Object& social_share_GUI::place_copy(Object& card, Vec2 position, float scale) {
    // This switches on the original on the home screen, before the copy is made from it, and
    // nothing here switches it back.
    card.set_active(true);
    Object& copy = duplicate(card, *content_container);
    copy.set_local_position(position);
    copy.set_scale(scale);
    return copy;
}

void social_share_GUI::show_map_card() {
    // Map 1 stands in until a selection has been stored.
    const int map = Prefs::has("SelectedLevel") ? GameManager::selected_level() : 1;
    // A map's card is the first child of its row entry, whereas a vehicle's entry is itself the
    // card.
    Object& card = place_copy(row_entry("MAP", map).child(0), {0, -25}, 1.2f);

    Object& score = child_of(card, "best_score_txt");
    score.require<Text>().set_text(to_upper(string_localized::play()));
    destroy(score.child(0));
    // The card's own click would change the page behind the popup.
    for (Object* part : {&card, &score}) {
        part->get_or_add<Button>().on_click.set(bind(*this, &popup_core::close));
    }
}

void social_share_GUI::show_vehicle_card() {
    Object& card =
        place_copy(row_entry("VehicleSelector", vehicle_selector::selected_vehicle()), {0, -150}, 1);
    Ref(helper::get_child_contains(card, "dark_bg_img"))->set_active(false);
}

std::string social_share_GUI::GetMessage() {
    return fmt::format("\n{}\n{} #gritwheel\n", constants::URL_STORE_FULL(), to_upper(getCTA()));
}

std::string social_share_GUI::getCTA() {
    const std::string_view calls[] = {string_localized::tap_to_play(), string_localized::click_to_get(),
                                      string_localized::play_it_(), string_localized::click_to_see()};
    // The draw runs from 1 to 4 and is shifted to the indices 0 to 3. As `helper::random` favours
    // its minimum, the first call comes up two times in five, the others once in five each.
    return std::string(calls[helper::random(1, 4) - 1]);
}

Routine social_share_GUI::show_close_btn_delay() {
    close_btn->set_active(false);
    co_await game_seconds(2);
    close_btn->set_active(true);
}
