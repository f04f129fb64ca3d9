/*
 * Registers the "Policy" scene and eight popup templates under the names they are asked for by,
 * and defines three small widgets that the popup builders share. Only the builder functions are
 * handed over, so a new popup needs both a builder and a line here.
 */
#include "content/popups/popups.h"

#include "content/popups/parts.h"
#include "frontend/popup/resources_controller_v1.h"

void add_popup_content() {
    Scenes::add("Policy", build_consent_scene);

    const auto define = resources_controller_v1::define_prefab;
    define("racing/tutorial", build_tutorial);
    define("popup/help_GUI", build_help);
    define("popup/first_bonus_GUI", build_welcome_gift);
    define("popup/level_popup", build_level_page);
    define("popup/settings_GUI", build_settings);
    define("popup/social_ask_popup", build_social_question);
    define("popup/ask_popup", build_price_question);
    define("popup/social_share_GUI", build_unlock_share);
}

Button& escape_button(Object& dialog_panel, std::string name, Action action) {
    Button& cross = close_button(dialog_panel, std::move(name), std::move(action));
    // This replaces the button's whole list of keys, so a caller that wants another key should add
    // to the list of the returned button.
    cross.keys = {Key::Escape};
    return cross;
}

Object& showcase(Object& parent, const Placement& place, Color rays_color) {
    Object& window = frame(parent, "showcase", place, theme::well);
    // The rays need a square, or they would be squashed: a window of 650 by 310 gets a burst of
    // 310 by 310.
    const float side = std::min(place.size.x, place.size.y);
    picture(window, "glow", inset(6), "ui/pictures/glow", rays_color.with_alpha(0.4f)).fit =
        Image::Fit::stretch;
    sunburst(window, at({}, {side, side}), rays_color);
    return window;
}

void tip(Object& parent, const Placement& place, std::string_view icon, std::string_view text) {
    constexpr float icon_side = 68;
    Object& line = parent.add_child("tip", place);
    picture(line, "icon", at(anchor::left, {icon_side / 2, 0}, {icon_side, icon_side}), icon);
    // The text begins at 68 + 18 = 86, clear of the icon, and wraps in the rest: a tip 508 wide
    // leaves it 422.
    label(line, "text", inset(icon_side + 18, 0, 0, 0), text,
          {.size = theme::small_font, .align = Text::Align::left, .wraps = true});
}
