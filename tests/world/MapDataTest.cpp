// The map data: the layout serving the screen's shape is picked and the others switched off, the
// first free ordinary point is handed out in authored order, the boss draw leaves the last point
// out, and a reset clears the attack areas and every point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/world/IAttackAreaZombieListener.h"
#include "game/world/MapData.h"
#include "game/world/ScreenShape.h"
#include "tests/support/LogCapture.h"

namespace gravetap::world {
namespace {

using engine::SceneObject;

// One layout to build: the screen-shape class it serves and how many ordinary and boss points it
// has. {1, 3, 1} is a layout for class 1 with three ordinary points and one boss point.
struct LayoutPlan {
    int factor;
    int zombiePoints;
    int bossPoints;
};

/// Layouts built as the map builder builds them, without the trigger volumes: occupancy is told to
/// the points the way the physics world tells it.
class MapDataTest : public ::testing::Test {
protected:
    // Layouts keep the order of the plans, which matters when the map falls back to the first one.
    // Init is not called here: each test calls it with its own ratio before asking for the current
    // container. A test may build several maps; all live in the one scene.
    world::MapData& Build(const std::vector<LayoutPlan>& plans) {
        std::vector<world::SpawnControllerContainer*> containers;
        for (const LayoutPlan& plan : plans) {
            SceneObject& object = scene.CreateObject("SpawnLayout" + std::to_string(plan.factor));
            auto& container = object.AddComponent<world::SpawnControllerContainer>(plan.factor);
            // Ordinary points lie at z 0 and boss points at z 10, so the two lists never share a
            // position.
            container.UpdateSpawnLists(MakePoints(object, plan.zombiePoints, 0.0F),
                                       MakePoints(object, plan.bossPoints, 10.0F));
            containers.push_back(&container);
        }
        SceneObject& target = scene.CreateObject("ZombieTarget");
        return scene.CreateObject("MapData").AddComponent<world::MapData>(target.GetTransform(), containers);
    }

    std::vector<world::ZombieSpawnController*> MakePoints(SceneObject& container, int count, float z) {
        std::vector<world::ZombieSpawnController*> points;
        for (int index = 0; index < count; ++index) {
            SceneObject& point = scene.CreateObject("Point", &container.GetTransform());
            // The index becomes x, so three points stand at 0, 1 and 2 in the order they are
            // listed.
            point.GetTransform().SetLocalPosition({static_cast<float>(index), 0.0F, z});
            points.push_back(&point.AddComponent<world::ZombieSpawnController>());
        }
        return points;
    }

    // Carries the zombie tag and a collider because a point is told of a collider and judges its
    // owner by the tag.
    SceneObject& MakeZombie() {
        SceneObject& zombie = scene.CreateObject("Zombie");
        zombie.SetTag(std::string(engine::ZombieTag));
        zombie.AddComponent<engine::CapsuleCollider>(world, 0.3F, 1.8F);
        return zombie;
    }

    // Calls the trigger handler directly, so no physics step is needed and a test decides exactly
    // who stands where. The object must have a collider, as it is dereferenced unchecked.
    static void Enter(world::ZombieSpawnController& point, SceneObject& zombie) {
        point.OnTriggerEnter(*zombie.GetComponent<engine::Collider>());
    }

    // Declared before the scene so that it outlives the colliders, which are built with it and
    // destroyed with the scene.
    engine::PhysicsWorld world;
    engine::Scene scene;
};

// ---- the layout of the screen ------------------------------------------------------------------

struct ScreenCase {
    const char* name;
    float widthOverHeight;
    int factor;
};

// Adds the parameter through WithParamInterface because MapDataTest already derives from
// ::testing::Test; TestWithParam would bring in a second copy of that base.
class MapDataScreen : public MapDataTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(MapDataScreen, InitActivatesTheLayoutOfTheScreenShapeOnly) {
    const ScreenCase& screen = GetParam();
    // Checks the classification on its own first, so a wrong class is told apart from a wrong
    // choice of layout.
    EXPECT_EQ(world::ScreenShape::FactorOf(screen.widthOverHeight), screen.factor);

