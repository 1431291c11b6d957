// The spawner on a road of real physics with the real zombie objects, pools and collection: one
// record per step at most, ordinary zombies only where the last one has walked out, a boss at once,
// a wave larger than the pool trickling in as bodies return, and a record without settings waiting
// without taking a scene object.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/ShippedData.h"
#include "engine/config/ConfigReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/waves/ZombieFactory.h"
#include "game/world/ScreenShape.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/ZombieFieldRig.h"

namespace gravetap::waves {
namespace {

using zombies::Zombie;
using zombies::ZombieController;
using shared::ZombieType;

// The spawner's error text, compared in full with the captured log, so a change of wording in the
// spawner has to be made here too.
constexpr const char* MissingSettings = "ZombieFactory SpawnZombie ZOMBIE SETTINGS IS NULL!!!";

/// The rig's field with a tall spawn layout of trigger points (ordinary points in a row at z 20, boss
/// points behind them), a fixed pool of PoolSize zombie objects, its own collection, and the
/// spawner ticking once per physics step after the world has moved the bodies.
class ZombieFactoryTest : public zombies::rig::ZombieField {
protected:
    // Smaller than the wave of 40 in the first test, so 15 of its records find no body at first.
    // The pool is built with Fixed growth and cannot make more.
    static constexpr std::size_t PoolSize = 25;
    // Half the depth, 0.75 m, is how far a zombie must walk before its centre leaves the volume.
    // The width of 1.5 m stays below the 2 m between points, so neighbouring volumes are 0.5 m
    // apart.
    static constexpr glm::vec3 TriggerSize{1.5F, 2.0F, 1.5F};

    explicit ZombieFactoryTest(config::ZombieConfig zombieConfig = LoadConfig())
        : ZombieField(std::move(zombieConfig)) {
        // The loop belongs to the base and outlives _roadStep, so no frame may run once this
        // fixture's members are being destroyed.
        loop.AddFixedStepSystem(_roadStep);
        road.Initialize();
    }
    ~ZombieFactoryTest() override {
        road.Dispose();
        // The zombie objects were last given this fixture's collection, which goes before the rig's scene.
        scene.reset();
    }

    /// Ordinary points 2 m apart along x, boss points 4 m behind them; the layout in use at once.
    world::SpawnControllerContainer& UseLayout(int zombiePoints, int bossPoints) {
        engine::SceneObject& object = scene->CreateObject("SpawnLayout1");
        auto& layout = object.AddComponent<world::SpawnControllerContainer>(world::ScreenShape::TallFactor);
        layout.UpdateSpawnLists(MakePoints(object, zombiePoints, SpawnPoint.z),
                                MakePoints(object, bossPoints, SpawnPoint.z + 4.0F));
        mapData.UpdateSpawnPointContainersList({&layout});
        // The ratio 0.5625 is 9 / 16, an upright screen, to go with the layout's TallFactor.
        mapData.Init(0.5625F);
        return layout;
    }

    // Takes records of 100 health from the road's pool without queueing them: nothing spawns until
    // a test hands the wave to StartNewWave. The vector's order is the order of spawning.
    std::vector<Zombie*> MakeWave(int count, ZombieType type = ZombieType::Basic, bool isBoss = false) {
        std::vector<Zombie*> wave;
        for (int index = 0; index < count; ++index) {
            wave.push_back(&roadPool.GetZombieModel(type, bignum::InfInt(100), isBoss));
        }
        return wave;
    }

    /// Records get their speed when they are placed, and not before.
    static bool WasPlaced(const Zombie& record) { return record.Speed() > 0.0F; }

    // Counts records that have been placed at some time, not the bodies now on the road. In the
    // first test this reaches 40 while 25 bodies are out.
    static int CountPlaced(const std::vector<Zombie*>& wave) {
        int placed = 0;
        for (const Zombie* record : wave) {
            placed += WasPlaced(*record) ? 1 : 0;
        }
        return placed;
    }

