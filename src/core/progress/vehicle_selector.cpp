/*
 * Runs the garage's row of vehicle cards and the purchase of the vehicle in the middle. Dragging
 * and stepping both lead to show_item_work, which stores the position, slides the row, selects the
 * vehicle and redraws the upgrade or unlock controls. Two numberings meet here: row positions
 * count the first vehicle as 1, vehicle indexes count it as 0, and show_item_work converts between
 * them. A locked vehicle leads through the unlock button to CarBuyConfirm, which calls back
 * through Instance, so the selector must have been enabled before a purchase.
 */
#include "core/progress/vehicle_selector.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/progress/game_data.h"
#include "engine/render/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/debug/cheat_controller.h"
#include "frontend/effects/small_effects.h"
#include "frontend/screens/home_gui.h"
#include "frontend/screens/home_manager.h"
#include "frontend/screens/tab_manager.h"
#include "frontend/social/social_share_gui.h"
#include "frontend/util/badge_sign.h"
#include "frontend/util/helper.h"

int vehicle_selector::selected_vehicle() {
    const int index = Prefs::get_int("SelectedCar");
    return index >= 0 && index < game_data::vehicle_count ? index : 0;
}

// Stores the index unchecked; selected_vehicle deals with one out of range when it reads it back.
void vehicle_selector::set_selected_vehicle(int index) { Prefs::set_int("SelectedCar", index); }

int vehicle_selector::last_show_index() {
    return nearest_vehicle_position(Prefs::get_int("last_show_index_vehicle", 1));
}

void vehicle_selector::set_last_show_index(int position) {
    Prefs::set_int("last_show_index_vehicle", position);
}

// Clamps to the positions that hold a vehicle, 1 to vehicle_count, so neither spacer can be
// chosen: 0 becomes 1.
int vehicle_selector::nearest_vehicle_position(int position) {
    return std::max(1, std::min(position, game_data::vehicle_count));
}

// Takes a vehicle index, not a row position. A stored 0 means locked.
bool vehicle_selector::is_lock(int index) {
    return Prefs::get_int(garage_selector_GUI::prefix + std::to_string(index)) == 0;
}

void vehicle_selector::on_enable() {
    Instance = *this;
    confirmPanel->Close();
    // Calls show_item_work directly, because show_item skips a position that equals the stored one
    // and the row would not be placed.
    show_item_work(last_show_index());
}

void vehicle_selector::on_start() {
    show_item_work(last_show_index());
    tab_manager::Instance->set_tab_active(tab_manager::Instance->item_garage);
    // The flag is static, so a garage that is opened again does not repeat the unlocking.
    if (CheatController::UnlockVehicles() && !hasUnlockedAllByCheat) UnlockAllVehicles();
}

void vehicle_selector::show_item_work(int position) {
    set_last_show_index(position);
    // With 5 cards, position 2 gives 2000 - 1600 - 400 = 0, as the middle card is centred when the
    // row is. Position 1 gives 800, one pitch to the right.
    slide_to(row_x(cards().child_count(), position));
    set_selected_vehicle(position - 1);
    show_top_modules(position - 1);
}

void vehicle_selector::show_item(int position) {
    if (position != last_show_index()) show_item_work(position);
}

// A side exists when clamping leaves the position as it was. From position 1, side -1 gives 0,
// which clamps to 1, so there is no neighbour.
bool vehicle_selector::has_neighbour(int side) const {
    const int position = last_show_index() + side;
    return position == nearest_vehicle_position(position);
}

// At either end the clamp returns the current position, and show_item then does nothing.
void vehicle_selector::show_neighbour(int side) {
    show_item(nearest_vehicle_position(last_show_index() + side));
}

void vehicle_selector::show_top_modules(int index) {
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    // Both are hidden first, so that exactly one of them is showing afterwards, whatever the
    // previous vehicle left.
    upgrade_panel->set_active(false);
    unlock_btn->set_active(false);
    if (is_lock(index)) {
        unlock_btn->get_or_add<effect_popup_show>();
        unlock_btn->set_active(true);
        // The handler keeps its own copy of the index, so a click offers the vehicle this button
        // was set up for.
        unlock_btn->require<Button>().on_click.set([self = Ref(*this), index] {
            analytics_v3::log("garage", "press_unlock", std::to_string(index));
            self->OpenBuyConfirmPanel(index);
        });
    } else {
        tired->sprite = select_vehicle(index).tired->sprite;
        upgrade_panel->child(0).get_or_add<effect_popup_show>();
        upgrade_panel->set_active(true);
    }
}

garage_selector_GUI::Item& vehicle_selector::select_vehicle(int index) const {
    return object().require<garage_selector_GUI>()._item.at(static_cast<std::size_t>(index));
}

// Hides the upgrade panel for the length of the drag. on_drag_end brings it back through
// show_top_modules, if the vehicle it lands on is owned.
void vehicle_selector::on_drag_begin() {
    upgrade_panel->set_active(false);
    home_GUI::Instance->show_NO2(false);
}

void vehicle_selector::on_drag_end() {
    home_GUI::Instance->show_NO2(true);
    int position = dragged_to_position();
    // A short drag that would land on the same card still counts as a step: to the previous card
    // when dragged left to right, otherwise to the next.
    const bool is_flick = is_short_darg() && position == last_show_index();
    if (is_flick) position += is_drag_left_to_right() ? -1 : 1;
    log_drag("garage", is_flick);
    // Runs even when the position is unchanged, since the row has been moved and must snap back.
    // The clamp also turns a spacer, or a step past the end, into the nearest vehicle.
    show_item_work(nearest_vehicle_position(position));
}

