#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/storage/data_node.h"

struct MapDesign;
struct VehicleDesign;

struct Price {
    int coins = 0;  ///< 0 for what the player has from the start.
    int bars = 0;   ///< For those who will not wait for `level`.
    int level = 1;  ///< The XP level from which coins are accepted.
};

struct MapEntry {
    std::string id, name;
    Price price;
    Sprite thumbnail;
    std::shared_ptr<const MapDesign> design;
};

/// What it takes to draw a vehicle at rest, back to front: struts, body, wheels. Places are world units
/// from the centre of the body's picture.
struct VehicleLook {
    static constexpr float pixels_per_unit = 100;
    static constexpr float strut_width = 0.4f;

    struct Wheel {
        Sprite sprite;
        Vec2 position;
        float radius = 0;
        Vec2 strut_top;  ///< The strut runs from here to `position`.
    };

    Sprite body, strut;
    std::vector<Wheel> wheels;  ///< Rear to front; at least two.

    /// Around the body's picture and the wheels, so its lower edge is the ground.
    Bounds bounds() const;
};

struct VehicleEntry {
    std::string id, name;
    Price price;
    VehicleLook look;
    std::shared_ptr<const VehicleDesign> design;
};

/// Everything that the player can buy. assets/prices.json lists the maps and vehicles by id, and a position
/// in those lists is the number that saves know it by: add new ones at the end.
struct Catalog {
    std::vector<MapEntry> maps;
    std::vector<VehicleEntry> vehicles;
    std::vector<int> upgrade_prices;  ///< Entry L buys level L, so entry 0 is never charged.

    using Reader = std::function<DataNode(std::string_view asset_name)>;

    /// Reads and checks every file. Throws a `DataError` that names the file and the field.
    static Catalog load(const Reader& read);
};

/// The game's own, loaded on first use.
const Catalog& catalog();