    world::MapData& map = Build({{0, 2, 1}, {1, 2, 1}});
    for (const world::SpawnControllerContainer* container : map.SpawnContainers()) {
        EXPECT_FALSE(container->Owner().ActiveSelf()) << "nothing is active before the screen is known";
    }
    const world::SpawnControllerContainer* chosen = map.Init(screen.widthOverHeight);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen, map.CurrentContainer());
    EXPECT_EQ(chosen->Factor(), screen.factor);
    // Exactly the chosen layout is on; the other must have stayed off.
    for (const world::SpawnControllerContainer* container : map.SpawnContainers()) {
        EXPECT_EQ(container->Owner().ActiveSelf(), container == chosen);
    }
}

// Class 1 is not simply "narrow enough": 0.45 and 0.5625 belong to it, yet 0.555 between them
// falls to class 0. Landscape ratios and NaN also end in class 0, so every input gets a class.
INSTANTIATE_TEST_SUITE_P(
    Ratios, MapDataScreen,
    ::testing::Values(ScreenCase{"Phone9By16", 0.5625F, 1}, ScreenCase{"Phone9By20", 0.45F, 1},
                      ScreenCase{"Tablet3By4", 0.75F, 0}, ScreenCase{"Phone3By5", 0.6F, 0},
                      ScreenCase{"Phone2By3", 2.0F / 3.0F, 0}, ScreenCase{"BetweenTheTallBands", 0.555F, 0},
                      ScreenCase{"Landscape16By9", 16.0F / 9.0F, 0},
                      ScreenCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const auto& screen) { return std::string(screen.param.name); });

TEST_F(MapDataTest, WithoutALayoutForTheShapeTheFirstLayoutServesWithAWarning) {
    // Both layouts are for class 0 while 0.5625 is class 1, so nothing matches and the first in
    // the list has to serve.
    world::MapData& map = Build({{0, 1, 1}, {0, 2, 1}});
    const tests::LogCapture log(spdlog::level::warn);
    const world::SpawnControllerContainer* chosen = map.Init(0.5625F);
    ASSERT_EQ(chosen, map.SpawnContainers()[0]);
    EXPECT_TRUE(chosen->Owner().ActiveSelf());
    EXPECT_NE(log.Text().find("warning: MapData: no spawn layout for screen-shape class 1"), std::string::npos)
        << log.Text();
}

// With no layout even the fallback has nothing to offer: Init logs one error and returns null, and
// both point lookups must then return null rather than touch a missing container.
TEST_F(MapDataTest, AMapWithoutLayoutsPlacesNothing) {
    world::MapData& map = Build({});
    const tests::LogCapture log(spdlog::level::err);
    EXPECT_EQ(map.Init(0.5625F), nullptr);
    EXPECT_EQ(log.LineCount(), 1);
    engine::Random random(1);
    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), nullptr);
    EXPECT_EQ(map.GetZombieBossSpawnPoint(random), nullptr);
}

TEST_F(MapDataTest, ResizingToTheSameShapeKeepsWhoStandsInThePoints) {
    // The tall layout has a single ordinary point, so one zombie fills it and a null answer means
    // its occupancy was kept.
    world::MapData& map = Build({{1, 1, 1}, {0, 1, 1}});
    map.Init(0.5625F);
    SceneObject& zombie = MakeZombie();
    Enter(*map.CurrentContainer()->ZombieSpawnPoints()[0], zombie);

    // 0.5 and 0.5625 share class 1, so this second Init must leave the occupied point alone.
    map.Init(0.5F);  // still tall
    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), nullptr);

    // Remembered before the next Init, which replaces the current container.
    const world::SpawnControllerContainer* tall = map.CurrentContainer();
    const world::SpawnControllerContainer* wide = map.Init(0.75F);
    EXPECT_FALSE(tall->Owner().ActiveSelf());
    EXPECT_NE(map.GetFreeZombieSpawnPoint(), nullptr) << "the new layout starts empty";
    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), &wide->ZombieSpawnPoints()[0]->GetTransform());
}

// ---- points ------------------------------------------------------------------------------------

TEST_F(MapDataTest, OrdinaryZombiesGetTheFirstFreePointInAuthoredOrder) {
    world::MapData& map = Build({{1, 3, 1}});
    map.Init(0.5625F);
    const auto points = map.CurrentContainer()->ZombieSpawnPoints();
    SceneObject& first = MakeZombie();
    SceneObject& second = MakeZombie();

    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), &points[0]->GetTransform());
    Enter(*points[0], first);
    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), &points[1]->GetTransform());
    // Taking the last point while the middle one is free must not change the answer: the search
    // goes by list order, not by who entered last.
    Enter(*points[2], second);
    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), &points[1]->GetTransform());
    // The same zombie now stands in two points at once, since it never left the third; each point
    // keeps its own occupants.
    Enter(*points[1], second);
    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), nullptr) << "every point taken: the zombie waits";

    // Once freed, the first point is preferred again.
    points[0]->OnTriggerExit(*first.GetComponent<engine::Collider>());
    EXPECT_EQ(map.GetFreeZombieSpawnPoint(), &points[0]->GetTransform());
}