// Picks the card to settle on. The list is either empty or holds three entries, so visible[1]
// exists after the check for empty.
int vehicle_selector::dragged_to_position() const {
    const std::vector<visible_item> visible = get_list_visible();
    if (visible.empty()) {
        helper::LOG_EDITOR("BOUND DETECT");
        return get_min_index(cards());
    }
    // Dragging left to right brings cards in from the left, so the left card is the candidate;
    // otherwise it is the right one. Below 80% visible it loses to the middle card.
    const visible_item& arriving = is_drag_left_to_right() ? visible.front() : visible.back();
    return arriving.percent_visible >= PERCENT_SHOW_ITEM ? arriving.index : visible[1].index;
}

std::vector<vehicle_selector::visible_item> vehicle_selector::get_list_visible() const {
    const Object& row = cards();
    const int first = get_min_index(row);
    // Past this check, first has a card on both sides, so left and left + 1 are valid below. It
    // also turns away rows of fewer than two cards, for which screen_x(1) would have no child.
    if (first == 0 || first == row.child_count() - 1) return {};

    const auto screen_x = [&row](int position) { return row.child(position).position().x; };
    // The distance between two centres stands for the width of a card.
    const float width = std::abs(screen_x(0) - screen_x(1));
    // If the centre lies more than half a width in, there is room for part of the card before it.
    // With a width of 800, a centre at 500 makes the previous card the left one, and a centre at
    // 300 makes it this card.
    const int left = screen_x(first) > width / 2 ? first - 1 : first;
    const int right = left + 2;

    // The left card's share is what reaches past the screen's left edge: a centre at 300 gives
    // (400 + 300) / 800 = 0.875. The middle card is taken as fully visible without measuring.
    std::vector<visible_item> visible{{row.child(left), left, (width / 2 + screen_x(left)) / width},
                                      {row.child(left + 1), left + 1, 1},
                                      {}};
    // Without a card on the right, the third entry keeps a share of 0, so dragged_to_position
    // cannot choose it. A card beyond the right edge gets a negative share, with the same result.
    if (right < row.child_count()) {
        visible.back() = {row.child(right), right, (width / 2 + Screen::size().x - screen_x(right)) / width};
    }
    return visible;
}

// Compares the x of every child, so it does not rely on their order. A result of 0 can mean the
// first child or no match.
int vehicle_selector::get_min_index(const Object& container) {
    std::optional<int> nearest;
    for (int i = 0; i < container.child_count(); ++i) {
        const float x = container.child(i).position().x;
        if (x > 0 && (!nearest || x < container.child(*nearest).position().x)) nearest = i;
    }
    return nearest.value_or(0);
}

void vehicle_selector::OpenBuyConfirmPanel(int index) {
    // Fills the panel before it is shown.
    confirmPanel->Initialize(select_vehicle(index));
    confirmPanel->object().set_active(true);
}

void vehicle_selector::buy_vehicle_action(int index) { buy(index, 0, select_vehicle(index).coinPrice); }

void vehicle_selector::buy_vehicle_action_bars(int index) { buy(index, select_vehicle(index).barPrice, 0); }

// Both callers pass 0 for the currency they don't use, which then passes the check and is not
// deducted.
void vehicle_selector::buy(int index, int bars, int coins) {
    // Too little money opens the shop and leaves money, ownership and selection untouched.
    if (MoneyHandler::Bars() < bars || MoneyHandler::Coins() < coins) {
        return HomeManager::_homeManager->OpenIAP("Car", ui_helper::PLACE::GARAGE, false);
    }
    if (bars > 0) MoneyHandler::set_Bars(MoneyHandler::Bars() - bars);
    if (coins > 0) MoneyHandler::set_Coins(MoneyHandler::Coins() - coins);
    // Ownership is recorded before the list is reloaded and the controls are redrawn for it.
    garage_selector_GUI::mark_owned(index);
    set_selected_vehicle(index);
    Analytics::Log(fmt::format("Car{}_unlock", index));
    shop_GUI::Instance->set_money_text(-bars, -coins, 0);
    object().require<garage_selector_GUI>().LoadItemInfor();
    show_top_modules(index);
    social_share_GUI::load(false, true);
    analytics_v3::log("garage", "unlock_success", std::to_string(index));
}

// Marks every listed vehicle as owned without touching money, then redraws the controls for the
// selected one.
void vehicle_selector::UnlockAllVehicles() {
    auto& list = object().require<garage_selector_GUI>();
    for (int index = 0; index < list.CarCount(); ++index) garage_selector_GUI::mark_owned(index);
    list.LoadItemInfor();
    show_top_modules(selected_vehicle());
    hasUnlockedAllByCheat = true;
}

void CarBuyConfirm::Initialize(const garage_selector_GUI::Item& offered) {
    // Keeps a copy, from which the Buy methods later take the index.
    car = offered;
    const bool takes_coins = car.ShowCoinPrice();
    // Just one button is active, though both prices are filled in.
    coinButton->set_active(takes_coins);
    barButton->set_active(!takes_coins);
    coinButtonText->set_text(std::to_string(car.coinPrice));
    barButtonText->set_text(std::to_string(car.barPrice));
    messageText->set_text(takes_coins ? std::string(unlockedText)
                                      : fmt::format(lockedText, car.levelRequired));
}

// The panel closes whether the purchase went through or buy opened the shop instead.
void CarBuyConfirm::BuyForCoins() {
    vehicle_selector::Instance->buy_vehicle_action(car.index_temp);
    Close();
}

void CarBuyConfirm::BuyForBars() {
    vehicle_selector::Instance->buy_vehicle_action_bars(car.index_temp);
    Close();
}
