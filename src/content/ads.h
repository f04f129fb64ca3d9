#pragma once

class Object;

/// Canvas units at the bottom of the screen that a page with a banner keeps free of controls.
inline constexpr float banner_strip_height = 100;

/// Adds the ad manager, with its shroud and settings, and the start of analytics to a scene. Call it before
/// adding whatever sends an event as it is created.
void add_ad_services(Object& scene);

/// Shows a banner at the bottom of the screen whenever this page is active and ads are on.
void add_banner(Object& page);
