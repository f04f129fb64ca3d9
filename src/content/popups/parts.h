#pragma once

#include "content/ui/widgets.h"

// What `add_popup_content` adds: one scene, and each popup's template.

void build_consent_scene(Object& scene);

void build_tutorial(Object& root);
void build_help(Object& root);
void build_welcome_gift(Object& root);
void build_level_page(Object& root);
void build_settings(Object& root);
void build_social_question(Object& root);
void build_price_question(Object& root);
void build_unlock_share(Object& root);

// What they share.

/// The dialog's red cross, which Escape presses too.
Button& escape_button(Object& dialog_panel, std::string name, Action action);

/// A sunken window with rays behind whatever is added to it.
Object& showcase(Object& parent, const Placement& place, Color rays_color = theme::gold);

/// A line or two of explanation with an icon on its left.
void tip(Object& parent, const Placement& place, std::string_view icon, std::string_view text);
