// The map file: the authored battlefield reads and builds into the scene, its spawn points as
// trigger volumes under the map data; a broken file is refused with the file and the field named.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "app/drive/ScenePath.h"
#include "app/map/BattlefieldBuilder.h"
#include "app/map/BattlefieldMap.h"
#include "engine/config/ConfigError.h"
#include "engine/enums/EnumNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/world/MapData.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

// Serves as both the order in which the test map lists the places and the expected answer, read
// from the back. A ninth animal would also mean changing the 7 and the 8s in the tests below.
constexpr std::array AnimalsBackwards{shared::Character::Mole,     shared::Character::Squirrel,
                                      shared::Character::Hedgehog, shared::Character::Pig,
                                      shared::Character::Racoon,   shared::Character::Lizard,
                                      shared::Character::Kitty,    shared::Character::Panda};

/// The eight places from the Mole to the Panda, so that reading has to put them in the roster's
/// order; only the Panda has a splash area.
nlohmann::json DefenderEntries() {
    nlohmann::json entries = nlohmann::json::array();
    // Steps by 1 per animal, so the Mole stands at x = -3.5 and the Panda, the eighth, at -3.5 + 7
    // = 3.5, the position the tests expect.
    float x = -3.5F;
    for (const shared::Character animal : AnimalsBackwards) {
        // Nested pairs that start with a string become JSON objects, and plain number lists become
        // arrays. Rotation and splash area are left out here so that seven entries exercise the
        // reader's handling of absent optional fields.
        nlohmann::json entry = {{"character", engine::EnumName(animal)},
                                {"position", {x, 0.16, -3}},
                                {"shotSpawnPoint", {0, 1, 0.5}},
                                {"shotSpeedFactor", 10},
                                {"attackArea", {{"position", {0, 0, 12}}, {"size", {7, 3, 24}}}}};
        // One entry with a turn and a splash area is enough to check both sides of the optional
        // fields: the Panda must have them, the Kitty beside it must not.
        if (animal == shared::Character::Panda) {
            entry["rotation"] = {0, 10, 0};
            entry["splashArea"] = {{"position", {0, 0, 6}}, {"size", {7, 2, 8}}};
        }
        entries.push_back(std::move(entry));
        x += 1.0F;
    }
    return entries;
}

/// A small valid map; cases below break one field of it at a time.
nlohmann::json SmallMap() {
    // The two layouts differ on purpose: factor 1 has two zombie points and one boss point, factor
    // 0 has one and two, and their trigger sizes differ, so a test can tell which one it got. The
    // Surface states its tag, layer and draw layer while the Zombie omits them, which shows the
    // defaults. Road has no shape and merely groups its children.
    nlohmann::json map = nlohmann::json::parse(R"({
        "look": {"skyColour": "#A8D4EE", "groundColour": "#6E9A4F", "groundHeight": 0,
                 "lightDirection": [0, -1, 0.5], "ambient": 0.5},
        "camera": {"position": [0, 10, -10], "rotation": [30, 0, 0], "fieldOfView": 60,
                   "nearClipPlane": 0.3, "farClipPlane": 200},
        "objects": [
            {"name": "Road", "position": [0, 0, 0], "children": [
                {"name": "Surface", "position": [0, 0.02, 20], "tag": "Ground", "layer": 8,
                 "shape": {"kind": "Box", "size": [5, 0.04, 60], "colour": "#808080", "drawLayer": 0}},
                {"name": "Zombie", "position": [0, 0.9, 30], "rotation": [0, 180, 0],
                 "shape": {"kind": "Capsule", "radius": 0.3, "height": 1.8, "colour": "#55AA55"}}
            ]}
        ],
        "spawnLayouts": [
            {"factor": 1, "triggerSize": [0.8, 2, 0.8],
             "zombieSpawnPoints": [[0, 0, 50], [1, 0, 50]], "bossSpawnPoints": [[0, 0, 55]]},
            {"factor": 0, "triggerSize": [1, 2, 1],
             "zombieSpawnPoints": [[0, 0, 50]], "bossSpawnPoints": [[0, 0, 55], [2, 0, 55]]}
        ],
        "zombieTarget": [0, 0, 1]
    })");
    // Defenders and tank forces are added under their own keys, so a test can erase either one and
    // check that the rest still reads.
    map["defenders"] = DefenderEntries();
    // The entries carry no character name, because the key says who stands there. The tankist also
    // omits its rotation, and the tank gives one, so both readings are covered.
    map["tankForces"] = nlohmann::json::parse(R"({
        "tankist": {"position": [4.5, 1.1, -0.5], "shotSpawnPoint": [0, 0.5, 0.3], "shotSpeedFactor": 10,
                    "attackArea": {"position": [0, 0, 12], "size": [7, 3, 24]}},
        "tank": {"position": [4.5, 0, -0.5], "rotation": [0, -10, 0], "shotSpawnPoint": [0, 0.9, 1.7],
                 "shotSpeedFactor": 12, "attackArea": {"position": [0, 0, 14], "size": [7, 3, 28]}}
    })");
    return map;
}

