#pragma once

class Object;

/// Adds the ad manager, with its shroud and settings, and the start of analytics to a scene. Call it before
/// adding whatever sends an event as it is created.
void add_ad_services(Object& scene);

/// Shows a banner at the bottom of the screen whenever this page is active and ads are on. The page
/// must keep its controls clear of it.
void add_banner(Object& page);
