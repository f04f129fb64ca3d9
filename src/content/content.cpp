/*
 * Loads the catalog, records its sizes, registers the templates and scenes, then requests the
 * first scene.
 */
#include "content/content.h"

#include "content/catalog.h"
#include "content/home/home_scene.h"
#include "content/popups/popups.h"
#include "content/run/run_ui.h"
#include "content/shared_templates.h"
#include "content/world/world.h"
#include "core/progress/game_data.h"
#include "engine/scene/scenes.h"

void load_content() {
    // The catalog is loaded here at the latest, so bad data throws before anything is registered.
    game_data::map_count = static_cast<int>(catalog().maps.size());
    game_data::vehicle_count = static_cast<int>(catalog().vehicles.size());

    add_shared_templates();
    add_world_content();
    add_run_content();
    add_home_content();
    add_popup_content();

    Scenes::load("Policy");
}
