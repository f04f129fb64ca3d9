/*
 * Sets up the application root, which outlives scene changes, and keeps the nitro stock in the
 * store.
 */
#include "core/game_controller.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "frontend/social/fb.h"
#include "frontend/util/small_components.h"
#include "l10n/string_localized.h"

namespace {

constexpr std::string_view nitro_key = "NO2_amount_444";
constexpr int starting_nitro = 2;

}  // namespace

void game_controller::on_create() { keep_first(Instance, *this); }

void game_controller::on_start() {
    Scenes::keep_across_loads(object());
    string_localized::LANGUAGE_INIT();
}

fb* game_controller::get_fb() const { return object().get<fb>(); }

// Without a stored value the stock reads as 2 charges, and a negative one reads as 0.
int game_controller::NO2_amount() { return std::max(Prefs::get_int(nitro_key, starting_nitro), 0); }

void game_controller::set_NO2_amount(int amount) { Prefs::set_int(nitro_key, amount); }