// Goes through text rather than handing over the JSON object, so the tests take the parsing path
// too. The name given here is the one that the refusal test expects back from the error.
BattlefieldMap Read(const nlohmann::json& map) {
    return BattlefieldMap::FromText(map.dump(), "map.json");
}

// Compares values from the small map with what was read. The counts are asserted before indexing,
// so a short list ends the test instead of reading past its end.
TEST(BattlefieldMap, ReadsEveryPartOfTheMap) {
    const BattlefieldMap map = Read(SmallMap());
    // Two hex digits map to 0..1: A8 is 168, and 168 / 255 is about 0.659. The tolerance allows
    // for float rounding.
    EXPECT_NEAR(map.look.skyColour.r, 0xA8 / 255.0F, 1e-6F);
    EXPECT_EQ(map.camera.position, glm::vec3(0.0F, 10.0F, -10.0F));
    EXPECT_EQ(map.camera.fieldOfView, 60.0F);
    ASSERT_EQ(map.objects.size(), 1U);
    ASSERT_EQ(map.objects[0].children.size(), 2U);
    const MapObjectDefinition& surface = map.objects[0].children[0];
    EXPECT_EQ(surface.tag, "Ground");
    EXPECT_EQ(surface.layer, 8);
    ASSERT_TRUE(surface.shape.has_value());
    EXPECT_EQ(surface.shape->drawLayer, 0);
    const MapObjectDefinition& zombie = map.objects[0].children[1];
    // The map gives this object neither tag nor draw layer, so "Untagged" here and 2 below are the
    // reader's defaults. The Surface's explicit draw layer of 0 shows that a given zero is not
    // taken for an absent value.
    EXPECT_EQ(zombie.tag, "Untagged");
    EXPECT_EQ(zombie.shape->kind, ShapeKind::Capsule);
    EXPECT_EQ(zombie.shape->drawLayer, 2);
    EXPECT_FALSE(map.objects[0].shape.has_value());
    ASSERT_EQ(map.spawnLayouts.size(), 2U);
    EXPECT_EQ(map.spawnLayouts[0].zombieSpawnPoints[1], glm::vec3(1.0F, 0.0F, 50.0F));
    EXPECT_EQ(map.spawnLayouts[1].triggerSize, glm::vec3(1.0F, 2.0F, 1.0F));
    EXPECT_EQ(map.zombieTarget, glm::vec3(0.0F, 0.0F, 1.0F));
}

// The map lists the Mole first and the Panda last; the read list must be the other way round,
// whatever the order in the file.
TEST(BattlefieldMap, ReadsTheDefendersInTheRostersOrder) {
    const BattlefieldMap map = Read(SmallMap());
    ASSERT_EQ(map.defenders.size(), 8U);
    for (std::size_t index = 0; index < map.defenders.size(); ++index) {
        // Index 0 expects AnimalsBackwards[7], the Panda, and index 7 expects AnimalsBackwards[0],
        // the Mole.
        EXPECT_EQ(map.defenders[index].character, AnimalsBackwards[7 - index]);
    }
    const DefenderPlaceDefinition& panda = map.defenders[0];
    EXPECT_EQ(panda.position, glm::vec3(3.5F, 0.16F, -3.0F));
    EXPECT_EQ(panda.rotation, glm::vec3(0.0F, 10.0F, 0.0F));
    EXPECT_EQ(panda.shotSpawnPoint, glm::vec3(0.0F, 1.0F, 0.5F));
    EXPECT_EQ(panda.attackArea.size, glm::vec3(7.0F, 3.0F, 24.0F));
    ASSERT_TRUE(panda.splashArea.has_value());
    EXPECT_EQ(panda.splashArea->position, glm::vec3(0.0F, 0.0F, 6.0F));
    // Place 1 is the Kitty, whose entry has no splash area and no rotation: the first stays empty,
    // the second reads as zero.
    EXPECT_FALSE(map.defenders[1].splashArea.has_value());
    EXPECT_EQ(map.defenders[1].rotation, glm::vec3(0.0F));

    // Leaving out the whole list is allowed and gives no places. A list that lacks one animal is
    // refused instead, as the DefenderWithoutAPlace case checks.
    nlohmann::json withoutDefenders = SmallMap();
    withoutDefenders.erase("defenders");
    EXPECT_TRUE(Read(withoutDefenders).defenders.empty());
}

