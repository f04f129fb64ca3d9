#pragma once

#include <vector>

#include "engine/scene/scenes.h"

/// Adds a level scene for each map of the catalog, and the templates that a run puts into it.
void add_world_content();

/// One for each vehicle, in the garage's order.
std::vector<Template> ghost_templates();
