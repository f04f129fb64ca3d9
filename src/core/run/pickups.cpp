/*
 * Drops coins and fuel cans above the track, settles them on the ground and pays out when they are
 * touched. `random_setup` draws a pattern, takes coins from the manager's pool, places them and
 * renews them. On a later frame each pickup casts a ray down to find its height, and only then is
 * its collider switched on. Collecting disables it, which returns it to the pool.
 */
#include "core/run/pickups.h"

#include <fmt/core.h>

#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/run/game_manager.h"
#include "core/run/play_gui.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "engine/scene/random.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/effects/effect_earning.h"
#include "frontend/util/helper.h"

namespace {

using enum coin_item::TYPE;

struct Pattern {
    coin_item::TYPE type;
    int count;
};

Pattern draw_pattern() {
    const int roll = helper::random_not_duplicate(1, 10);
    // Three rolls in ten give a flat line, one a column, three a double row and three a zigzag.
    // Double rows get 4 or 6 coins, so both rows come out full.
    if (roll <= 3) return {LINE_HORIZONTAL, Random::range(3, 5)};
    if (roll == 4) return {LINE_VERTICAL, Random::range(2, 6)};
    if (roll <= 7) return {LINE_2, roll == 7 ? 6 : 4};
    return {ZIG_ZAG, roll == 10 ? 5 : 3};
}

/// Where coin `index` of a pattern goes, in columns to the right and rows up.
Vec2 grid_place(coin_item::TYPE type, int index) {
    const auto place = [](int column, int row) {
        return Vec2{static_cast<float>(column), static_cast<float>(row)};
    };
    switch (type) {
        case LINE_VERTICAL: return place(0, index);
        case LINE_HORIZONTAL: return place(index, 0);
        case LINE_2: return place(index / 2, index % 2);
        case ZIG_ZAG: break;
    }
    // Even indexes after 0 form the upper row, half a column back, between two lower coins. Five
    // coins stand at columns 0, 1, 0.5, 2 and 1.5, with the third and fifth raised.
    const bool is_peak = index > 0 && index % 2 == 0;
    return is_peak ? place(index / 2, 1) - Vec2{0.5f, 0} : place((index + 1) / 2, 0);
}

}  // namespace

void Pickup::set_live(bool is_live) {
    // Off in both cases: a live pickup still hangs at its drop point and must settle before it can
    // be collected.
    set_collectable(false);
    for (SpriteRenderer* sprite : object().find_all_below<SpriteRenderer>()) sprite->set_enabled(is_live);
    set_enabled(is_live);
}

void Pickup::set_collectable(bool is_collectable) {
    object().require<Collider>().set_enabled(is_collectable);
}

void Pickup::settle(float height_above_ground) {
    const Vec2 position = object().position();
    const RayHit ground = Physics::raycast(position, {0, -1}, 1000);
    object().set_position({position.x, ground.point.y + height_above_ground});
    is_init_spawn = true;
}

void Pickup::on_trigger_begin(Collider& other) {
    if (!is_enabled() || other.object().tag() != "CoinTrigger") return;
    // Disabled before the payout, so that a second contact is turned away by the check above and
    // pays nothing.
    set_live(false);
    collect();
}

void coin_item::random_setup(Vec2 point, GameManager& manager) {
    const Pattern pattern = draw_pattern();
    const Group coins = manager.get_list_unuse_coin(pattern.count);
    // Height and position must be set before the coins' next frame, which settles them by both.
    spawn_items(point, coins, pattern.type);
    for (const Ref<coin_item>& coin : coins) {
        coin->list_items_in_group = coins;
        coin->renew();
    }
}

void coin_item::spawn_items(Vec2 point, const Group& coins, TYPE type) {
    constexpr float row_height = 2.25f;
    int index = 0;
    for (const Ref<coin_item>& coin : coins) {
        const Vec2 place = grid_place(type, index++);
        coin->type = type;
        // Only the height to settle at differs by row; all coins drop from the same y. A zigzag
        // peak lies 2 to the right of the first coin and settles 3.25 above the ground.
        coin->distance_Y_vs_ground = DISTANCE_Y_VS_GROUND_DEFAULT + place.y * row_height;
        coin->object().set_position({point.x + place.x * DISTANCE_X, point.y});
    }
}

void coin_item::renew() {
    // A reused coin still has these set from its last use, and would otherwise neither settle
    // again nor hold back its new group.
    is_init_spawn = is_raycast = is_enable_collider2D = false;
    set_live(true);
}

std::string coin_item::ToString() const { return fmt::format("[coin_item: {0}]", count_use); }

void coin_item::on_frame() {
    if (!is_init_spawn) {
        settle(distance_Y_vs_ground);
        is_raycast = true;
    }
    const auto has_settled = [](const Ref<coin_item>& coin) { return coin->is_raycast; };
    // Each coin waits until the whole group has settled, and then switches on its own collider
    // once.
    if (is_enable_collider2D || !std::ranges::all_of(list_items_in_group, has_settled)) return;
    is_enable_collider2D = true;
    set_collectable(true);
}

void coin_item::collect() {
    using enum effect_earning::TYPE;
    const MoneyHandler::Effect& reward = MoneyHandler::GetEffect("Coin", true);
    MoneyHandler::AddMoney(0, reward.coinAmount, reward.experience);
    effect_earning::spawn_sprite(COIN, object(), shop_GUI::Instance->icon_coin, reward.coinAmount);
    effect_earning::spawn_sprite(EXP, object(), shop_GUI::Instance->icon_exp, reward.experience);
    SoundManager::Instance->coin_play_sound();
}

void fuel_item::renew() {
    is_init_spawn = false;
    set_live(true);
}

std::string fuel_item::ToString() const { return fmt::format("[fuel_item: {0}]", count_use); }

void fuel_item::on_frame() {
    // A can has no group to wait for, so it settles and becomes collectable in the same frame.
    if (is_init_spawn) return;
    settle(DISTANCE_Y_VS_GROUND);
    set_collectable(true);
}

void fuel_item::collect() {
    SoundManager& sound = *SoundManager::Instance;
    sound.play_scale(sound.refuel, 2);
    effect_earning::spawn_sprite(effect_earning::TYPE::FUEL, object(), play_GUI::Instance->fuel_icon,
                                 round_to_int(GameManager::Instance->fuel_need()));
}