// The two places are optional as a pair. Leaving out both is a valid map, while one without the
// other is refused by the TankWithoutTankist and TankistWithoutTank cases.
TEST(BattlefieldMap, ReadsTheTankForcesPlacesAndAMapWithoutThemHasNone) {
    const BattlefieldMap map = Read(SmallMap());
    ASSERT_TRUE(map.tankist.has_value());
    ASSERT_TRUE(map.tank.has_value());
    EXPECT_EQ(map.tankist->character, shared::Character::Tankist);
    EXPECT_EQ(map.tankist->position, glm::vec3(4.5F, 1.1F, -0.5F));
    EXPECT_EQ(map.tankist->rotation, glm::vec3(0.0F));
    EXPECT_FALSE(map.tankist->splashArea.has_value());
    EXPECT_EQ(map.tank->character, shared::Character::Tank);
    EXPECT_EQ(map.tank->rotation, glm::vec3(0.0F, -10.0F, 0.0F));
    EXPECT_EQ(map.tank->shotSpeedFactor, 12.0F);
    EXPECT_EQ(map.tank->attackArea.size, glm::vec3(7.0F, 3.0F, 28.0F));

    nlohmann::json withoutThem = SmallMap();
    withoutThem.erase("tankForces");
    const BattlefieldMap bare = Read(withoutThem);
    EXPECT_FALSE(bare.tankist.has_value());
    EXPECT_FALSE(bare.tank.has_value());
    EXPECT_EQ(bare.defenders.size(), 8U) << "the rest reads as before";
}

// Reads the real data file, so an edit that breaks the format fails here. At least two layouts are
// needed because the reader wants one for each of the screen factors 0 and 1.
TEST(BattlefieldMap, TheAuthoredMapReads) {
    const BattlefieldMap map = BattlefieldMap::FromFile(tests::DataRoot() / "map" / "battlefield.json");
    EXPECT_FALSE(map.objects.empty());
    EXPECT_GE(map.spawnLayouts.size(), 2U);
}

// Checks the map against the character config, so a change to a defender's weapons may call for a
// change to its place in the map as well.
TEST(BattlefieldMap, TheAuthoredDefendersGuardTheBarricadesAndSplashWhereTheirWeaponsDo) {
    const BattlefieldMap map = BattlefieldMap::FromFile(tests::DataRoot() / "map" / "battlefield.json");
    const auto characters = config::CharacterConfigAsset::Load(tests::DataRoot() / "config");
    ASSERT_TRUE(map.barricadesTrigger.has_value());
    // A volume is stored as its centre and full size, so its edges lie half a size to either side.
    // A centre at z = 12 with a depth of 24, for instance, covers z from 0 to 24.
    const float barricadesNear = map.barricadesTrigger->position.z - map.barricadesTrigger->size.z * 0.5F;
    const float barricadesFar = map.barricadesTrigger->position.z + map.barricadesTrigger->size.z * 0.5F;
    ASSERT_EQ(map.defenders.size(), 8U);
    for (const DefenderPlaceDefinition& place : map.defenders) {
        SCOPED_TRACE(engine::EnumName(place.character));
        const TriggerVolumeDefinition& area = place.attackArea;
        // The area has to begin no farther out than the barricades' near edge, or zombies that got
        // that far could stand in front of it unseen.
        EXPECT_LE(area.position.z - area.size.z * 0.5F, barricadesNear)
            << "zombies at the barricades come first";
        // The far edge is bounded from both sides: at least 15 beyond the barricades, so shooting
        // starts early, and at most z = 50, so zombies are not hit as they appear.
        const float reach = area.position.z + area.size.z * 0.5F;
        EXPECT_GE(reach, barricadesFar + 15.0F) << "engages well before the barricades";
        EXPECT_LE(reach, 50.0F) << "not at the spawn gate";
        const auto& weapons = characters.GetCharacterData(place.character).Weapons();
        // Looks through all the character's weapons, not just the first, since one that splashes
        // may come later in the list.
        const bool splashes = std::any_of(
            weapons.begin(), weapons.end(),
            [](const config::WeaponData& weapon) { return weapon.HasTag(shared::WeaponTag::UseSplash); });
        // Compares both ways: a splashing defender without an area fails, and so does an area for
        // a defender with no splashing weapon.
        EXPECT_EQ(place.splashArea.has_value(), splashes);
    }
}

