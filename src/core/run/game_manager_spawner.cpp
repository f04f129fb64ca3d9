/*
 * Lays out fuel cans and coin groups ahead of the car and reuses collected ones instead of
 * creating more. `init_spawn` loads the recipes before the first beat, since the pool copies them.
 * Each beat places fuel before coins and moves its own x mark forward.
 */
#include "core/run/game_manager.h"
#include "core/run/pickups.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/util/helper.h"

namespace {

/// The pool is the children of `owner`: collected ones first, and new ones for the rest.
template <class Item>
std::vector<Ref<Item>> take_from_pool(Object& owner, const Template& recipe, int amount) {
    std::vector<Ref<Item>> taken;
    for (int i = 0; i < owner.child_count() && std::ssize(taken) < amount; ++i) {
        Item* item = owner.child(i).get<Item>();
        // Disabled means free. A reused item stays disabled until `renew`, so the caller must
        // renew it before the next take, or it would be handed out twice.
        if (item && !item->is_enabled()) taken.emplace_back(item);
    }
    while (std::ssize(taken) < amount) taken.emplace_back(instantiate(recipe, owner).require<Item>());

    for (const Ref<Item>& item : taken) {
        ++item->count_use;
        item->object().set_name(item->ToString());
    }
    return taken;
}

}  // namespace

void GameManager::init_spawn() {
    coin = &resources_controller_v1::load_prefab("racing/spawn/coin");
    fuel = &resources_controller_v1::load_prefab("racing/spawn/fuel");
    spawn_beat();
}

// Due only while a player exists, the last item is near enough to it, and that item lies short of
// the third flag.
bool GameManager::is_spawn_due(float last_x) const {
    return player && last_x - player_x() < SPAWN_DISTANCE_VS_CAR &&
           last_x < finish_point_3_star->position().x;
}

void GameManager::spawn_beat() {
    if (is_need_spawn_fuel()) {
        last_pos_X_spawn_fuel += FUEL_DISTANCE_X;
        fuel_item& can = get_unuse_fuel();
        can.object().set_position({last_pos_X_spawn_fuel, HIGH_OF_SPAWN});
        can.renew();
    }
    if (is_need_spawn_coin()) {
        last_pos_X_spawn_coin = clear_of_cans(last_pos_X_spawn_coin + get_random_COIN_DISTANCE_X());
        coin_item::random_setup({last_pos_X_spawn_coin, HIGH_OF_SPAWN}, *this);
    }
}

float GameManager::get_random_COIN_DISTANCE_X() {
    return static_cast<float>(helper::random_not_duplicate(60, 90));
}

float GameManager::clear_of_cans(float x) {
    // The nearest multiple of the can spacing stands for the can. A coin x too close to it on
    // either side moves to the same point past it.
    const float can_x = static_cast<float>(round_to_int(x / FUEL_DISTANCE_X)) * FUEL_DISTANCE_X;
    const float past_can = can_x + FUEL_DISTANCE_FOR_NOT_DUPLICATE_VS_COIN;
    return x > can_x - COIN_DISTANCE_X_MINIMUM && x < past_can ? past_can : x;
}

fuel_item& GameManager::get_unuse_fuel() { return *take_from_pool<fuel_item>(object(), *fuel, 1).front(); }

std::vector<Ref<coin_item>> GameManager::get_list_unuse_coin(int amount) {
    return take_from_pool<coin_item>(object(), *coin, amount);
}
