/*
 * Loads and checks what the player can own: the maps, the vehicles and the prices of upgrades.
 * Catalog::load takes the order and the prices from prices.json, then follows each id to its files
 * and pictures. Maps are loaded before vehicles, because each vehicle is tested against the
 * gravity of each map. Bad data fails at the node that holds it, so a catalog that is returned has
 * passed the checks.
 */
#include "content/catalog.h"

#include <fmt/core.h>

#include <set>

#include "content/world/map_design.h"
#include "content/world/vehicle_design.h"
#include "core/progress/game_data.h"

namespace {

constexpr int highest_price = 100'000'000;
constexpr int highest_xp_level = 100;

struct Listing {
    // Kept as a node and not as text, so that a later step, such as the search for a picture, can
    // fail at this entry of the price list.
    DataNode id;
    Price price;

    // For the id "hills" and the folder "maps" this gives "maps/hills.json", while pictures_in
    // gives "maps/hills".
    std::string file_in(std::string_view folder) const {
        return fmt::format("{}/{}.json", folder, id.text());
    }
    std::string pictures_in(std::string_view folder) const { return fmt::format("{}/{}", folder, id.text()); }
};

Price read_price(const DataNode& entry, bool is_first) {
    if (is_first) {
        // The zero has to be written out, so that putting another entry first by mistake is
        // noticed and does not give it away.
        if (entry["coins"].integer() != 0)
            entry["coins"].fail("must be 0: a new player starts with this one");
        return {};
    }
    // Later entries cost at least one coin, while bars may be 0.
    return {entry["coins"].integer(1, highest_price), entry["bars"].integer(0, highest_price),
            entry["level"].integer(1, highest_xp_level)};
}

/// Each asks for at least the level of the one before it: the map list and the garage show them in this
/// order, which must be the order in which the player's level opens them.
std::vector<Listing> read_listings(const DataNode& list) {
    std::vector<Listing> listings;
    std::set<std::string> ids;
    for (const DataNode& entry : read_list(list, 1)) {
        allow_fields(entry, {"id", "coins", "bars", "level"});
        // The second member is false when the set already holds the id. An id names the files to
        // load, so a repeat would offer the same thing twice.
        if (!ids.insert(read_name(entry["id"])).second) entry["id"].fail("is listed twice");
        const Price price = read_price(entry, listings.empty());
        // Equal levels pass: 3, 3, 7 is in order, while a 2 after a 3 fails at the 2.
        if (!listings.empty() && price.level < listings.back().price.level) {
            entry["level"].fail(
                fmt::format("is lower than that of {}, the one before", listings.back().id.text()));
        }
        listings.push_back({entry["id"], price});
    }
    return listings;
}

MapEntry load_map(const Listing& listing, const Catalog::Reader& read) {
    const std::string folder = listing.pictures_in("maps");
    const Sprite thumbnail = require_picture(listing.id, folder, "thumbnail");
    const DataNode file = read(listing.file_in("maps"));
    allow_fields(file, {"name", "look"});
    MapDesign design{MapLook::read(file["look"], folder), TrackPlan::read(read(listing.file_in("tracks")))};
    return {listing.id.text(), read_name(file["name"]), listing.price, thumbnail,
            std::make_shared<MapDesign>(std::move(design))};
}

/// The air drags with a constant force, so one as great as the weight would hold a vehicle up for ever.
void require_falling(const VehicleDesign& design, const std::vector<MapEntry>& maps, const DataNode& drag) {
    // Either end of the range may be the greater, so the larger one is tested.
    const float strongest = std::max(design.upgrades.brakeMin, design.upgrades.brakeMax);
    for (const MapEntry& map : maps) {
        // With a mass of 10 and a gravity of 10 the weight is 100, so a drag of 50 passes and 51
        // fails. A single map with weak gravity is enough to refuse the vehicle.
        if (strongest > design.total_mass() * map.design->track.gravity / 2) {
            drag.fail(fmt::format("is more than half the vehicle's weight on the map {}", map.id));
        }
    }
}

VehicleEntry load_vehicle(const Listing& listing, const Catalog::Reader& read,
                          const std::vector<MapEntry>& maps) {
    const DataNode file = read(listing.file_in("vehicles"));
    const auto design = std::make_shared<VehicleDesign>(VehicleDesign::read(file));
    require_falling(*design, maps, file["upgrades"]["wheel"]["drag"]);
    return {listing.id.text(), read_name(file["name"]), listing.price,
            read_vehicle_look(file, listing.pictures_in("vehicles")), design};
}

}  // namespace

Bounds VehicleLook::bounds() const {
    Bounds all = Bounds::around({}, body.size() / pixels_per_unit);
    // A body 2 units high spans -1 to 1 and counts here as 0 to 1. The wheels then extend the
    // bounds downwards as far as they reach.
    all.min.y = 0;  // The picture is centred on the body, so its lower part may be empty.
    for (const Wheel& wheel : wheels) {
        // The size is the wheel's diameter both ways: a radius of 0.4 gives a box of 0.8 by 0.8.
        all = all.joined(Bounds::around(wheel.position, Vec2{2, 2} * wheel.radius));
    }
    return all;
}

Catalog Catalog::load(const Reader& read) {
    const DataNode prices = read("prices.json");
    allow_fields(prices, {"maps", "vehicles", "upgrades"});
    Catalog result;
    for (const Listing& map : read_listings(prices["maps"])) result.maps.push_back(load_map(map, read));
    for (const Listing& vehicle : read_listings(prices["vehicles"])) {
        result.vehicles.push_back(load_vehicle(vehicle, read, result.maps));
    }
    for (const DataNode& price : read_list(prices["upgrades"], game_data::maxUpgradeLevel)) {
        // An upgrade may cost nothing, unlike a map or vehicle after the first.
        result.upgrade_prices.push_back(price.integer(0, highest_price));
    }
    return result;
}

const Catalog& catalog() {
    // Loaded at the first call and shared from then on. If loading throws, the static stays unset
    // and the next call tries again.
    static const Catalog loaded = Catalog::load(DataNode::load_asset);
    return loaded;
}