// With n points the draw covers the first n - 1, but never fewer than one: five points give slots
// 0 to 3, two give slot 0, and a single point is still used.
TEST_F(MapDataTest, BossPointsAreDrawnFromAllButTheLastOne) {
    struct Case {
        int bossPoints;
        std::vector<int> expectedDrawn;
    };
    for (const Case& draw : {Case{1, {0}}, Case{2, {0}}, Case{3, {0, 1}}, Case{5, {0, 1, 2, 3}}}) {
        world::MapData& map = Build({{1, 1, draw.bossPoints}});
        map.Init(0.5625F);
        const auto points = map.CurrentContainer()->BossSpawnPoints();
        // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail
        // by chance now and then.
        engine::Random random(20261223);
        std::map<int, int> drawn;
        constexpr int Draws = 2000;
        for (int index = 0; index < Draws; ++index) {
            const engine::Transform* point = map.GetZombieBossSpawnPoint(random);
            ASSERT_NE(point, nullptr);
            for (std::size_t slot = 0; slot < points.size(); ++slot) {
                // Adds 0 for slots that were not hit, so every slot gets an entry; those still at
                // 0 are skipped when `used` is collected.
                drawn[static_cast<int>(slot)] += &points[slot]->GetTransform() == point ? 1 : 0;
            }
        }
        std::vector<int> used;
        for (const auto& [slot, count] : drawn) {
            if (count > 0) {
                used.push_back(slot);
                // Uniform: each drawn slot near its share, far from a share of none.
                const double share = static_cast<double>(count) / Draws;
                // With five boss points each of the four drawn slots should get a share of 0.25,
                // so a count between about 400 and 600 of the 2000 passes.
                EXPECT_NEAR(share, 1.0 / static_cast<double>(draw.expectedDrawn.size()), 0.05)
                    << draw.bossPoints << " points, slot " << slot;
            }
        }
        // The map iterates by ascending slot, so the lists compare directly; a draw of the last
        // point would show up here as an extra slot.
        EXPECT_EQ(used, draw.expectedDrawn) << draw.bossPoints << " points";
    }
}

// Unlike ordinary points, boss points are not filtered by occupancy: the only one is returned
// although a zombie stands in it.
TEST_F(MapDataTest, ABossPointIsHandedOutWhenOccupied) {
    world::MapData& map = Build({{1, 1, 1}});
    map.Init(0.5625F);
    SceneObject& zombie = MakeZombie();
    Enter(*map.CurrentContainer()->BossSpawnPoints()[0], zombie);
    engine::Random random(7);
    EXPECT_EQ(map.GetZombieBossSpawnPoint(random), &map.CurrentContainer()->BossSpawnPoints()[0]->GetTransform());
}

// ---- resets ------------------------------------------------------------------------------------

/// What a defender's attack area hears, in order.
class RecordingAttackArea final : public world::IAttackAreaZombieListener {
public:
    // Holds a reference to the caller's list, so several areas can write into one record; the list
    // must outlive them.
    explicit RecordingAttackArea(std::vector<std::string>& heard) : _heard(heard) {}
    void OnZombieDied(zombies::ZombieController&, zombies::Zombie&) override { _heard.emplace_back("died"); }
    void Reset() override { _heard.emplace_back("reset"); }

private:
    std::vector<std::string>& _heard;
};

// The three entry points must clear the same things, so each runs through identical checks on a
// map of its own.
TEST_F(MapDataTest, EveryResetClearsTheAttackAreasAndEveryPoint) {
    using ResetCall = void (*)(world::MapData&);
    const ResetCall resets[] = {[](world::MapData& map) { map.Reset(); },
                                [](world::MapData& map) { map.OnBarricadesBroken(); },
                                [](world::MapData& map) { map.ResetOnNight(); }};
    for (const ResetCall reset : resets) {
        world::MapData& map = Build({{1, 2, 1}});
        map.Init(0.5625F);
        std::vector<std::string> heard;
        RecordingAttackArea left(heard);
        RecordingAttackArea right(heard);
        map.AddAttackAreaListener(left);
        map.AddAttackAreaListener(right);
        SceneObject& zombie = MakeZombie();
        const world::SpawnControllerContainer& container = *map.CurrentContainer();
        // One zombie is entered into all three points, so each has something to clear, the boss
        // point included.
        Enter(*container.ZombieSpawnPoints()[0], zombie);
        Enter(*container.ZombieSpawnPoints()[1], zombie);
        Enter(*container.BossSpawnPoints()[0], zombie);

        reset(map);

        // Exact equality: two areas give two resets, and clearing the points must not be heard as
        // a death.
        EXPECT_EQ(heard, (std::vector<std::string>{"reset", "reset"}));
        for (const world::ZombieSpawnController* point : container.ZombieSpawnPoints()) {
            EXPECT_TRUE(point->IsFree());
        }
        EXPECT_TRUE(container.BossSpawnPoints()[0]->IsFree());
    }
}

}  // namespace
}  // namespace gravetap::world