TEST(BattlefieldMap, TheAuthoredTankForcesStandBesideTheBarricadesOffTheRoadAndGuardThem) {
    const BattlefieldMap map = BattlefieldMap::FromFile(tests::DataRoot() / "map" / "battlefield.json");
    ASSERT_TRUE(map.tankist.has_value());
    ASSERT_TRUE(map.tank.has_value());
    ASSERT_TRUE(map.barricadesTrigger.has_value());
    // The road's kerbs stand 2.65 m either side of its middle; the tank's hull is 1.5 m wide.
    constexpr float RoadEdge = 2.8F;
    // Half of the 1.5 m hull is 0.75, so this leaves 0.15 m to spare, as RoadEdge does beyond the
    // kerb. Together they ask for the tank's middle to be more than 2.8 + 0.9 = 3.7 m from the
    // road's middle.
    constexpr float TankHalfWidth = 0.9F;
    EXPECT_GT(std::abs(map.tank->position.x) - TankHalfWidth, RoadEdge) << "the road stays open";
    EXPECT_LT(std::abs(map.tank->position.z), 3.0F) << "beside the barricades";
    // Measures on the ground plane from x and z alone. The tankist stands higher than the tank by
    // design, and his height has its own check below.
    EXPECT_LT(glm::length(glm::vec2(map.tankist->position.x - map.tank->position.x,
                                    map.tankist->position.z - map.tank->position.z)),
              0.3F)
        << "the tankist stands in the tank's hatch";
    EXPECT_GT(map.tankist->position.y, 1.0F) << "on the turret";
    const float barricadesNear = map.barricadesTrigger->position.z - map.barricadesTrigger->size.z * 0.5F;
    const float barricadesFar = map.barricadesTrigger->position.z + map.barricadesTrigger->size.z * 0.5F;
    // Takes the addresses of the values inside the optionals, which is valid because both were
    // asserted to be present above.
    for (const DefenderPlaceDefinition* place : {&*map.tankist, &*map.tank}) {
        SCOPED_TRACE(engine::EnumName(place->character));
        const TriggerVolumeDefinition& area = place->attackArea;
        EXPECT_LE(area.position.z - area.size.z * 0.5F, barricadesNear);
        EXPECT_GE(area.position.z + area.size.z * 0.5F, barricadesFar + 15.0F);
        // An area's position is a place on the map, not an offset from the character, so a tank
        // standing beside the road still needs an area with x near 0.
        EXPECT_LE(std::abs(area.position.x), 0.5F) << "over the road, not the tank's side";
    }
}

// One way to spoil the small map. The field is a JSON pointer with slashes, the expected field the
// dotted path the reader reports, and the two can name different places: removing /defenders/3 is
// reported as "defenders", as no single remaining entry is at fault.
struct BrokenMapCase {
    std::string name;
    nlohmann::json::json_pointer field;
    nlohmann::json value;  // null removes the field
    std::string expectedField;
};

// Holds no state of its own; it exists to hand each case to the test below.
class BrokenMap : public ::testing::TestWithParam<BrokenMapCase> {};

// Starts from a fresh valid map for each case and spoils one field, so the refusal can be put down
// to that field.
TEST_P(BrokenMap, IsRefusedNamingTheFileAndTheField) {
    const BrokenMapCase& broken = GetParam();
    nlohmann::json map = SmallMap();
    if (broken.value.is_null()) {
        // Must be a reference, so that erasing changes the map itself. For a top-level field such
        // as /camera the parent pointer is empty and yields the whole map.
        nlohmann::json& parent = map[broken.field.parent_pointer()];
        if (parent.is_array()) {
            // Arrays erase by position and objects by key, so the last part of the pointer, "3" in
            // /defenders/3, has to become a number here.
            parent.erase(std::stoul(broken.field.back()));
        } else {
            parent.erase(broken.field.back());
        }
    } else {
        // Indexing with a pointer creates an object key that is not there yet, so a misspelt field
        // in a case adds something new instead of breaking the intended one.
        map[broken.field] = broken.value;
    }
    try {
        static_cast<void>(Read(map));
        // Reached when nothing was thrown. It records the failure and returns; an exception of
        // another type is not caught below and fails the test too.
        FAIL() << "the map was accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), "map.json");
        EXPECT_EQ(error.Field(), broken.expectedField) << error.what();
    }
}