    /// A body tagged "Zombie" standing still in the volume of `point`.
    engine::SceneObject& BlockWithStandingZombie(const world::ZombieSpawnController& point) {
        engine::SceneObject& blocker = scene->CreateObject("Blocker");
        blocker.SetTag(std::string(engine::ZombieTag));
        blocker.SetLayer(engine::ZombieLayer);
        blocker.GetTransform().SetPosition(point.GetTransform().Position() + glm::vec3(0.0F, 0.9F, 0.0F));
        blocker.AddComponent<engine::CapsuleCollider>(world, 0.3F, 1.8F);
        // Without gravity the body keeps the place it was given. A test still has to run the loop
        // before the point counts it as an occupant, hence the RunSeconds(0.1) that follows in
        // each test using this.
        blocker.AddComponent<engine::Rigidbody>(world).SetUseGravity(false);
        return blocker;
    }

    // The members from here to _roadStep depend on one another in declaration order: the record
    // pool uses the object pool, the collection uses the record pool, the spawner uses both, and
    // _roadStep calls the last two. Reordering them would hand a constructor a member that is not
    // yet constructed.
    engine::SceneObjectPool<ZombieController> roadControllers{
        "Road.ZombieControllerPool", builder.PoolFactory(), &container.GetTransform(), PoolSize,
        engine::PoolGrowth::Fixed};
    zombies::ZombiePool roadPool{roadControllers, records};
    zombies::ZombieCollection road{
        {.signals = *signals, .scheduler = scheduler, .mapData = mapData, .pool = roadPool}};
    ZombieFactory factory{{.config = config,
                           .mapData = mapData,
                           .zombiePool = roadPool,
                           .animationQueueFactory = animation.queueFactory,
                           .collection = road,
                           .random = random}};

private:
    /// This fixture's collection walks its zombies, then the spawner places one.
    class RoadStep final : public engine::IFixedStepSystem {
    public:
        RoadStep(zombies::ZombieCollection& collection, ZombieFactory& spawner)
            : _collection(collection), _spawner(spawner) {}
        void FixedStep(const engine::GameTime&) override {
            // Walking comes first, so a zombie placed in this step is first walked in the next
            // one, and the spawner sees the road as the walk has left it.
            _collection.OnFixedUpdate();
            _spawner.FixedTick();
        }

    private:
        zombies::ZombieCollection& _collection;
        ZombieFactory& _spawner;
    };

    std::vector<world::ZombieSpawnController*> MakePoints(engine::SceneObject& layout, int count, float z) {
        std::vector<world::ZombieSpawnController*> points;
        for (int index = 0; index < count; ++index) {
            engine::SceneObject& point = scene->CreateObject("Point", &layout.GetTransform());
            // Index 0 is at x -4, so five points stand at -4, -2, 0, 2 and 4, while a single point
            // stands at -4.
            point.GetTransform().SetLocalPosition({static_cast<float>(index) * 2.0F - 4.0F, 0.0F, z});
            auto& trigger = point.AddComponent<engine::BoxCollider>(world, TriggerSize);
            trigger.SetIsTrigger(true);
            // Raised by half its height, 1 m, the box reaches from the ground to 2 m instead of
            // sinking halfway into the road.
            trigger.SetCenter({0.0F, TriggerSize.y * 0.5F, 0.0F});
            points.push_back(&point.AddComponent<world::ZombieSpawnController>());
        }
        return points;
    }

