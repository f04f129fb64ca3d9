#pragma once

#include "content/ui/widgets.h"

class CardStrip;
class home_GUI;
class StoreMenu;

// The parts of the "Home" scene. Each page is a child of `pages` that fills the canvas and starts hidden.

inline constexpr float top_bar_height = 108;

Object& add_page(Object& pages, std::string name);

Object& build_map_page(Object& pages);
/// It comes with the nitro box, which it hands to `home`.
Object& build_garage_page(Object& pages, home_GUI& home);
/// Lies over the garage page, whose strip shows and hides it.
Object& build_upgrade_page(Object& pages, Object& garage_page);
Object& build_shop_page(Object& pages);
Object& build_rank_page(Object& pages);

/// The tabs, the counters and the back and settings buttons, bound to the components on `screen`.
void build_top_bar(Object& screen);
void build_level_up_prompt(Object& screen);

// What the pages share.

/// Makes the page a scroll view over a new row, "LevelRoot", whose local x runs from `first_x` to `last_x`.
Object& add_card_row(Object& page, const Placement& place, float first_x, float last_x);
/// An arrow at each side of the screen, as high as `row`'s centre plus `rise`.
void add_strip_arrows(CardStrip& strip, const Object& row, float rise);

/// A hidden dialog that offers something to buy, with a picture well above the place for its message.
struct OfferDialog {
    static constexpr Placement button_place = at(anchor::bottom, {0, 84}, theme::button_size);

    Object& root;
    Object& panel;
    Object& showcase;
    Text& message;
    Button& close;
};

OfferDialog offer_dialog(Object& page, std::string name, std::string_view title, std::string message_name);

/// Offers a rewarded video. Hidden until one is ready.
Button& video_button(Object& parent, std::string name, Vec2 anchor_point, Vec2 offset, StoreMenu& store);
