/*
 * Runs the map page: it fills the cards, reacts to a tap, sells locked maps and scrolls the strip.
 * A tap goes to ChooseItem, which celebrates a newly unlocked map, selects one that is already
 * known, or opens the unlock panel. The panel keeps its own copy of the map and hands it back to
 * BuyMap or BuyMapWithBars, and a paid purchase ends in unlock_map_success. Unlock state is kept
 * in the preferences under keys built from level_index, so the cards have to be refreshed after a
 * key changes.
 */
#include "core/progress/map_data.h"

#include <fmt/core.h>

#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/progress/game_data.h"
#include "core/run/game_manager.h"
#include "core/run/game_play_controller.h"
#include "engine/platform/unicode.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/debug/cheat_controller.h"
#include "frontend/screens/home_manager.h"
#include "frontend/social/social_share_gui.h"
#include "frontend/util/badge_sign.h"
#include "frontend/util/small_components.h"

namespace {

std::string bought_key(int map) { return fmt::format("BoughtLevel{}", map); }
std::string celebrated_key(int map) { return fmt::format("ShownGratsLevel{}", map); }

void mark_and_select(int map) {
    // This mark, such as "Level3", is a different key from "BoughtLevel3", which is the one that
    // IsUnlocked reads.
    Prefs::set_int(map_data::prefix + std::to_string(map), 1);
    GameManager::set_selected_level(map);
}

/// The names are English whichever language is selected.
std::string title_of(const map_data_item& map) { return to_upper(map.name, "en"); }

void open_shop() { HomeManager::_homeManager->OpenIAP(map_data::prefix, ui_helper::PLACE::MAP, false); }

}  // namespace

Button& map_item_GUI::btn() const { return object().require<Button>(); }

bool map_data_item::IsUnlocked() const {
    return coinPrice == 0 || Prefs::get_int(bought_key(level_index)) == 1 || CheatController::UnlockLevels();
}

bool map_data_item::IsReadyToUnlock() const {
    return !IsUnlocked() && MoneyHandler::Level() >= minLevelToPlay;
}

bool map_data_item::ShouldShowUnlockMessage() const {
    // A free map passes the first test without a purchase, so it too is celebrated on its first
    // tap.
    return IsUnlocked() && Prefs::get_int(celebrated_key(level_index)) == 0;
}

void map_data_item::set_data(map_data& md) const {
    map_item_GUI& card = *view;
    const std::string title = title_of(*this);
    card.object().set_name("map_item: " + title);
    card.title_txt->set_text(title);
    card.cost_txt->set_text(fmt::format("LEVEL {}", minLevelToPlay));
    card.best_score_txt->set_text(fmt::format("{}m", game_play_controller::best_distance(level_index)));
    card.thumbnail_img->sprite = thumbnail;
    card.stars->set_stars(GameManager::get_level_stars(level_index));
    card.coin_cost_txt->set_text(std::to_string(coinPrice));

    const bool is_unlocked = IsUnlocked();
    card.coin_cost_txt->object().set_active(!is_unlocked);
    card.dark_img->set_active(!is_unlocked);
    card.lock_icon->set_active(!is_unlocked);
    // The level is shown just while it is still the obstacle: with minLevelToPlay 5, a locked card
    // says "LEVEL 5" at XP level 4 and drops it at 5.
    card.cost_txt->object().set_active(!is_unlocked && !IsReadyToUnlock());
    card.new_txt->object().set_active(is_unlocked);
    card.best_score_txt->object().set_active(is_unlocked);
    card.stars->object().set_active(is_unlocked);

    card.btn().on_click.set(bind(md, &map_data::ChooseItem, level_index));

    badge_sign* badge = card.dark_img->get<badge_sign>();
    // Compares level_index with a place in the list, so the two have to agree for the badge to
    // land on the right card.
    const bool wants_badge = is_unlocked && level_index == map_data::first_available_for_unlock();
    // The present badge is looked up first, so refreshing the card again neither adds a second one
    // nor removes one that is not there.
    if (wants_badge && !badge) card.dark_img->add<badge_sign>(badge_sign::TYPE::MAP_ITEM);
    if (!wants_badge && badge) md.destroy_badge_sign(*badge);
}

int map_data::first_available_for_unlock() {
    const auto& maps = HomeManager::_homeManager->mapPanel->require<map_data>().list_data;
    const auto first = std::ranges::find_if(maps, &map_data_item::IsUnlocked);
    return first == maps.end() ? -1 : static_cast<int>(first - maps.begin());
}

void map_data::ChooseItem(int index) {
    const map_data_item& map = list_data.at(static_cast<std::size_t>(index));
    // This has to be tested before plain IsUnlocked, which is also true for such a map and would
    // skip the celebration.
    if (map.ShouldShowUnlockMessage()) {
        // Written before the success path, so the next tap on this map takes the branch below and
        // simply selects it.
        Prefs::set_int(celebrated_key(map.level_index), 1);
        unlock_map_success(index);
        Analytics::Log(fmt::format("Level{}_unlocked", map.level_index));
    } else if (map.IsUnlocked()) {
        GameManager::set_selected_level(index);
        map_selector::set_last_show_index(index);
        HomeManager::_homeManager->OpenVehiclePanel();
    } else {
        if (map.IsReadyToUnlock()) {
            levelUnlockPanel->ShowUnlocked(map);
        } else {
            levelUnlockPanel->ShowLocked(map);
        }
        // Shown last, once the texts and buttons have been filled for this map.
        levelUnlockPanel->object().set_active(true);
    }
}

