#pragma once

/// Adds the "Home" scene and the badge's template.
void add_home_content();