using Pointer = nlohmann::json::json_pointer;
// Names become test names, so they must be unique and made of letters, digits or underscores.
// Indices follow the map's order: defender 0 is the Mole and 7 the Panda, the one with a splash
// area. Some values depend on the small map: a far plane of 0.1 lies before the near plane of 0.3,
// a height of 0.4 is less than two caps of radius 0.3, and renaming the Panda to Mole repeats
// entry 0. Setting the second layout's factor to 1 leaves none for factor 0, so the whole list is
// named.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenMap,
    ::testing::Values(
        BrokenMapCase{"MissingCamera", Pointer("/camera"), nullptr, "camera"},
        BrokenMapCase{"ColourWithoutHash", Pointer("/look/skyColour"), "A8D4EE", "look.skyColour"},
        BrokenMapCase{"ColourWithBadDigits", Pointer("/look/groundColour"), "#6E9A4G", "look.groundColour"},
        BrokenMapCase{
            "LightOfNoDirection", Pointer("/look/lightDirection"), {0, 0, 0}, "look.lightDirection"},
        BrokenMapCase{"VectorOfTwo", Pointer("/camera/position"), {0, 10}, "camera.position"},
        BrokenMapCase{"VectorOfText", Pointer("/zombieTarget"), {0, "up", 0}, "zombieTarget"},
        BrokenMapCase{"FarBeforeNear", Pointer("/camera/farClipPlane"), 0.1, "camera.farClipPlane"},
        BrokenMapCase{"UnknownShape", Pointer("/objects/0/children/0/shape/kind"), "Cone",
                      "objects[0].children[0].shape.kind"},
        BrokenMapCase{"FlatBox",
                      Pointer("/objects/0/children/0/shape/size"),
                      {5, 0, 60},
                      "objects[0].children[0].shape.size"},
        BrokenMapCase{"CapsuleWithoutRadius", Pointer("/objects/0/children/1/shape/radius"), nullptr,
                      "objects[0].children[1].shape.radius"},
        BrokenMapCase{"CapsuleShorterThanItsCaps", Pointer("/objects/0/children/1/shape/height"), 0.4,
                      "objects[0].children[1].shape.height"},
        BrokenMapCase{"NameWithASlash", Pointer("/objects/0/name"), "Road/Left", "objects[0].name"},
        BrokenMapCase{"LayerBeyond31", Pointer("/objects/0/children/0/layer"), 32,
                      "objects[0].children[0].layer"},
        BrokenMapCase{"UnknownScreenFactor", Pointer("/spawnLayouts/1/factor"), 2, "spawnLayouts[1].factor"},
        BrokenMapCase{"NoLayoutForTabletScreens", Pointer("/spawnLayouts/1/factor"), 1, "spawnLayouts"},
        BrokenMapCase{"BadSpawnPoint",
                      Pointer("/spawnLayouts/0/zombieSpawnPoints/1"),
                      {1, 0},
                      "spawnLayouts[0].zombieSpawnPoints[1]"},
        BrokenMapCase{"NoBossPoint", Pointer("/spawnLayouts/0/bossSpawnPoints"), nlohmann::json::array(),
                      "spawnLayouts[0].bossSpawnPoints"},
        BrokenMapCase{"NoTriggerSize", Pointer("/spawnLayouts/1/triggerSize"), nullptr,
                      "spawnLayouts[1].triggerSize"},
        BrokenMapCase{"FlatTrigger",
                      Pointer("/spawnLayouts/0/triggerSize"),
                      {1.5, 0, 1.5},
                      "spawnLayouts[0].triggerSize"},
        BrokenMapCase{"InsideOutTrigger",
                      Pointer("/spawnLayouts/0/triggerSize"),
                      {-1.5, 2, 1.5},
                      "spawnLayouts[0].triggerSize"},
        BrokenMapCase{"UnknownDefender", Pointer("/defenders/0/character"), "Bear", "defenders[0].character"},
        BrokenMapCase{"TheHandAsADefender", Pointer("/defenders/1/character"), "Hand",
                      "defenders[1].character"},
        BrokenMapCase{"DefenderPlacedTwice", Pointer("/defenders/7/character"), "Mole",
                      "defenders[7].character"},
        BrokenMapCase{"DefenderWithoutAPlace", Pointer("/defenders/3"), nullptr, "defenders"},
        BrokenMapCase{"ShotsThatNeverLand", Pointer("/defenders/2/shotSpeedFactor"), 0,
                      "defenders[2].shotSpeedFactor"},
        BrokenMapCase{"NoAttackArea", Pointer("/defenders/4/attackArea"), nullptr, "defenders[4].attackArea"},
        BrokenMapCase{"FlatAttackArea",
                      Pointer("/defenders/5/attackArea/size"),
                      {7, 0, 24},
                      "defenders[5].attackArea.size"},
        BrokenMapCase{"NoShotSpawnPoint", Pointer("/defenders/6/shotSpawnPoint"), nullptr,
                      "defenders[6].shotSpawnPoint"},
        BrokenMapCase{"SplashAreaOfTwoNumbers",
                      Pointer("/defenders/7/splashArea/position"),
                      {0, 6},
                      "defenders[7].splashArea.position"},
        BrokenMapCase{"TankWithoutTankist", Pointer("/tankForces/tankist"), nullptr, "tankForces.tankist"},
        BrokenMapCase{"TankistWithoutTank", Pointer("/tankForces/tank"), nullptr, "tankForces.tank"},
        BrokenMapCase{"TankForcesOfText", Pointer("/tankForces"), "tank", "tankForces"},
        BrokenMapCase{"TankWithoutAttackArea", Pointer("/tankForces/tank/attackArea"), nullptr,
                      "tankForces.tank.attackArea"},
        BrokenMapCase{"FlatTankistArea",
                      Pointer("/tankForces/tankist/attackArea/size"),
                      {7, 3, 0},
                      "tankForces.tankist.attackArea.size"},
        BrokenMapCase{"TankShotsThatNeverLand", Pointer("/tankForces/tank/shotSpeedFactor"), -1,
                      "tankForces.tank.shotSpeedFactor"},
        BrokenMapCase{"TankistWithoutPosition", Pointer("/tankForces/tankist/position"), nullptr,
                      "tankForces.tankist.position"}),
    [](const auto& broken) { return broken.param.name; });