void map_data::BuyMap(const map_data_item& map) {
    // With too few coins the shop opens instead, and neither the balance nor the unlock keys
    // change.
    if (MoneyHandler::Coins() < map.coinPrice) return open_shop();
    MoneyHandler::set_Coins(MoneyHandler::Coins() - map.coinPrice);
    shop_GUI::Instance->set_money_text(0, -map.coinPrice, 0);
    hand_over(map);
}

void map_data::BuyMapWithBars(const map_data_item& map) {
    if (MoneyHandler::Bars() < map.barPrice) return open_shop();
    MoneyHandler::set_Bars(MoneyHandler::Bars() - map.barPrice);
    shop_GUI::Instance->set_money_immediate(-map.barPrice, 0, 0);
    hand_over(map);
}

// Runs after payment. The bought key has to be written before unlock_map_success, which redraws
// the cards from it. The celebrated key is set as well, or the next tap would go through the whole
// success path a second time.
void map_data::hand_over(const map_data_item& map) {
    Prefs::set_int(bought_key(map.level_index), 1);
    Prefs::set_int(celebrated_key(map.level_index), 1);
    unlock_map_success(map.level_index);
}

void map_data::unlock_map_success(int index) {
    mark_and_select(index);
    map_selector::set_last_show_index(index);
    LoadItemInfor();
    HomeManager::_homeManager->OpenVehiclePanel();
    social_share_GUI::load(true, true);
}

void map_data::LoadItemInfor() {
    for (const map_data_item& map : list_data) map.set_data(*this);
}

bool map_data::IsMapUnlocked(int index) const {
    // The lower bound is tested before the cast, since -1 would turn into a huge unsigned index.
    // An index outside the list counts as locked.
    return index >= 0 && index < std::ssize(list_data) &&
           list_data[static_cast<std::size_t>(index)].IsUnlocked();
}

void map_data::destroy_badge_sign(badge_sign& bs) { destroy(bs); }

void map_data::on_enable() { levelUnlockPanel->Close(); }

void map_data::on_start() {
    LoadItemInfor();
    // The flag is static, so a page that is created again does not repeat the unlocking and move
    // the selection once more.
    if (CheatController::UnlockLevels() && !hasUnlockedAllByCheat) UnlockAllMaps();
}

void map_data::UnlockAllMaps() {
    // Each pass also selects its map, so the last one in the list ends up selected.
    for (const map_data_item& map : list_data) mark_and_select(map.level_index);
    LoadItemInfor();
    hasUnlockedAllByCheat = true;
}

int map_selector::last_show_index() {
    // With 5 maps a stored 9 gives 4. With no maps the inner result is -1, and the outer max lifts
    // it to 0.
    return std::max(0, std::min(Prefs::get_int("last_show_index_map"), game_data::map_count - 1));
}

void map_selector::set_last_show_index(int index) { Prefs::set_int("last_show_index_map", index); }

void map_selector::show_item_work(int index) { slide_to(row_x(cards().child_count(), index)); }

bool map_selector::has_neighbour(int side) const {
    const int index = centred_index() + side;
    return index >= 0 && index < game_data::map_count;
}

void map_selector::show_neighbour(int side) {
    if (has_neighbour(side)) show_item_work(centred_index() + side);
}

int map_selector::centred_index() const {
    const Object& row = cards();
    // Inverts row_x: each map moves the row 600 to the left of where map 0 is centred. A row 1300
    // to the left gives 2.17, which rounds to map 2.
    const int index = round_to_int((row_x(row.child_count(), 0) - row.local_position().x) / pitch);
    return std::clamp(index, 0, game_data::map_count - 1);
}

void map_selector::on_enable() { Analytics::Log("LevelScreen_Open"); }

void map_selector::on_late_frame() {
    if (!map_data::Instance) return;
    const int centred = centred_index();
    for (const map_data_item& map : map_data::Instance->list_data) {
        if (!map.view) continue;
        std::vector<Key>& keys = map.view->btn().keys;
        // The centred card can change from frame to frame, so each card loses its keys first and
        // just the centred one gets Return back.
        keys.clear();
        if (map.level_index == centred) keys.push_back(Key::Return);
    }
}

void LevelUnlockPanel::ShowUnlocked(const map_data_item& offered) {
    // Has to come first, because the lines below read the panel's own map, which offer fills in.
    offer(offered, true);
    buyCoinButtonText->set_text(std::to_string(map.coinPrice));
    message->set_text("Unlock now!");
}

void LevelUnlockPanel::ShowLocked(const map_data_item& offered) {
    offer(offered, false);
    // Without a bar price there is nothing to buy yet, so the OK button takes the place of the bar
    // button.
    const bool takes_bars = map.barPrice > 0;
    barButton->set_active(takes_bars);
    okButton->set_active(!takes_bars);
    if (takes_bars) {
        buyBarButtonText->set_text(std::to_string(map.barPrice));
        message->set_text(fmt::format(
            "Unlock this map for gold bars\nnow or wait until you reach\nXP Level {0}!", map.minLevelToPlay));
    } else {
        message->set_text(fmt::format("Reach Level {0} to unlock this map!", map.minLevelToPlay));
    }
}

void LevelUnlockPanel::Buy() {
    map_data::Instance->BuyMap(map);
    // Closes whether the map was bought or the shop was opened for lack of coins.
    Close();
}

void LevelUnlockPanel::BuyBar() {
    map_data::Instance->BuyMapWithBars(map);
    Close();
}

void LevelUnlockPanel::offer(const map_data_item& offered, bool takes_coins) {
    // Copied so that Buy and BuyBar charge the prices of the map that was offered here.
    map = offered;
    Analytics::Log(fmt::format("level{0}_click", map.level_index));
    title_txt->set_text(title_of(map));
    thumbnail_img->sprite = map.thumbnail;
    unlockedPanel->set_active(takes_coins);
    lockedPanel->set_active(!takes_coins);
}
