#pragma once

#include <functional>
#include <string>

#include "content/ui/theme.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

class progress_bar;
class stars_3;
struct VehicleLook;

// The vocabulary that every screen is built from. A widget adds one child to `parent`, with that name and
// at that place, and returns what a component's field wants to hold. Text and icons are sized to suit the
// rectangle. Sprites go by name: "ui/icons/coin".

using Action = std::function<void()>;  ///< What a click does. May be empty, when code binds it later.

struct TextStyle {
    float size = theme::body_font;  ///< The largest: a text shrinks to fit its rectangle.
    Color color = theme::paper;
    Text::Align align = Text::Align::center;
    bool wraps = false;
};

/// Outlined text with a drop shadow.
Text& label(Object& parent, std::string name, const Placement& place, std::string_view text,
            const TextStyle& style = {});
/// Makes the object itself a label.
Text& add_text(Object& object, std::string_view text, const TextStyle& style = {});

/// As large as fits, keeping its shape. An empty name leaves the sprite to be set by code.
Image& picture(Object& parent, std::string name, const Placement& place, std::string_view sprite,
               Color tint = {});
/// A rectangle of one colour.
Image& fill(Object& parent, std::string name, const Placement& place, Color color);
/// A shade of one colour that fades between stops, from the bottom up or, `across`, from the left.
Gradient& gradient(Object& parent, std::string name, const Placement& place, Color color,
                   std::vector<Gradient::Stop> stops, bool across = false);
/// A surface to put things on.
Object& frame(Object& parent, std::string name, const Placement& place, theme::Look look);
/// Slowly turning rays, to go behind a prize.
Object& sunburst(Object& parent, const Placement& place, Color color = theme::gold);

/// Lets any object be tapped: it shrinks under the finger and clicks.
Button& make_button(Object& object, Action action = {});
/// A button with an empty face, which is its child "face".
Button& blank_button(Object& parent, std::string name, const Placement& place, theme::Look look,
                     Action action = {});
/// Where a button's content goes: the top of the key, without its lip.
Object& face_of(const Button& button);
/// The text on a button.
Text& caption_of(const Button& button);

Button& button(Object& parent, std::string name, const Placement& place, std::string_view caption,
               theme::Look look, Action action = {});
/// With an icon to the left of its caption.
Button& button(Object& parent, std::string name, const Placement& place, std::string_view icon,
               std::string_view caption, theme::Look look, Action action = {});
Button& icon_button(Object& parent, std::string name, const Placement& place, std::string_view icon,
                    theme::Look look, Action action = {});

/// Its parts are named "icon" and "caption".
struct PriceButton {
    Button& button;
    Image& icon;
    Text& price;
};

PriceButton price_button(Object& parent, std::string name, const Placement& place,
                         std::string_view currency_icon, theme::Look look, Action action = {});

struct Counter {
    Object& root;
    Object& icon;
    Text& amount;
};

/// A number on a pill, with an icon over its left end. The icon is as high as `place`.
Counter counter(Object& parent, std::string name, const Placement& place, std::string_view icon,
                std::string icon_name = "icon", std::string amount_name = "amount");

/// Three empty stars, and over them the three that `set_stars` lights. Arched, the middle one is larger.
stars_3& three_stars(Object& parent, std::string name, const Placement& place, bool is_arched = false);
progress_bar& progress_track(Object& parent, std::string name, const Placement& place);

/// The vehicle at rest, as large as fits and standing on the rectangle's lower edge, which must have a
/// fixed size. `theme::locked` as the tint makes it a silhouette.
Object& vehicle_picture(Object& parent, std::string name, const Placement& place, const VehicleLook& look,
                        Color tint = {});

/// Makes a template's root a popup: it covers the screen, lies in the popup layer and dims and blocks what
/// is behind it. Returns the shade, its first child; give that a `Button` to act on taps outside.
Object& popup_root(Object& root, Color shade = theme::dim);

/// A title on a ribbon 96 high, whose tails take 34 at each end. Returns the title, the ribbon's child.
Text& ribbon(Object& parent, std::string name, const Placement& place, std::string_view title,
             theme::Look look = theme::gold_ribbon);

/// A centred "panel" with a title, on a root that is made a popup unless it already has a `UiLayer`.
/// At most 630 high, to fit the widest screens.
Object& dialog(Object& root, std::string_view title, Vec2 size, theme::Look ribbon_look = theme::gold_ribbon);
Text& title_of(const Object& dialog_panel);
/// The red cross on a dialog's top right corner.
Button& close_button(Object& dialog_panel, std::string name, Action action = {});

/// For loops: how far entry `index` of `count`, `step` apart, lies from their middle.
constexpr float spread(int index, int count, float step) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}
