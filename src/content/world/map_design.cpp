/*
 * Turns the "look" part of a map's data into sprites, colours and ranges that the level builder
 * can use directly. Values pass through the shared checks, so a bad entry ends the reading with an
 * error instead of giving a half-filled look.
 */
#include "content/world/map_design.h"

namespace {

Backdrop::Layer read_layer(const DataNode& entry, const std::string& folder) {
    allow_fields(entry, {"picture", "parallax", "bottom", "x", "below"});
    Backdrop::Layer layer{.sprite = read_picture(entry["picture"], folder),
                          .parallax = entry["parallax"].number(0, 1),
                          .bottom = entry["bottom"].number(-300, 1200)};
    // Without "x" or "below" the layer keeps its own defaults for them.
    if (entry["x"]) layer.x = entry["x"].number(0, 1);
    if (entry["below"]) layer.below = entry["below"].color();
    return layer;
}

Prop read_prop(const DataNode& entry, const std::string& folder) {
    allow_fields(entry, {"picture", "weight", "scale", "foot", "leans"});
    const Sprite sprite = read_picture(entry["picture"], folder);
    return {.sprite = sprite,
            .weight = entry["weight"].number(0.01f, 100),
            .scale = read_range(entry["scale"], 0.1f, 4),
            .foot = read_number(entry["foot"], sprite.size().x, 1, 1000),
            .leans = entry["leans"].boolean_or(false)};
}

}  // namespace

MapLook MapLook::read(const DataNode& look, const std::string& folder) {
    allow_fields(look, {"sky", "layers", "dust", "scenery_gap", "scenery"});
    // These two are found by fixed names in the map's folder and are not fields: writing "ground"
    // in the look is refused above.
    MapLook result{.ground = require_picture(look, folder, "ground"),
                   .crust = require_picture(look, folder, "crust"),
                   .dust = look["dust"].color(),
                   .scenery_gap = read_range(look["scenery_gap"], 1, 200)};
    for (const DataNode& color : read_list(look["sky"], 2)) result.sky.push_back(color.color());
    for (const DataNode& layer : look["layers"].items()) result.layers.push_back(read_layer(layer, folder));
    // At least one prop is required, because choosing one falls back on the last of the list.
    for (const DataNode& prop : read_list(look["scenery"], 1)) {
        result.scenery.push_back(read_prop(prop, folder));
    }
    return result;
}
