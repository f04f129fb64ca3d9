#include "content/catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace {

using nlohmann::json;

struct Damage {
    std::string file, pointer;
    json value;
    std::string blamed;
};

/// What the loader says of the game's data with one value changed.
std::string complaint(const Damage& damage) {
    const auto read = [&](std::string_view name) {
        json document = json::parse(Files::read(Files::asset_path(name)));
        if (name == damage.file) document[json::json_pointer(damage.pointer)] = damage.value;
        return DataNode::parse(document.dump(), std::string(name));
    };
    try {
        Catalog::load(read);
    } catch (const DataError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(Catalog, RefusesBadDataByFileAndField) {
    const json line = {{"shape", "line"}, {"length", 20}};
    const Damage cases[] = {
        {"prices.json", "/maps/0/coins", 5, "maps[0].coins"},
        {"prices.json", "/maps/2/id", "coast", "maps[2].id"},
        {"prices.json", "/maps/2/id", "atlantis", "maps[2].id"},
        {"prices.json", "/vehicles/3/level", 0, "vehicles[3].level"},
        {"prices.json", "/upgrades", {0, 100}, "upgrades"},
        {"maps/bog.json", "/name", "", "name"},
        {"maps/bog.json", "/look/sky/1", "green", "look.sky[1]"},
        {"maps/bog.json", "/look/layers/0/picture", "missing", "look.layers[0].picture"},
        {"maps/bog.json", "/look/scenery/0/laens", true, "look.scenery[0].laens"},
        {"tracks/coast.json", "/flags/1", 100, "flags[1]"},
        {"tracks/coast.json", "/flags/2", 9000, "course"},
        {"tracks/coast.json", "/course/1/section", "missing", "course[1].section"},
        {"tracks/coast.json", "/course/2/until", 5, "course[2].until"},
        {"tracks/coast.json", "/sections/start/0/shape", "loop", "sections.start[0].shape"},
        {"tracks/coast.json", "/sections/start/0/length", 0, "sections.start[0].length"},
        {"tracks/coast.json", "/sections/start/0/rise", 70, "course[0]"},
        {"tracks/coast.json",
         "/sections/start",
         {{{"shape", "bridge"}, {"length", 20}, {"repeat", 30}}},
         "sections.start[0].repeat"},
        {"vehicles/van.json", "/engine_sound", "missing", "engine_sound"},
        {"vehicles/van.json", "/body_mass", 30, "body_mass"},
        {"vehicles/van.json", "/wheels/0/torque", nullptr, "wheels[0].torque"},
        {"vehicles/van.json", "/wheels/1/position", {-3, 0}, "wheels[1].position"},
        {"vehicles/van.json", "/upgrades/wheel/drag", {30, 200}, "upgrades.wheel.drag"},
        {"vehicles/rover.json", "/wheels/1/torque", 50, "wheels[1].torque"},
    };
    for (const Damage& damage : cases) {
        EXPECT_THAT(complaint(damage), testing::StartsWith(damage.file + ": " + damage.blamed + ": "));
    }
    EXPECT_EQ(complaint({"tracks/coast.json", "/sections/unused", json::array({line})}), "accepted");
}

TEST(Catalog, RefusesAMapOrVehicleThatAsksForALowerLevelThanTheOneBefore) {
    struct Case {
        std::string pointer;
        int level;
        std::string complaint;
    };
    for (const auto& [pointer, level, expected] : {
             Case{"/maps/6/level", 6,
                  "prices.json: maps[6].level: is lower than that of terraces, the one before"},
             {"/maps/4/level", 8, "prices.json: maps[5].level: is lower than that of frost, the one before"},
             {"/vehicles/9/level", 13,
              "prices.json: vehicles[9].level: is lower than that of rover, the one before"},
             {"/vehicles/9/level", 14, "accepted"},
         }) {
        EXPECT_EQ(complaint({"prices.json", pointer, level}), expected) << pointer << " at " << level;
    }
}

}  // namespace
