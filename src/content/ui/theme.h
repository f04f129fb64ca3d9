#pragma once

#include <string_view>

#include "engine/scene/geometry.h"

/// The game's colours and the pictures that its widgets are made of. Lengths are canvas units.
namespace theme {

inline constexpr Color paper = Color::rgb(0xF2F3EE), muted = Color::rgb(0xB4C0D0);
inline constexpr Color gold = Color::rgb(0xFFD23F), green = Color::rgb(0x8FE04A);
inline constexpr Color red = Color::rgb(0xFF6B4A), blue = Color::rgb(0x59C2FF);
inline constexpr Color night = Color::rgb(0x141A23);
inline constexpr Color dim = Color::rgb(0x0A0E14, 0.72f);  ///< Over whatever a popup covers.
inline constexpr Color locked = Color::rgb(0x242B3A);      ///< Tints a picture down to its silhouette.

/// A nine-slice picture.
struct Look {
    std::string_view sprite;
};

// Buttons, by what they mean.
inline constexpr Look go{"ui/frames/button_green"};    ///< Accept, buy, go on.
inline constexpr Look stop{"ui/frames/button_red"};    ///< Leave, refuse, close.
inline constexpr Look prime{"ui/frames/button_gold"};  ///< The one thing to do next; the current tab.
inline constexpr Look info{"ui/frames/button_blue"};
inline constexpr Look plain{"ui/frames/button_slate"};

// Surfaces.
inline constexpr Look panel{"ui/frames/panel"};
inline constexpr Look card{"ui/frames/card"};                      ///< Raised, lighter than a panel.
inline constexpr Look well{"ui/frames/inset"};                     ///< Sunk into a panel.
inline constexpr Look pill{"ui/frames/pill"};                      ///< Translucent, behind a number.
inline constexpr Look rounded{"ui/frames/rounded"};                ///< White, to be tinted.
inline constexpr Look picture_border{"ui/frames/picture_border"};  ///< Over a picture, 8 wider on each side.

inline constexpr Look gold_ribbon{"ui/frames/ribbon_gold"};
inline constexpr Look blue_ribbon{"ui/frames/ribbon_blue"};
inline constexpr Look red_ribbon{"ui/frames/ribbon_red"};

inline constexpr std::string_view coin_icon = "ui/icons/coin";
inline constexpr std::string_view bar_icon = "ui/icons/gold_bar";
inline constexpr std::string_view xp_icon = "ui/icons/xp";

inline constexpr float title_font = 50, body_font = 36, small_font = 28;

inline constexpr Vec2 button_size{360, 104};
inline constexpr Vec2 icon_button_size{88, 88};

}  // namespace theme