// Builds the small map and finds the objects by path, which checks names and nesting along with
// the placement.
TEST(BattlefieldBuilder, BuildsTheObjectTreeWithItsShapesAndTheCamera) {
    engine::MeshRegistry meshes;  // outlives the scene's renderers
    // Locals are destroyed in reverse order, so the scene, declared last, goes first, while the
    // physics world and the meshes still exist. Keep this order in the other builder tests.
    engine::PhysicsWorld physics;
    engine::Scene scene;
    const BattlefieldMap map = Read(SmallMap());
    const Battlefield battlefield = BattlefieldBuilder(scene, meshes, physics).Build(map);

    const engine::SceneObject* zombie = FindByPath(scene, "Battlefield/Road/Zombie");
    ASSERT_NE(zombie, nullptr);
    EXPECT_NEAR(zombie->GetTransform().Position().z, 30.0F, 1e-5F);
    // Half a turn about the vertical axis takes forward from +z to -z, back towards the
    // barricades.
    EXPECT_NEAR(zombie->GetTransform().Forward().z, -1.0F, 1e-5F) << "turned to face the barricades";
    // The Surface and the Zombie are the two objects with shapes. Road, the defenders' places and
    // the trigger volumes add no renderer.
    EXPECT_EQ(meshes.Renderers().size(), 2U);

    const engine::SceneObject* surface = FindByPath(scene, "Battlefield/Road/Surface");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Tag(), "Ground");
    EXPECT_EQ(surface->Layer(), 8);
    EXPECT_EQ(surface->GetComponent<engine::MeshRenderer>()->DrawLayer(), 0);
    EXPECT_EQ(battlefield.ground->Tag(), "Ground");

    ASSERT_NE(battlefield.camera, nullptr);
    EXPECT_EQ(battlefield.camera->FieldOfView(), 60.0F);
    EXPECT_EQ(battlefield.camera->FarClipPlane(), 200.0F);
    // A positive turn about x tilts the view down: forward y is -sin(30 degrees) = -0.5.
    EXPECT_NEAR(battlefield.camera->GetTransform().Forward().y, -0.5F, 1e-5F) << "looking 30 degrees down";
    EXPECT_EQ(battlefield.zombieTarget->GetTransform().Position(), glm::vec3(0.0F, 0.0F, 1.0F));
}

