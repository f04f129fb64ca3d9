/*
 * Checks the game's data from both sides: bad values have to be refused with a message that names
 * the file and the field, and good ones have to arrive in the objects built from them. The tests
 * start from the real asset files and alter one document in memory, so the files on disk stay as
 * they are. For refusals, complaint() turns the outcome of Catalog::load into a string that can be
 * compared. The last test goes on to build a vehicle from a patched file and reads its components
 * back.
 */
#include "content/catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/world/map_design.h"
#include "content/world/parts.h"
#include "content/world/vehicle_design.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/storage/files.h"
#include "support/empty_stage.h"

namespace {

using nlohmann::json;

// One value to spoil. The pointer says where in the file it goes, and blamed is the field that the
// message has to name, in dotted form. They can be different places: a rise of 70 at
// /sections/start/0 is blamed on course[0], the step of the course, and not on the section.
struct Damage {
    std::string file, pointer;
    json value;
    std::string blamed;
};

/// The game's data with one file changed.
Catalog::Reader changing(std::string file, std::function<void(json&)> change) {
    // The reader owns its copies of file and change, since it is called after this function has
    // returned. Each request parses the asset afresh, so nothing changed for one load is left over
    // for the next.
    return [file = std::move(file), change = std::move(change)](std::string_view name) {
        json document = json::parse(Files::read(Files::asset_path(name)));
        if (name == file) change(document);
        return DataNode::parse(document.dump(), std::string(name));
    };
}

/// What the loader says of the game's data with one value changed.
std::string complaint(const Damage& damage) {
    // Only a DataError counts as a refusal. Any other exception leaves this function and fails the
    // test that called it.
    try {
        Catalog::load(changing(damage.file, [&](json& document) {
            // Assigning through a JSON pointer also adds a key that is not there yet, which is how
            // the cases below bring in misspelt fields such as laens and colour.
            document[json::json_pointer(damage.pointer)] = damage.value;
        }));
    } catch (const DataError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(Catalog, RefusesBadDataByFileAndField) {
    const json line = {{"shape", "line"}, {"length", 20}};
    // A braced value becomes JSON: {0, 100} is an array, while {{"rate", 10}} is an object,
    // because its entry is a pair that begins with a string. The bridge case has one more pair of
    // braces to make an array that holds one object.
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
        {"vehicles/van.json", "/angular_drag", -1, "angular_drag"},
        {"vehicles/van.json", "/middle_spring", 0, "middle_spring"},
        {"vehicles/van.json", "/dust/lifetime", {0.9, 0.4}, "dust.lifetime"},
        {"vehicles/van.json", "/dust/size", {1}, "dust.size"},
        {"vehicles/van.json", "/dust/color", "#ffffff", "dust.color"},
        {"vehicles/van.json", "/smoke/colour", "#ffffff", "smoke.colour"},
        {"vehicles/van.json", "/smoke/color", "grey", "smoke.color"},
        {"vehicles/rover.json", "/smoke", {{"rate", 10}}, "smoke"},
    };
    for (const Damage& damage : cases) {
        // The closing colon and space belong to the match, so the whole field has to be right: for
        // the green sky the message must begin with "maps/bog.json: look.sky[1]: ", and blaming
        // look.sky alone would fail. The reason after it is left open.
        EXPECT_THAT(complaint(damage), testing::StartsWith(damage.file + ": " + damage.blamed + ": "));
    }
    // The counterpart to the refusals: a sound addition goes through the same path and loads, so
    // the errors above come from the values and not from the way they are put in.
    EXPECT_EQ(complaint({"tracks/coast.json", "/sections/unused", json::array({line})}), "accepted");
}

// The later entry of a pair is blamed, even when the earlier one was changed: raising maps[4] to 8
// gives an error at maps[5], which names frost, the map before it. Equal levels are allowed, so
// vehicles[9] is refused at 13 and accepted at 14, the level of rover.
TEST(Catalog, RefusesAMapOrVehicleThatAsksForALowerLevelThanTheOneBefore) {
    struct Case {
        std::string pointer;
        int level;
        std::string complaint;
    };
    // The first row has to name Case, because the type of the list is deduced from it; the bare
    // braces after it then convert to the same type.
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

TEST(Catalog, BuildsAVehicleThatRollsAndShedsPuffsAsItsFileSays) {
    // The hauler has a middle wheel and an exhaust, so that every field has somewhere to go.
    const json feel = {{"drag", 0.3},
                       {"angular_drag", 4},
                       {"hull_friction", 0.6},
                       {"wheel_angular_drag", 1.5},
                       {"middle_spring", 0.5},
                       {"extension", 0.4},
                       {"dust",
                        {{"rate", 12},
                         {"lifetime", {1, 2}},
                         {"speed", {3, 4}},
                         {"direction", 170},
                         {"spread", 5},
                         {"acceleration", {1, -1}},
                         {"drag", 0.5},
                         {"size", {0.2, 3}}}},
                       {"smoke", {{"rate", 60}, {"color", "#ff000080"}}}};
    // A merge patch replaces single fields and goes down into nested objects, so the rest of the
    // hauler's file is kept. Arrays such as lifetime are replaced whole.
    const Catalog changed =
        Catalog::load(changing("vehicles/hauler.json", [&](json& document) { document.merge_patch(feel); }));
    // This refers into changed, as map does, so the catalog has to outlive both.
    const VehicleEntry& hauler = *std::ranges::find(changed.vehicles, "hauler", &VehicleEntry::id);
    // Not the map in the save, so that a builder which looked there would show.
    const MapEntry& map = changed.maps.back();
    // If the two maps had dust of the same color, the check of start_color further down would pass
    // whichever map the builder had read.
    ASSERT_NE(map.design->look.dust, changed.maps.front().design->look.dust);

    EmptyStage stage;
    // The object is switched off as it is made and no frame is run, so the values read below are
    // those that build_vehicle left.
    const Object& root = instantiate({"hauler", [&](Object& made) { build_vehicle(made, hauler, map); }},
                                     Scenes::root(), [](Object& made) { made.set_active(false); });
    const Object& body = *root.find_child("Body");
    EXPECT_FLOAT_EQ(body.require<Body>().linear_drag(), 0.3f);
    EXPECT_FLOAT_EQ(body.require<Body>().angular_drag(), 4);
    for (const BoxCollider* hull : body.get_all<BoxCollider>())
        EXPECT_FLOAT_EQ(hull->material().friction, 0.6f);
    for (const Object* wheel : root.find_child("Wheels")->children()) {
        EXPECT_FLOAT_EQ(wheel->require<Body>().angular_drag(), 1.5f);
    }
    // One joint for each wheel. The count has to be certain before joints[1] is taken for the
    // middle one.
    const std::vector<WheelJoint*> joints = body.get_all<WheelJoint>();
    ASSERT_EQ(joints.size(), 3);
    // The middle_spring is a factor and not a frequency: 0.5 gives the middle wheel half of
    // suspensionMin.
    EXPECT_FLOAT_EQ(joints[1]->suspension.frequency, hauler.design->upgrades.suspensionMin * 0.5f);
    for (const WheelJoint* joint : joints) EXPECT_FLOAT_EQ(joint->max_extension, 0.4f);

    const auto& dust = body.find_child("Dust")->require<ParticleEmitter>();
    EXPECT_FLOAT_EQ(dust.rate, 12);
    EXPECT_FLOAT_EQ(dust.lifetime.min, 1);
    EXPECT_FLOAT_EQ(dust.lifetime.max, 2);
    EXPECT_FLOAT_EQ(dust.speed.min, 3);
    EXPECT_FLOAT_EQ(dust.speed.max, 4);
    EXPECT_FLOAT_EQ(dust.direction, 170);
    EXPECT_FLOAT_EQ(dust.spread, 5);
    EXPECT_EQ(dust.acceleration, (Vec2{1, -1}));
    EXPECT_FLOAT_EQ(dust.drag, 0.5f);
    // Unlike lifetime and speed, whose pairs are the limits of a range, the pair for size is the
    // size at the start and at the end.
    EXPECT_FLOAT_EQ(dust.start_size, 0.2f);
    EXPECT_FLOAT_EQ(dust.end_size, 3);
    // The color of the dust comes from the map, which is why a dust.color in a vehicle's file is
    // refused above.
    EXPECT_EQ(dust.start_color, map.design->look.dust);

    // What the file leaves out of a preset stays as it was.
    const auto& smoke = body.find_child("Smoke")->require<ParticleEmitter>();
    EXPECT_FLOAT_EQ(smoke.rate, 60);
    EXPECT_EQ(smoke.start_color, Color::parse("#ff000080"));
    EXPECT_FLOAT_EQ(smoke.lifetime.max, VehicleDesign().smoke.lifetime.max);
    EXPECT_FLOAT_EQ(smoke.direction, VehicleDesign().smoke.direction);
}

}  // namespace
