/*
 * Turns a reward into a burst of pooled pieces that fly to a counter. `spawn` decides how many
 * pieces there are and starts them in waves, and from then on a piece runs by itself: a routine
 * does the burst while a timer waits to begin the flight. Arrival is noticed by the frame check or
 * by the end of the flight, whichever comes first. Both lead to `disable_effect`, which pays out
 * the piece's share and, by deactivating the piece, frees it for the pool.
 */
#include "frontend/effects/effect_earning.h"

#include <array>

#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/run/game_manager.h"
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "frontend/effects/small_effects.h"
#include "frontend/util/helper.h"

namespace {

using enum effect_earning::TYPE;

constexpr int pieces_per_wave = 10;
constexpr float seconds_between_waves = 0.1f;

// The names stand in the order of TYPE, so a new kind needs its name at the same place. A value
// outside the enum reads as NONE.
std::string_view name_of(effect_earning::TYPE type) {
    constexpr std::array<std::string_view, 5> names{"NONE", "COIN", "GOLD", "EXP", "FUEL"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : names[0];
}

// Fuel makes three pieces whatever the amount. A result of 0 makes `spawn` give up.
int piece_count(effect_earning::TYPE type, int amount) {
    switch (type) {
        case COIN: return effect_earning::GetCoinsForEffect(amount);
        case GOLD: return effect_earning::GetBarsForEffect(amount);
        case EXP: return effect_earning::GetExpForEffect(amount);
        case FUEL: return 3;
        default: return 0;
    }
}

/// The wave delay after that many pieces. The first wave holds one piece more than the others.
float delay_after(int pieces) {
    // Called with a piece's index: 0 to 10 leave at once, 11 to 20 after 0.1 s, 21 to 24 after 0.2
    // s.
    const int waves = std::max(pieces - 1, 0) / pieces_per_wave;
    return static_cast<float>(waves) * seconds_between_waves;
}

void show_amount(Object& text, Vec2 point, int amount, const Ref<Object>& anchor_sprite) {
    text.require<Text>().set_text("+" + helper::format_short_money(amount));
    text.set_position(point);
    text.move_to_front();  // Or the pieces would bury it.
    auto& rising = text.require<effect_coins_text>();
    // Set on each use, also to null, because a reused text would otherwise follow the object of
    // its last reward.
    rising.anchor_sprite = anchor_sprite;
    rising.renew();
}

}  // namespace

float effect_earning::spawn(TYPE type, Vec3 start_point, Ref<Object> finish_point, int amount_value,
                            Ref<Object> anchor_sprite_for_text) {
    auto& pools = effect_earning_controller::init_or_refresh();
    const int count = piece_count(type, amount_value);
    const std::vector<Object*> pieces = pools.GetItems(type, count, path_of(type));
    if (type == COIN || type == GOLD) {
        show_amount(pools.get_effect_text(), start_point.xy(), amount_value, anchor_sprite_for_text);
    }
    // Reached by NONE and by a GOLD amount of 0 or less. It has to return before the division by
    // `count` below.
    if (count <= 0) {
        Log::error("real amount: {}", amount_value);
        Log::error("Type: {}", name_of(type));
        Log::error("amount: {}", count);
        Log::error("list_items Count: {}", pieces.size());
        return 0;
    }

    int launched = 0;
    for (Object* piece : pieces) {
        // 250 coins make 25 pieces worth 10 each.
        piece->require<effect_earning>().init_or_refresh(start_point, finish_point, amount_value / count,
                                                         delay_after(launched++));
    }
    return delay_after(count);
}

float effect_earning::spawn_GUI(TYPE type, Ref<Object> start_point_GUI, Ref<Object> finish_point,
                                int amount_value) {
    const Vec2 point = start_point_GUI->position();
    return spawn(type, {point.x, point.y}, finish_point, amount_value, nullptr);
}

// Pieces live in screen space, so the world position is converted once, here. The object itself
// goes along as the text's anchor, which keeps the text over it while the camera moves.
float effect_earning::spawn_sprite(TYPE type, Ref<Object> start_point_sprite, Ref<Object> finish_point,
                                   int amount_value) {
    const Vec2 point = Ref(Camera::main())->world_to_screen(start_point_sprite->position());
    return spawn(type, {point.x, point.y}, finish_point, amount_value, start_point_sprite);
}

// 5 coins make 2 pieces, 120 make 12 and 1000 make 25.
int effect_earning::GetCoinsForEffect(int coins) { return std::clamp(coins / 10, 2, 25); }
// Unlike the other two kinds, the lower bound is 0, so no bars means no pieces.
int effect_earning::GetBarsForEffect(int bars) { return std::clamp(bars, 0, 25); }
int effect_earning::GetExpForEffect(int experience) { return std::clamp(experience, 1, 30); }

// The empty name is caught before the table is asked, since the clamp would turn even 0 coins into
// 2 pieces.
int effect_earning::GetCoinsForEffect(std::string_view effectName) {
    return effectName.empty() ? 0 : GetCoinsForEffect(MoneyHandler::GetEffect(effectName, false).coinAmount);
}

int effect_earning::GetBarsForEffect(std::string_view effectName) {
    return effectName.empty() ? 0 : GetBarsForEffect(MoneyHandler::GetEffect(effectName, false).barAmount);
}

int effect_earning::GetExpForEffect(std::string_view effectName) {
    return effectName.empty() ? 0 : GetExpForEffect(MoneyHandler::GetEffect(effectName, false).experience);
}

std::string_view effect_earning::path_of(TYPE type) {
    switch (type) {
        case COIN: return "effect/coins/coin_effect";
        case GOLD: return "effect/gold/gold_effect";
        case EXP: return "effect/exp/exp_effect";
        case FUEL: return "effect/fuel/fuel_effect";
        default: return {};
    }
}

// Grows with the window, so that the burst looks alike at any size: 12 at a height of 900, 24 at
// 1800.
float effect_earning::speedstart() { return Screen::size().y / 900 * 12; }

void effect_earning::refresh_name() { object().set_name(fmt::format("{0}({1})", name_of(type), count_use)); }

void effect_earning::init_or_refresh(Vec3 start_at, Ref<Object> finish, int value, float wave_delay) {
    start_point = start_at;
    finish_point = finish;
    effectValue = value;
    time_start_wave = wave_delay;
    object().set_active(true);
    is_working = true;
    start(init_coin());
    // The wave delay counts here as well as in the routine, so a piece of any wave has `time_wait`
    // between burst and flight: with a delay of 0.2 s it bursts at 0.2 s and flies at 0.7 s.
    call_after(time_wait + time_start_wave, [this] { enablemove(); });
}

Routine effect_earning::init_coin() {
    // Hidden from the start, or a piece without a target would flash where it last landed.
    auto& image = object().require<Image>();
    image.set_enabled(false);
    while (!is_data_setup_complete()) co_await game_seconds(0.1);

    object().set_position(start_point.xy());
    rigidBody = object().get_or_add<Body>();
    rigidBody->set_mass(0.001f);
    // A negative scale turns gravity round, so the piece drifts upwards during the burst.
    rigidBody->set_gravity_scale(-0.5f);
    rigidBody->set_angular_drag(0);
    // Static holds the waiting piece at the start point until its wave leaves.
    rigidBody->set_type(Body::Type::Static);
    co_await game_seconds(time_start_wave);

    // The body may have been removed during the wait.
    if (rigidBody) rigidBody->set_type(Body::Type::Dynamic);
    image.set_enabled(true);
    add_random_force(speedstart());
}

// Picks one of four diagonal quadrants, then rolls a separate factor for each axis, so that pieces
// of one quadrant still spread. With strength 12, a roll of 15 and a factor of 0.5, an axis gets
// 12 * 1.5 * 0.5 = 9.
void effect_earning::add_random_force(float strength) {
    if (!rigidBody) return;
    enum Direction { up_left = 5, up_right, down_left, down_right };
    const int direction = helper::random_not_duplicate(up_left, down_right);
    const bool is_up = direction == up_left || direction == up_right;
    const bool is_left = direction == up_left || direction == down_left;

    const float force = strength * static_cast<float>(helper::random(10, 20)) / 10;
    rigidBody->add_force({0, (is_up ? force : -force) * get_random_percent()});
    rigidBody->add_force({(is_left ? -force : force) * get_random_percent(), 0});
}

// A factor from 0.1 to at most 2, not a percentage.
float effect_earning::get_random_percent() { return static_cast<float>(helper::random(1, 20)) / 10; }

void effect_earning::enablemove() {
    if (!finish_point) return;
    // The body goes first, or physics and the tween would both move the piece.
    remove_body();
    const Vec2 target = finish_point->position();
    const auto half_screen = static_cast<float>(std::max(Screen::height() / 2, 1));
    // Half a screen height takes 0.5 s and a whole one 1 s. The lower bound of 1 above keeps a
    // tiny window from dividing by zero.
    const float seconds = (target - object().position()).length() / half_screen * 0.5f;
    // The end of the flight is an arrival too: a resized window may have moved the icon away.
    tween_position(object(), target,
                   {seconds, Ease::easeOutExpo, true, bind(*this, &effect_earning::disable_effect)});
}

// Arrival means closer to the icon's centre than half its height: under 30 pixels for an icon 60
// high. A piece whose target is gone ends at once instead of hanging on the screen.
void effect_earning::check_distance_beat() {
    if (!is_working) return;
    if (finish_point) {
        const Bounds icon = finish_point->bounds();
        if ((icon.center() - object().position()).length() >= icon.size().y / 2) return;
    }
    disable_effect();
}

void effect_earning::disable_effect() {
    is_working = false;
    remove_body();
    // Keeps the flight's end callback from coming here again and crediting the share twice.
    cancel_tweens(object());
    object().set_active(false);  // Also ends a burst or a flight that is still to come.
    if (finish_point) effect_zoom_v1::pulse(*finish_point, 1.2f, 0.1f);
    credit();
}

void effect_earning::remove_body() {
    if (rigidBody) destroy(*rigidBody);
}

// Fuel goes into the running game's tank, the other kinds to the money display. A COIN piece worth
// 10 passes 0 gold, 10 coins and 0 experience.
void effect_earning::credit() const {
    if (type == FUEL) {
        if (GameManager::Instance) GameManager::Instance->AddFuel(static_cast<float>(effectValue));
    } else if (shop_GUI::Instance) {
        const auto share_of = [this](TYPE kind) { return type == kind ? effectValue : 0; };
        shop_GUI::Instance->set_money_text(share_of(GOLD), share_of(COIN), share_of(EXP));
    }
}
