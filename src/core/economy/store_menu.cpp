/*
 * Sells coin packs for gold bars and pays coins for watched videos. Both ways end in `pay_coins`,
 * which raises the balance and opens the reward popup. The labels are filled from the same reward
 * table that a purchase reads, so the price on a button is the price charged. Each frame brings
 * the video buttons and the connection notice up to date.
 */
#include "core/economy/store_menu.h"

#include <fmt/core.h>

#include "ad_management/ad_manager.h"
#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "frontend/popup/receive_gui_popup.h"

using Velmora::AdManagement::AdManager;

namespace {

void pay_coins(int coins) {
    MoneyHandler::AddMoney(MoneyHandler::MoneyType::Coins, coins);
    receive_GUI_popup::load("You've earned coins!", 0, -1, coins, 0, 0, true);
}

void label_pack(const StoreMenu::IngameItem& item, std::string_view effect_name) {
    const MoneyHandler::Effect& pack = MoneyHandler::GetEffect(effect_name, false);
    item.rewardText->set_text(std::to_string(pack.coinAmount));
    item.priceText->set_text(std::to_string(pack.barAmount));
}

}  // namespace

void StoreMenu::PurchaseCoins(const std::string& effectName) {
    const MoneyHandler::Effect& pack = MoneyHandler::GetEffect(effectName, true);
    // Too few bars leads to the bar panel, with nothing charged or logged. An exact amount is
    // enough: 10 bars buy "Coin_0" and leave 0.
    if (MoneyHandler::Bars() < pack.barAmount) return SwitchToBarPanel();
    MoneyHandler::set_Bars(MoneyHandler::Bars() - pack.barAmount);
    // The counter keeps its own number, so it must be lowered along with the balance.
    shop_GUI::Instance->set_money_immediate(-pack.barAmount, 0, 0);
    pay_coins(pack.coinAmount);
    Analytics::Log(fmt::format("gold_change_{}", pack.barAmount));
}

void StoreMenu::WatchVideo() {
    if (!AdManager::Instance) return;
    // As its owner, the page leaves the event when it is destroyed, even if it was never shown.
    Event<int>& reward = AdManager::Instance->OnRewardEarnedEvent;
    // Removing first keeps one handler per page. Without it, each further call would add another,
    // and a single video would pay several times.
    reward.remove(*this);
    reward.add(*this, [this](int coins) { EarnVideoReward(coins); });
    if (AdManager::has_video()) AdManager::Instance->ShowRewarded();
}

void StoreMenu::EarnVideoReward(int coins) { pay_coins(coins); }

void StoreMenu::SwitchToCoinPanel() {
    Analytics::LogWithLastEvent("coin_shop_show");
    barPanel->set_active(false);
    coinPanel->set_active(true);
}

void StoreMenu::SwitchToBarPanel() {
    Analytics::LogWithLastEvent("gold_shop_show");
    coinPanel->set_active(false);
    barPanel->set_active(true);
}

void StoreMenu::on_create() {
    // Also logs a showing of the gold shop, as `SwitchToBarPanel` does on every call.
    SwitchToBarPanel();
    videoItemCoin.rewardText->set_text("");
    videoItemBar.rewardText->set_text("");
    label_pack(item0, "Coin_0");
    label_pack(item1, "Coin_1");
    label_pack(item2, "Coin_2");
}

void StoreMenu::on_frame() {
    const bool has_video = AdManager::has_video();
    videoButtonCoin->set_active(has_video);
    videoButtonBar->set_active(has_video);
    // The notice belongs to the bar panel and stays hidden while the coin panel is open.
    noInternetMessage->set_active(barPanel->is_active() && !Network::is_reachable());
}
