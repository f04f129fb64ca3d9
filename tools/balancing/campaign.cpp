/*
 * Plays a whole game as a thrifty player would: drive a run, take the gifts, shop, and repeat
 * until everything is owned or the limit of runs is reached. What a run and its gifts bring in
 * feeds a budget for upgrades by a fixed share, and the rest stays in the purse for the next map
 * or vehicle. Coins, stars and levels are kept by the game itself, while the counts of what is
 * owned and the story to report are kept here.
 */
#include "balancing/campaign.h"

#include "content/catalog.h"
#include "core/economy/money_handler.h"
#include "core/progress/game_data.h"
#include "core/run/game_manager.h"
#include "playtest/playtest.h"

namespace {

/// Of all earnings. The rest is saved for the next map or vehicle.
constexpr float upgrade_share = 0.4f;

/// Runs are really played, up to the chest. Purchases skip the menus and go to the store.
class Player {
public:
    explicit Player(std::uint64_t seed) : game_({.seed = seed}) {}

    Campaign play() {
        int runs_without_purchase = 0;
        while (!story_.owns_everything && story_.runs < Campaign::most_runs) {
            // Taken before the run, so that the gifts count as earnings too: going from 100 coins
            // to 350 adds 250 * 0.4 = 100 to the budget.
            const int savings = MoneyHandler::Coins();
            drive(choose_map());
            collect_gifts();
            upgrade_budget_ += static_cast<float>(MoneyHandler::Coins() - savings) * upgrade_share;

            const bool has_bought = shop();
            if (has_bought && story_.first_purchase_after_run == 0)
                story_.first_purchase_after_run = story_.runs;
            runs_without_purchase = has_bought ? 0 : runs_without_purchase + 1;
            story_.longest_wait = std::max(story_.longest_wait, runs_without_purchase);
            story_.owns_everything = maps_ == game_data::map_count && vehicles_ == game_data::vehicle_count;
        }
        // The loop may end on the purchase of a map that has not been driven yet. This gives it a
        // first run, which can take the count one past the limit.
        if (GameManager::get_level_stars(maps_ - 1) == 0) drive(maps_ - 1);
        for (int map = 0; map < maps_; ++map) story_.stars += GameManager::get_level_stars(map);
        return story_;
    }

private:
    int vehicle() const { return vehicles_ - 1; }

    /// A new map at once. Then each map that has stars left in turn, or else all of them in turn.
    int choose_map() {
        if (story_.maps.at(maps_ - 1).first_run.seconds == 0) return last_map_ = maps_ - 1;
        for (int step = 1; step <= maps_; ++step) {
            // With 4 maps and the last run on map 2, the order is 3, 0, 1 and then 2 again.
            const int map = (last_map_ + step) % maps_;
            if (GameManager::get_level_stars(map) < 3) return last_map_ = map;
        }
        return last_map_ = (last_map_ + 1) % maps_;
    }

    void drive(int map) {
        begin_run(game_, {.map = map, .vehicle = vehicle()});
        const Outcome outcome = pilot_to_the_end(game_);
        for (const char* button : {"open_chest_btn", "ok_btn"}) {
            game_.wait_for(button);
            game_.tap(button);
        }
        game_.wait_until([this] { return !game_.is_visible("ok_btn"); });

        ++story_.runs;
        story_.wins += outcome.is_win() ? 1 : 0;
        story_.hours_driven += outcome.seconds / 3600;
        Campaign::Opening& opening = story_.maps.at(map);
        // Zero seconds stands for a map not driven yet, and choose_map relies on that too. Later
        // runs add to the totals but leave the opening as it was.
        if (opening.first_run.seconds > 0) return;
        opening.first_run = outcome;
        opening.vehicle = vehicle();
        for (auto kind : game_data::upgrades) opening.upgrades += level_of(kind);
    }

    void collect_gifts() {
        MoneyHandler::ClaimLevelUpCoins();
        // drive has counted the run already, so 1 means right after the first.
        if (story_.runs == 1)
            MoneyHandler::AddMoney(0, MoneyHandler::GetEffect("FirstLaunch", false).coinAmount, 0);
    }

    bool shop() {
        bool has_bought = false;
        while (buy_next_map_or_vehicle() || buy_upgrade()) has_bought = true;
        return has_bought;
    }

    /// Saves for whichever the game offers first.
    bool buy_next_map_or_vehicle() {
        const Price* map = maps_ < game_data::map_count ? &catalog().maps[maps_].price : nullptr;
        const Price* car =
            vehicles_ < game_data::vehicle_count ? &catalog().vehicles[vehicles_].price : nullptr;
        // Pairs compare the level first and then the coins: level 3 at 500 coins comes before
        // level 4 at 200. On a tie the vehicle goes first.
        const bool wants_map =
            map && (!car || std::pair(map->level, map->coins) < std::pair(car->level, car->coins));
        const Price* price = wants_map ? map : car;
        // pay stands last because it takes the coins. When the wanted item is out of reach the
        // other is not tried, so the player goes on saving.
        if (!price || MoneyHandler::Level() < price->level || !pay(price->coins)) return false;

        // The number owned is also the index of the next item. The assignment leaves first_run at
        // zero seconds, which marks the map as new for choose_map.
        if (wants_map) story_.maps.at(maps_++) = {story_.runs, MoneyHandler::Level()};
        if (!wants_map) story_.vehicle_bought_after_run.at(vehicles_++) = story_.runs;
        return true;
    }

    /// The cheapest for the newest vehicle.
    bool buy_upgrade() {
        // One price list by level serves all kinds, so the lowest level stands for the cheapest
        // step. If even that one is at the top, there is nothing left to upgrade.
        const auto kind =
            std::ranges::min(game_data::upgrades, {}, [this](auto each) { return level_of(each); });
        const int level = level_of(kind) + 1;
        if (level > game_data::top_upgrade_level) return false;
        const int price = catalog().upgrade_prices.at(level);
        // The budget is a limit and not a second purse: a map or vehicle may have spent the coins
        // behind it, so both have to cover the price.
        if (static_cast<float>(price) > upgrade_budget_ || !pay(price)) return false;
        upgrade_budget_ -= static_cast<float>(price);
        game_data::set_upgrade_level(kind, vehicle(), level);
        return true;
    }

    static bool pay(int coins) {
        if (MoneyHandler::Coins() < coins) return false;
        MoneyHandler::set_Coins(MoneyHandler::Coins() - coins);
        return true;
    }

    int level_of(game_data::Upgrade kind) const { return game_data::upgrade_level(kind, vehicle()); }

    Playtest game_;
    Campaign story_;
    int maps_ = 1, vehicles_ = 1;  ///< Owned. They are bought in order.
    int last_map_ = 0;
    float upgrade_budget_ = 0;
};

}  // namespace

Campaign play_campaign(const std::uint64_t& seed) { return Player(seed).play(); }