// Follows the Panda's place from the map into the scene, then checks that the Mole's has no splash
// area and that the tank forces are built the same way.
TEST(BattlefieldBuilder, DefendersStandOnTheirPlacesWithTheirAreasBesideThem) {
    engine::MeshRegistry meshes;
    engine::PhysicsWorld physics;
    engine::Scene scene;
    const Battlefield battlefield = BattlefieldBuilder(scene, meshes, physics).Build(Read(SmallMap()));
    ASSERT_EQ(battlefield.defenders.size(), 8U);
    const world::DefenderPlace& panda = battlefield.defenders[0];
    EXPECT_EQ(panda.character, shared::Character::Panda);
    EXPECT_EQ(FindByPath(scene, "Battlefield/Defenders/Panda"), panda.root);
    EXPECT_EQ(panda.root->GetTransform().Position(), glm::vec3(3.5F, 0.16F, -3.0F));
    EXPECT_EQ(panda.shotSpeedFactor, 10.0F);
    ASSERT_NE(panda.shotSpawnPoint, nullptr);
    // The muzzle point is a child of the defender, so it turns along when the defender aims,
    // unlike the areas checked below.
    EXPECT_EQ(panda.shotSpawnPoint->Parent(), &panda.root->GetTransform());
    EXPECT_EQ(panda.shotSpawnPoint->LocalPosition(), glm::vec3(0.0F, 1.0F, 0.5F));

    // Both areas are expected outside the defender's own branch of the tree; as children they
    // would swing round with every turn and change which zombies are in range.
    for (engine::SceneObject* volume : {panda.attackArea, panda.splashArea}) {
        ASSERT_NE(volume, nullptr);
        EXPECT_FALSE(volume->GetTransform().IsChildOf(panda.root->GetTransform())) << "turning moves no area";
        EXPECT_EQ(volume->Layer(), engine::IgnoreRaycastLayer);
        const auto* trigger = volume->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
    }
    const auto* attackTrigger = panda.attackArea->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(attackTrigger->Size(), glm::vec3(7.0F, 3.0F, 24.0F));
    // The map gives the area's position at ground level, so the box is lifted by half its height:
    // 3 / 2 = 1.5 makes it reach from 0 to 3.
    EXPECT_EQ(attackTrigger->Center(), glm::vec3(0.0F, 1.5F, 0.0F)) << "standing on the ground";
    // Stays at x = 0 although the Panda stands at x = 3.5, since the area's position is taken as a
    // map position.
    EXPECT_EQ(panda.attackArea->GetTransform().Position(), glm::vec3(0.0F, 0.0F, 12.0F));
    EXPECT_EQ(battlefield.defenders[7].character, shared::Character::Mole);
    // The game side gets a null pointer where the map has no splash area, so users of a place have
    // to check for it.
    EXPECT_EQ(battlefield.defenders[7].splashArea, nullptr);
    EXPECT_EQ(meshes.Renderers().size(), 2U) << "the places are bare until the game dresses them";

    ASSERT_TRUE(battlefield.tankist.has_value());
    ASSERT_TRUE(battlefield.tank.has_value());
    EXPECT_EQ(FindByPath(scene, "Battlefield/TankForces/Tankist"), battlefield.tankist->root);
    EXPECT_EQ(FindByPath(scene, "Battlefield/TankForces/Tank"), battlefield.tank->root);
    EXPECT_EQ(battlefield.tank->character, shared::Character::Tank);
    EXPECT_EQ(battlefield.tank->shotSpeedFactor, 12.0F);
    EXPECT_EQ(battlefield.tank->shotSpawnPoint->LocalPosition(), glm::vec3(0.0F, 0.9F, 1.7F));
    EXPECT_FALSE(
        battlefield.tank->attackArea->GetTransform().IsChildOf(battlefield.tank->root->GetTransform()));
    EXPECT_EQ(battlefield.tank->attackArea->GetTransform().Position(), glm::vec3(0.0F, 0.0F, 14.0F));
    EXPECT_EQ(battlefield.tankist->splashArea, nullptr);
}

// Without the tank forces neither place exists, and not even an empty TankForces parent is left in
// the scene.
TEST(BattlefieldBuilder, AMapWithoutTankForcesBuildsNone) {
    engine::MeshRegistry meshes;
    engine::PhysicsWorld physics;
    engine::Scene scene;
    nlohmann::json withoutThem = SmallMap();
    withoutThem.erase("tankForces");
    const Battlefield battlefield = BattlefieldBuilder(scene, meshes, physics).Build(Read(withoutThem));
    EXPECT_FALSE(battlefield.tankist.has_value());
    EXPECT_FALSE(battlefield.tank.has_value());
    EXPECT_EQ(FindByPath(scene, "Battlefield/TankForces"), nullptr);
}

// Selecting a layout switches it on and the earlier one off, so spawn points of two layouts are
// not in use at once.
TEST(BattlefieldBuilder, OnlyTheLayoutOfTheScreenShapeIsActive) {
    engine::MeshRegistry meshes;  // outlives the scene's renderers
    engine::PhysicsWorld physics;
    engine::Scene scene;
    const Battlefield battlefield = BattlefieldBuilder(scene, meshes, physics).Build(Read(SmallMap()));
    for (const auto& layout : battlefield.spawnLayouts) {
        EXPECT_FALSE(layout.container->ActiveSelf()) << "nothing is active before a screen is known";
    }
    // True asks for the layout for tall screens, factor 1, and false for the wide one, factor 0.
    // The child count of three does not tell them apart, as both have three points; the checks
    // below do.
    const engine::SceneObject* tall = battlefield.SelectSpawnLayout(true);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->GetTransform().ChildCount(), 3U);  // two zombie points, one boss point
    EXPECT_TRUE(tall->ActiveSelf());
    const engine::SceneObject* wide = battlefield.SelectSpawnLayout(false);
    ASSERT_NE(wide, nullptr);
    EXPECT_NE(wide, tall);
    EXPECT_FALSE(tall->ActiveSelf());
    // Point names count from 0, and the wide layout alone has a second boss point, so finding this
    // name proves the right layout was returned.
    EXPECT_NE(FindByPath(scene, PathOf(*wide) + "/BossSpawnPoint1"), nullptr);
    EXPECT_EQ(battlefield.mapData->CurrentContainer()->Factor(), 0);
}

