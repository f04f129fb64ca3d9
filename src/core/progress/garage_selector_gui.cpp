/*
 * Draws the garage's vehicle cards as locked or owned and keeps their price tags current. The lock
 * masks are set when the component starts, while the tags are refreshed on enabling and on each
 * coin or XP change until it is disabled. Lock state is looked up through index_temp, so that has
 * to be filled in before an item is asked.
 */
#include "core/progress/garage_selector_gui.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/progress/vehicle_selector.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "frontend/screens/home_manager.h"
#include "frontend/util/badge_sign.h"
#include "frontend/util/helper.h"

void PriceTag::Init(int level, int coin, bool isUnlocked) {
    coinText->set_text(std::to_string(coin));
    xpText->set_text(fmt::format("LEVEL {}", level));
    xpObject->set_active(!isUnlocked);
}

// A fresh item still has index 0 and would answer for the first vehicle.
bool garage_selector_GUI::Item::is_lock() const { return vehicle_selector::is_lock(index_temp); }

bool garage_selector_GUI::Item::ShowCoinPrice() const { return MoneyHandler::Level() >= levelRequired; }

void garage_selector_GUI::Item::UpdatePriceTag() const {
    // The flag passed on means that the XP level is reached, not that the vehicle is owned.
    priceTag->Init(levelRequired, coinPrice, ShowCoinPrice());
}

garage_selector_GUI& garage_selector_GUI::of_home() {
    return HomeManager::_homeManager->vehiclePanel->require<garage_selector_GUI>();
}

bool garage_selector_GUI::is_available_for_unlock_all() {
    // The count is tested first because the lookup behind the second call uses at(), which throws
    // on an empty list.
    return of_home().CarCount() > 0 && is_available_for_unlock(0);
}

bool garage_selector_GUI::is_available_for_unlock(int index) {
    Item& item = of_home()._item.at(static_cast<std::size_t>(index));
    item.index_temp = index;
    return item.is_available_for_unlock();
}

void garage_selector_GUI::mark_owned(int index) { Prefs::set_int(prefix + std::to_string(index), 1); }

void garage_selector_GUI::LoadItemInfor() {
    for (int index = 0; Item & item : _item) {
        item.index_temp = index++;
        const bool is_locked = item.is_lock();
        Object& mask = item.lockMask->object();
        mask.set_active(is_locked);
        helper::get_child(*mask.parent(), "car")->set_active(!is_locked);
        helper::get_child(*mask.parent(), "car (1)")->set_active(is_locked);
    }
}

void garage_selector_GUI::UpdateTags(int /*amount*/) {
    for (const Item& item : _item) item.UpdatePriceTag();
}

void garage_selector_GUI::destroy_badge_sign(badge_sign& bs) { destroy(bs); }

void garage_selector_GUI::on_enable() {
    Analytics::Log("garage");
    UpdateTags(0);
    // The callback holds this, so on_disable has to take it off both events.
    const auto update_tags = [this](int amount) { UpdateTags(amount); };
    MoneyHandler::OnCoinsChanged.add(*this, update_tags);
    MoneyHandler::OnXPChanged.add(*this, update_tags);
}

void garage_selector_GUI::on_disable() {
    MoneyHandler::OnCoinsChanged.remove(*this);
    MoneyHandler::OnXPChanged.remove(*this);
}
