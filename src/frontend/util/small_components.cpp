/*
 * Small components that act at one moment in their object's life: styling when it is created,
 * listeners and timers when it starts, texts and bars on each frame. Most reach the component they
 * serve through `object().require<T>()` at the moment they need it, so that component has to sit
 * on the same object. The two date conversions at the end hold no component and build on each
 * other.
 */
#include "frontend/util/small_components.h"

#include <fmt/core.h>

#include "core/game_controller.h"
#include "engine/physics/body.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/util/helper.h"

namespace {

constexpr std::string_view paper_hex = "#F2F3EE", ink_hex = "#242522";

void add_outline_and_shadow(Object& object, Color color, bool is_half_effect) {
    if (object.get<Outline>()) return;  // A copy of a styled object brings its effects along.
    // Half effect scales the offsets and leaves the colour alone: the shadow's {1, -4} becomes
    // {0.6, -2.4}.
    const auto style = [&](Shadow& effect, Vec2 distance) {
        effect.color = color;
        effect.distance = distance * (is_half_effect ? 0.6f : 1);
    };
    style(object.add<Outline>(), {1, 1});
    style(object.add<Shadow>(), {1, -4});
}

}  // namespace

void text_helper::on_create() {
    color_text = helper::color_from_hex(paper_hex);
    // `color_text` keeps the house colour even when the text itself is drawn in the custom one.
    object().require<Text>().color = is_custom ? color_text_custom : color_text;
    color_outline = is_custome_outline_shadow ? color_custom_outline_shadow : helper::color_from_hex(ink_hex);
    color_shadow = color_outline;
    add_outline_and_shadow(object(), color_outline, is_half_effect);
}

void image_helper::on_create() {
    color_shadow = color_outline = helper::color_from_hex(ink_hex);
    add_outline_and_shadow(object(), color_outline, is_half_effect);
}

std::string tomorrow_wait::tomorrow_wait_str() {
    using namespace std::chrono;
    const LocalTime now = WallClock::now();
    // Rounds down to today's midnight, adds a day and subtracts the present: 18:52:51 leaves "5h
    // 7m 9s". At midnight exactly it is a full "24h 0m 0s", not zero.
    const hh_mm_ss left(floor<days>(now) + days(1) - now);
    return fmt::format("{0}h {1}m {2}s", left.hours().count(), left.minutes().count(),
                       left.seconds().count());
}

void tomorrow_wait::on_frame() { object().require<Text>().set_text(tomorrow_wait_str()); }

void version_obj::on_start() {
    // The count is read once, when the object starts; the text does not follow it afterwards.
    object().require<Text>().set_text(
        fmt::format("{} ({})", Application::version(), game_controller::count_interstitial));
}

void version_txt_obj::set_version() { object().require<Text>().set_text(Application::version()); }

void button_helper::on_start() {
    auto& button = object().require<Button>();
    button.has_transition = false;
    // A copy of a started button brings these listeners along.
    button.on_press.remove(*this);
    button.on_release.remove(*this);
    button.on_press.add(*this, bind(*this, &button_helper::press));
    button.on_release.add(*this, bind(*this, &button_helper::release));
}

void button_helper::press() {
    if (is_sound_click && SoundManager::Instance) SoundManager::Instance->click_sound();
    // Sets the scale instead of multiplying it, so repeated presses do not shrink the button
    // further.
    object().set_scale(zoom_rate);
}

// Goes back to 1 and not to the scale before the press, so 1 is the resting size of a button with
// this component.
void button_helper::release() {
    // A button that was scaled away while it was held must not come back by being let go.
    if (object().scale() != Vec2{}) object().set_scale(1);
}

void destroy_after_seconds::on_start() {
    call_after(seconds_wait, [this] { destroy(object()); });
}

void destroy_when_inactive::on_disable() { destroy(object()); }

void dont_destroy::on_start() { Scenes::keep_across_loads(object()); }

void double_auto_mass::on_start() {
    auto& body = object().require<Body>();
    // Starts from the mass the body has at this moment, so it must run once: 3 becomes 6, and a
    // second run would make 12.
    body.set_mass(body.mass() * 2);
}

void stars_3::set_stars(int stars) {
    // Two stars turn children 0 and 1 on and child 2 off. Counts below 0 or above 3 act like 0 and
    // 3.
    for (int i = 0; i < 3; ++i) object().child(i).set_active(i < stars);
}

void progress_bar::on_frame() {
    // Writes to the field itself, so whoever reads `percent` later sees 0.03. A value of 0.05
    // drops to 0.03, while 0.06 stays.
    if (percent <= 0.05f) percent = 0.03f;
    object().require<ScrollBar>().set_handle_size(percent);
}

std::optional<LocalTime> date::UTC() const { return to_local_time({year, month, day, hour, minute, second}); }

std::optional<LocalTime> date::local() const {
    const std::optional<LocalTime> utc = UTC();
    // Fields that make no date stop here, before the clock is asked to convert them.
    if (!utc) return std::nullopt;
    return WallClock::from_utc(*utc);
}