// Checks that the map data refers to the very objects that were built, by comparing addresses, and
// that each layout uses its own trigger size.
TEST(BattlefieldBuilder, SpawnPointsAreTriggersUnderTheMapData) {
    engine::MeshRegistry meshes;
    engine::PhysicsWorld physics;
    engine::Scene scene;
    const Battlefield battlefield = BattlefieldBuilder(scene, meshes, physics).Build(Read(SmallMap()));
    ASSERT_NE(battlefield.mapData, nullptr);
    const world::MapData& mapData = *battlefield.mapData;
    EXPECT_EQ(&mapData.ZombieTarget(), &battlefield.zombieTarget->GetTransform());
    ASSERT_EQ(mapData.SpawnContainers().size(), 2U);

    const world::SpawnControllerContainer& tall = *mapData.SpawnContainers()[0];
    EXPECT_EQ(tall.Factor(), 1);
    EXPECT_EQ(&tall.Owner(), battlefield.spawnLayouts[0].container);
    ASSERT_EQ(tall.ZombieSpawnPoints().size(), 2U);
    ASSERT_EQ(tall.BossSpawnPoints().size(), 1U);
    const engine::SceneObject& point = tall.ZombieSpawnPoints()[1]->Owner();
    EXPECT_EQ(point.Name(), "ZombieSpawnPoint1");
    EXPECT_EQ(point.GetTransform().Position(), glm::vec3(1.0F, 0.0F, 50.0F));
    EXPECT_EQ(point.Layer(), engine::IgnoreRaycastLayer);
    const auto* trigger = point.GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(trigger->Size(), glm::vec3(0.8F, 2.0F, 0.8F));
    // As with the attack areas, the box is raised by half its height of 2, so it spans from the
    // ground up to 2.
    EXPECT_EQ(trigger->Center(), glm::vec3(0.0F, 1.0F, 0.0F)) << "standing on the ground";
    EXPECT_EQ(mapData.SpawnContainers()[1]->BossSpawnPoints()[0]->Owner().GetComponent<engine::BoxCollider>()->Size(),
              glm::vec3(1.0F, 2.0F, 1.0F));
}

// Plays through a spawn point's whole cycle with real physics steps: free, taken by a zombie, then
// free again once it has walked off.
TEST(BattlefieldBuilder, AZombiePlacedOnAPointOfTheActiveLayoutTakesIt) {
    engine::MeshRegistry meshes;
    engine::PhysicsWorld physics;
    engine::Scene scene;
    const Battlefield battlefield = BattlefieldBuilder(scene, meshes, physics).Build(Read(SmallMap()));
    world::MapData& mapData = *battlefield.mapData;
    // A 9:16 upright screen, which picks the tall layout. The test relies on that one, as the
    // other has a single zombie point and could offer no second.
    mapData.Init(0.5625F);
    engine::Transform* first = mapData.GetFreeZombieSpawnPoint();
    ASSERT_NE(first, nullptr);

    engine::SceneObject& zombie = scene.CreateObject("Zombie");
    zombie.SetTag(std::string(engine::ZombieTag));
    zombie.SetLayer(engine::ZombieLayer);
    // The position is the capsule's middle, so half its height of 1.8 puts its feet on the ground
    // and its body inside the trigger.
    zombie.GetTransform().SetPosition(first->Position() + glm::vec3(0.0F, 0.9F, 0.0F));
    zombie.AddComponent<engine::CapsuleCollider>(physics, 0.3F, 1.8F);
    // Without gravity the zombie stays where it was put until a velocity is set.
    zombie.AddComponent<engine::Rigidbody>(physics).SetUseGravity(false);
    // Overlaps are found during a physics step, so the point can count as taken only after this.
    physics.Step();

    engine::Transform* next = mapData.GetFreeZombieSpawnPoint();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first) << "the next zombie goes to the second point";
    zombie.GetComponent<engine::Rigidbody>()->SetVelocity({0.0F, 0.0F, -2.0F});
    // To leave the trigger the zombie must cover half its depth plus its own radius, 0.4 + 0.3 =
    // 0.7. At a speed of 2 that takes 0.35 seconds, so the steps together have to last longer than
    // that.
    for (int step = 0; step < 100; ++step) {
        physics.Step();
    }
    // The search returns to the first point as soon as it is free, rather than carrying on from
    // the last one given out.
    EXPECT_EQ(mapData.GetFreeZombieSpawnPoint(), first) << "walked out of it";
}

}  // namespace
}  // namespace gravetap::app