    RoadStep _roadStep{road, factory};
};

TEST_F(ZombieFactoryTest, AWaveLargerThanThePoolTricklesInAsBodiesReturn) {
    UseLayout(5, 2);
    const std::vector<Zombie*> wave = MakeWave(40);
    factory.StartNewWave(wave);
    EXPECT_EQ(factory.QueuedCount(), 40U);

    int previousCount = 0;
    // The predicate also checks the limits each time it is polled. Keeping the previous count
    // turns the running total into growth per poll, which may be 0 while the points are occupied
    // but not above 1.
    const bool isPoolOut = RunUntil(
        [&] {
            EXPECT_LE(road.Count(), static_cast<int>(PoolSize));
            EXPECT_LE(road.Count() - previousCount, 1) << "one zombie per step at most";
            previousCount = road.Count();
            return road.Count() == static_cast<int>(PoolSize);
        },
        30.0);
    ASSERT_TRUE(isPoolOut);
    EXPECT_EQ(roadPool.ControllersInactive(), 0);
    EXPECT_EQ(CountPlaced(wave), static_cast<int>(PoolSize));
    // Another 3 seconds, 150 steps of 0.02 s, give the spawner ample chances to exceed the pool,
    // so an unchanged count shows a real limit.
    RunSeconds(3.0);
    EXPECT_EQ(road.Count(), static_cast<int>(PoolSize)) << "the rest wait for a body to return";
    // 40 - 25 leaves 15, and the record at the head that is waiting for a body is among them.
    EXPECT_EQ(factory.QueuedCount(), 40U - PoolSize);

    // Bodies go back one by one as their death sequences end; each frees a scene object for the queue.
    while (factory.QueuedCount() > 0) {
        // The size is taken before a body goes back, so the wait ends as soon as the queue is
        // shorter by one.
        const std::size_t queued = factory.QueuedCount();
        road.ReturnToPool(*road.Zombies().front());
        ASSERT_TRUE(RunUntil([&] { return factory.QueuedCount() < queued; }, 5.0))
            << queued << " still queued";
        EXPECT_EQ(road.Count(), static_cast<int>(PoolSize));
    }
    EXPECT_EQ(CountPlaced(wave), 40);
    EXPECT_EQ(factory.CurrentZombieToSpawn(), nullptr);
}

TEST_F(ZombieFactoryTest, TwoOrdinaryZombiesNeverStandOnOnePointTogether) {
    const world::SpawnControllerContainer& layout = UseLayout(1, 1);
    const world::ZombieSpawnController& point = *layout.ZombieSpawnPoints()[0];
    const std::vector<Zombie*> wave = MakeWave(3);
    factory.StartNewWave(wave);

    loop.RunFrame(Step);
    ASSERT_TRUE(WasPlaced(*wave[0]));
    const ZombieController& first = *wave[0]->Controller();
    const bool isSecondPlaced = RunUntil(
        [&] {
            // IsFree is tested first because Zombies() has no first entry when the volume is
            // empty.
            const bool isFirstInside = !point.IsFree() && point.Zombies()[0] == &first.Owner();
            EXPECT_FALSE(isFirstInside && WasPlaced(*wave[1])) << "placed onto the first one";
            return WasPlaced(*wave[1]);
        },
        5.0);
    ASSERT_TRUE(isSecondPlaced);
    // Zombies walk towards smaller z, so the start minus the present z is the distance covered.
    const float walkedOut = SpawnPoint.z - first.GetPosition().z;
    EXPECT_GT(walkedOut, TriggerSize.z * 0.5F) << "the first had left the volume";
    EXPECT_FALSE(WasPlaced(*wave[2]));
    EXPECT_EQ(road.Count(), 2);
}

TEST_F(ZombieFactoryTest, ABossWaitsItsTurnThenGoesOntoItsPointEvenWhenTaken) {
    const world::SpawnControllerContainer& layout = UseLayout(1, 1);
    const world::ZombieSpawnController& bossPoint = *layout.BossSpawnPoints()[0];
    BlockWithStandingZombie(bossPoint);
    std::vector<Zombie*> wave = MakeWave(2);
    Zombie& boss = *MakeWave(1, ZombieType::Basic, true)[0];
    wave.push_back(&boss);
    factory.StartNewWave(wave);

    // Gives the trigger time to register the blocker; with an empty boss point the test would show
    // nothing about placing onto a taken one.
    RunSeconds(0.1);
    ASSERT_FALSE(bossPoint.IsFree()) << "the blocker stands in the boss point";
    ASSERT_TRUE(RunUntil([&] { return WasPlaced(*wave[1]); }, 5.0));
    EXPECT_FALSE(WasPlaced(boss)) << "queued behind the ordinary zombies";

    // A single step: waiting for the boss point to empty would fail the next assertion, since the
    // blocker does not move away.
    loop.RunFrame(Step);
    ASSERT_TRUE(WasPlaced(boss)) << "placed in the very next step";
    EXPECT_FALSE(bossPoint.IsFree());
    ASSERT_NE(boss.Controller(), nullptr);
    EXPECT_LT(glm::distance(boss.Controller()->GetPosition(), bossPoint.GetTransform().Position()), 0.2F);
    EXPECT_TRUE(boss.Controller()->IsBoss());
    EXPECT_EQ(factory.QueuedCount(), 0U);
}

TEST_F(ZombieFactoryTest, SpeedsAreDrawnFromTheSettingsAndABossWalksFaster) {
    UseLayout(3, 1);
    const std::vector<Zombie*> wave = MakeWave(2, ZombieType::Electro);
    const std::vector<Zombie*> bosses = MakeWave(1, ZombieType::Electro, true);
    factory.StartNewWave(wave);
    // This adds to the queue rather than replacing it, so three records are placed. At one record
    // per step the five steps below are enough, with three points for the two ordinary zombies and
    // a separate one for the boss.
    factory.StartNewWave(bosses);
    RunSeconds(0.1);
    ASSERT_EQ(CountPlaced(wave) + CountPlaced(bosses), 3);

    const config::ZombieSettings& ordinary = *config.GetZombieSettings(ZombieType::Electro, false);
    for (const Zombie* record : wave) {
        EXPECT_GE(record->Speed(), ordinary.minSpeed);
        EXPECT_LE(record->Speed(), ordinary.maxSpeed);
    }
    const config::ZombieSettings& boss = *config.GetZombieSettings(ZombieType::Electro, true);
    const auto multiplier = static_cast<float>(config.physics.bossSpeedMultiplier);
    EXPECT_GE(bosses[0]->Speed(), boss.minSpeed * multiplier);
    EXPECT_LE(bosses[0]->Speed(), boss.maxSpeed * multiplier);
}

TEST_F(ZombieFactoryTest, EveryResetEmptiesTheQueueAndReturnsTheDroppedRecordsToTheirPool) {
    using ResetCall = void (*)(ZombieFactory&);
    // Lambdas without captures convert to plain function pointers, which lets three differently
    // named calls run through the same checks.
    const ResetCall resets[] = {[](ZombieFactory& spawner) { spawner.Reset(); },
                                [](ZombieFactory& spawner) { spawner.ResetOnNight(); },
                                [](ZombieFactory& spawner) { spawner.DebugClear(); }};
    const world::SpawnControllerContainer& layout = UseLayout(1, 1);
    // The blocker remains through the three passes, so the first record of a wave is still current
    // and unplaced at the moment of the reset.
    BlockWithStandingZombie(*layout.ZombieSpawnPoints()[0]);
    RunSeconds(0.1);
    for (const ResetCall reset : resets) {
        const std::vector<Zombie*> wave = MakeWave(3);
        factory.StartNewWave(wave);
        RunSeconds(0.1);
        ASSERT_EQ(factory.CurrentZombieToSpawn(), wave[0]) << "waits for the blocked point";
        const int recordsOut = roadPool.ModelsActive();
        reset(factory);
        EXPECT_EQ(factory.QueuedCount(), 0U);
        EXPECT_EQ(roadPool.ModelsActive(), recordsOut - 3) << "the record being placed and the two behind it";
        EXPECT_EQ(factory.CurrentZombieToSpawn(), nullptr);
        RunSeconds(0.1);
        EXPECT_EQ(CountPlaced(wave), 0);
    }
}

TEST_F(ZombieFactoryTest, WaitingAllocatesNothingAndAFollowingWaveReusesTheQueue) {
    const world::SpawnControllerContainer& layout = UseLayout(1, 1);
    BlockWithStandingZombie(*layout.ZombieSpawnPoints()[0]);
    // Both waves are made before counting starts, because taking records from the pool may
    // allocate.
    const std::vector<Zombie*> first = MakeWave(30);
    const std::vector<Zombie*> second = MakeWave(30);
    factory.StartNewWave(first);
    RunSeconds(0.1);
    const tests::AllocationCounter allocations;
    // Ticks the spawner directly, without the loop, so that allocations made by the physics are
    // not counted.
    for (int step = 0; step < 200; ++step) {
        factory.FixedTick();
    }
    factory.Reset();
    factory.StartNewWave(second);
    // 30 + 30 records go in although this test has queued no more than 30 before, so the queue
    // must already have room for 60.
    factory.StartNewWave(first);
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(factory.QueuedCount(), 60U);
}

/// The shipped configuration without the settings of the Basic boss.
config::ZombieConfig ConfigWithoutBasicBoss() {
    // The change is made in the JSON and then read by the usual reader, so the spawner meets the
    // gap just as if the data had been written that way.
    nlohmann::json authored = nlohmann::json::parse(
        std::ifstream(app::ShippedDataDir() / "config" / config::ZombieConfig::FileName));
    auto& settings = authored["_zombieSettings"];
    for (auto entry = settings.begin(); entry != settings.end(); ++entry) {
        if ((*entry)["_zombieType"] == "Basic" && (*entry)["isBoss"] == true) {
            // erase invalidates the iterator, so the loop has to end here.
            settings.erase(entry);
            break;
        }
    }
    return config::ZombieConfig::Read(engine::ConfigReader::FromText(authored.dump(), config::ZombieConfig::FileName));
}

class ZombieFactoryWithoutBasicBoss : public ZombieFactoryTest {
protected:
    ZombieFactoryWithoutBasicBoss() : ZombieFactoryTest(ConfigWithoutBasicBoss()) {}
};

TEST_F(ZombieFactoryWithoutBasicBoss, ARecordWithoutSettingsWaitsWithoutTakingASceneObject) {
    UseLayout(3, 1);
    ASSERT_EQ(config.GetZombieSettings(ZombieType::Basic, true), nullptr);
    Zombie& boss = *MakeWave(1, ZombieType::Basic, true)[0];
    const std::vector<Zombie*> behind = MakeWave(2);
    // The boss goes first: the two behind it have settings and free points, so if they stay queued
    // it is the head that holds them.
    std::vector<Zombie*> wave{&boss};
    wave.insert(wave.end(), behind.begin(), behind.end());
    const tests::LogCapture log(spdlog::level::err);

    factory.StartNewWave(wave);
    RunSeconds(2.0);  // a hundred attempts

    // A body taken before the settings were looked up and not given back would show here; at one
    // per attempt the 25 would be gone long before the hundredth.
    EXPECT_EQ(roadPool.ControllersInactive(), static_cast<int>(PoolSize)) << "no scene object lost";
    EXPECT_EQ(roadPool.ControllersActive(), 0);
    EXPECT_EQ(road.Count(), 0);
    EXPECT_EQ(factory.CurrentZombieToSpawn(), &boss);
    EXPECT_EQ(factory.QueuedCount(), 3U) << "the queue stalls behind it until a reset";
    // Comparing the whole text proves a single message for the hundred attempts; searching for the
    // phrase would not.
    EXPECT_EQ(log.Text(), std::string("error: ") + MissingSettings + "\n")
        << "once for the record, not every step";

    factory.Reset();
    factory.StartNewWave(behind);
    RunSeconds(0.1);
    EXPECT_EQ(CountPlaced(behind), 2) << "after the reset the ordinary zombies come";
}

}  // namespace
}  // namespace gravetap::waves
