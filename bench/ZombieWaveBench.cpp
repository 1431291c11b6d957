// One physics step of a full zombie wave on the battlefield's road — the zombie object pool's 25
// bodies walking, hit every step, dying, sinking and respawning from a queue of 40 — beside a bare
// step of as many walking capsules; time and heap allocations per step, then a table of ratios.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/ShippedData.h"
#include "app/map/Battlefield.h"
#include "app/map/BattlefieldBuilder.h"
#include "app/map/BattlefieldMap.h"
#include "bench/support/BenchRuns.h"
#include "bench/support/MedianReporter.h"
#include "engine/animation/AnimationClipSet.h"
#include "engine/config/ConfigReader.h"
#include "engine/loop/GameLoop.h"
#include "engine/physics/BulletAllocations.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/tween/TweenEngine.h"
#include "game/bignum/InfInt.h"
#include "game/config/GameConfig.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/config/ZombieConfig.h"
#include "game/config/ZombieFXConfig.h"
#include "game/root/PoolObjects.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DotItem.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"
#include "game/shared/Signals.h"
#include "game/waves/ZombieFactory.h"
#include "game/world/MapData.h"
#include "game/world/ScreenShape.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieAnimationQueue.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "game/zombies/ZombieFXPool.h"
#include "game/zombies/ZombieObjectBuilder.h"
#include "game/zombies/ZombiePool.h"
#include "game/zombies/ZombieView.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace gravetap;
using bignum::InfInt;
using shared::DamageType;
using shared::PhysicsType;
using shared::WeaponTag;
using shared::ZombieFX;
using shared::ZombieType;

// Drives a zombie field, built without the rest of the game, one physics step per benchmark
// iteration, next to bare capsules making the same walk. Main first turns on Bullet's counting and
// measures the cost of one hit; each benchmark then warms up its own field, measures, and leaves
// per-step figures in file-level variables. In the field, zombie records travel from the model
// pool through the spawner's queue onto the road, and back to the pool when their zombie dies.
// PrintSummary joins the file-level figures with the reporter's medians by benchmark name and
// splits the allocations into what the hits account for and the rest.
constexpr double Step = engine::PhysicsWorld::StepSeconds;
// Fixed instead of left to the library, so that every repetition measures the same number of steps
// after the same warm-up.
constexpr int MeasuredSteps = 500;
// Larger than MaxOnField, so a first wave fills the field and leaves 15 records waiting for a free
// body.
constexpr std::size_t WaveSize = 40;
constexpr std::size_t MaxOnField = 25;  // pools.json's zombie objects; checked at start
// The Basic zombie's authored speed range, metres per second: the bare capsules overtake one another too.
constexpr float BareMinSpeed = 1.8F;
constexpr float BareMaxSpeed = 2.2F;
constexpr glm::vec3 WorldUp{0.0F, 1.0F, 0.0F};

std::filesystem::path DataFolder() { return app::ShippedDataDir(); }
std::filesystem::path ConfigFolder() { return DataFolder() / "config"; }

/// Allocations of a measured stretch: operator new and GMP on this thread, and Bullet's own.
class StepAllocations {
public:
    [[nodiscard]] double Total() const { return static_cast<double>(_counter.Count()) + Bullet(); }
    // The growth of a global count since this object was made. It means something only after main
    // has called CountBulletAllocations.
    [[nodiscard]] double Bullet() const {
        return static_cast<double>(engine::BulletAllocationCount() - _bulletBefore);
    }

private:
    // Taken at construction, so the object has to be created directly before the measured loop,
    // after every warm-up step.
    std::uint64_t _bulletBefore = engine::BulletAllocationCount();
    tests::AllocationCounter _counter;
};

// ---- the scenarios --------------------------------------------------------------------------------

struct Scenario {
    // Registers the benchmark and is also the key under which PrintSummary looks up its median.
    const char* name;
    const char* description;
    // When false, Hit is never called, so dotEvery and physicsEvery have no effect.
    bool hits;
    /// Every n-th hit on a zombie carries a damage-over-time item; 0 for none.
    int dotEvery;
    /// Every n-th hit on a zombie has the Physics tag; 0 for none.
    int physicsEvery;
    /// Whether zombies die (and the wave churns) or are too strong to.
    bool dies;
    // Steps run after the field has first filled up, on top of those it took to fill.
    int warmUpSteps;
};

// An entry's position is its identity: WaveStep receives the index and writes its results to the
// same index of tallies.
const Scenario scenarios[] = {
    {"Wave/Walk", "25 walking, no hits", false, 0, 0, false, 150},
    {"Wave/Hits", "hit every step, no dots", true, 0, 0, false, 1500},
    {"Wave/HitsWithDots", "hit every step, 1 in 25 with a dot", true, 25, 0, false, 1500},
    {"Wave/Churn", "full churn: dots, flights, deaths, respawns", true, 20, 60, true, 4000},
};

/// What a run saw per measured step, beside the time the reporter keeps.
struct Tally {
    double hits = 0;
    double dots = 0;
    double deaths = 0;
    double spawns = 0;
    // Mean number of zombies in the collection, sampled after each measured step.
    double onField = 0;
    // Bullet's allocations per step, already contained in the reporter's allocation counter.
    double bullet = 0;
};
// Each repetition overwrites its scenario's entry, so the table shows the last repetition's counts
// beside the medians of time and allocations.
std::array<Tally, std::size(scenarios)> tallies;

/// Allocations of making one hit record, and one dot item, measured once at start.
struct HitCost {
    double record = 0;
    double dot = 0;
};
// Filled by main before the benchmarks run; PrintSummary multiplies it by the hits and dots of
// each scenario.
HitCost hitCost;
/// Of the bare step's allocations, Bullet's.
double bareBullet = 0;

// ---- the bare baseline ----------------------------------------------------------------------------

/// The same number of capsules of the zombie's size walking from the spawn points at the target,
/// as the controller walks them, with nothing else: no scene hooks, hits, animations or spawns.
class BareCrowd {
public:
    BareCrowd() {
        const config::ZombieConfig config =
            config::ZombieConfig::Load(ConfigFolder() / config::ZombieConfig::FileName);
        // The capsules take their size from the zombie config, so a change to the zombies'
        // colliders carries over to the baseline.
        const auto sizes = zombies::ZombieObjectBuilder::MeasureColliders(config);
        engine::SceneObject& ground = _scene.CreateObject("Ground");
        ground.SetTag(std::string(engine::GroundTag));
        ground.SetLayer(engine::GroundLayer);
        ground.AddComponent<engine::PlaneCollider>(_world);
        for (std::size_t i = 0; i < MaxOnField; ++i) {
            engine::SceneObject& body = _scene.CreateObject("Capsule");
            // The zombies' tag and layer, so that anything the physics decides by them applies to
            // the baseline as well.
            body.SetTag(std::string(engine::ZombieTag));
            body.SetLayer(engine::ZombieLayer);
            // Nine abreast as at the spawn line, rows 3 m apart.
            body.GetTransform().SetPosition(
                {-2.0F + 2.0F * static_cast<float>(i % 3), 0.0F, 49.0F + 3.0F * static_cast<float>(i / 3)});
            // Raising the centre by half the height puts the capsule's lowest point at the
            // object's origin, which stands on the ground at y = 0. Centred on the origin, it
            // would start half buried.
            body.AddComponent<engine::CapsuleCollider>(_world, sizes.capsuleRadius, sizes.capsuleHeight)
                .SetCenter({0.0F, sizes.capsuleHeight * 0.5F, 0.0F});
            auto& rigidbody = body.AddComponent<engine::Rigidbody>(_world);
            rigidbody.SetConstraints(zombies::ZombieController::DefaultConstraints);
            // Plain pointers: the scene owns the components, and nothing is removed from it while
            // the crowd lives.
            _bodies[i] = &rigidbody;
            // As 7 and 25 share no factor, i * 7 % 25 gives each body a different remainder and so
            // a different speed. Body 1 gets 1.8 + 0.4 * 7 / 25 = 1.912, body 4 gets remainder 3
            // and 1.848; the fastest, at remainder 24, gets 2.184, just under the maximum.
            _speeds[i] = BareMinSpeed + (BareMaxSpeed - BareMinSpeed) * static_cast<float>(i * 7 % MaxOnField) /
                                            static_cast<float>(MaxOnField);
        }
    }

    void Step() {
        for (std::size_t i = 0; i < MaxOnField; ++i) {
            engine::Rigidbody& body = *_bodies[i];
            // Normalizing needs a vector of non-zero length, so a body must not stand exactly on
            // Target; they start at least 47.8 m up the road from it.
            const glm::vec3 direction = glm::normalize(Target - body.Position());
            body.MoveRotation(glm::quatLookAtLH(direction, WorldUp));
            // The velocity is replaced at every step, so pushes from neighbours in the last step
            // don't build up and the crowd keeps walking.
            body.SetVelocity(direction * _speeds[i]);
        }
        _world.Step();
    }

private:
    static constexpr glm::vec3 Target{0.0F, 0.0F, 1.2F};

    // Declared before the scene so that it outlives it: the scene's colliders and bodies were
    // created against this world.
    engine::PhysicsWorld _world;
    engine::Scene _scene;
    std::array<engine::Rigidbody*, MaxOnField> _bodies{};
    std::array<float, MaxOnField> _speeds{};
};

void BareStep(benchmark::State& state) {
    BareCrowd crowd;
    for (int i = 0; i < 100; ++i) {
        crowd.Step();
    }
    // Comes after the 100 warm-up steps, so the allocations of building the crowd and of its first
    // contacts are not counted.
    const StepAllocations allocations;
    for (auto _ : state) {
        crowd.Step();
    }
    state.counters["allocs/step"] = allocations.Total() / static_cast<double>(state.iterations());
    // Kept outside the reporter, whose single counter already holds the total.
    bareBullet = allocations.Bullet() / static_cast<double>(state.iterations());
}

// ---- the wave -------------------------------------------------------------------------------------

/// The game's runtime and zombie wiring on the authored battlefield: pools bound as the composition
/// root binds them, the collection walking and taking the hits before the world steps, the spawner
/// after it; records go back to their pool at each death and a new wave is queued when one runs out.
class WaveField {
public:
    explicit WaveField(const Scenario& scenario) : _scenario(scenario) {
        // HitAndWalk fills _targets, an array of MaxOnField handles, without a bounds check, so
        // the pool's size must match the constant. The check can read poolConfig because all
        // members are built before the constructor's body runs.
        if (static_cast<std::size_t>(poolConfig.zombieObject.count) != MaxOnField) {
            throw std::runtime_error("pools.json no longer holds 25 zombie objects; resize the bench");
        }
        battlefield.ground->AddComponent<engine::PlaneCollider>(world);
        battlefield.mapData->Init(0.5625F);  // a 9:16 phone
        // The hits and the walk set the bodies' motion that the world then steps. With the spawner
        // last, a zombie that appears in this step is first hit and walked in the next one.
        loop.AddFixedStepSystem(_hitStep);
        loop.AddFixedStepSystem(world);
        loop.AddFixedStepSystem(_spawnerStep);
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(tweens);
        collection.Initialize();
        _wave.reserve(WaveSize);
        // Without a first wave the spawner would have nothing to put on the road in the opening
        // steps.
        QueueWave();
    }
    // The members refer to one another and to this object, through the step systems, the signal
    // connection and the pool's lambda, so a copy would point into the original.
    WaveField(const WaveField&) = delete;
    WaveField& operator=(const WaveField&) = delete;
    // The collection is disposed while its zombies still exist. The scene is then destroyed by
    // hand, because members go in reverse order and the pools, builder and view services declared
    // after it would otherwise be gone before the components that use them.
    ~WaveField() {
        collection.Dispose();
        scene.reset();
    }

    // The frame is exactly as long as one physics step, which keeps the scheduler and tweens in
    // time with the world.
    void RunStep() { loop.RunFrame(Step); }
    [[nodiscard]] std::size_t OnField() const noexcept { return static_cast<std::size_t>(collection.Count()); }

    // These four totals also grow during warm-up; WaveStep takes their values before measuring and
    // subtracts them.
    std::uint64_t hits = 0;
    std::uint64_t dots = 0;
    std::uint64_t deaths = 0;
    std::uint64_t spawns = 0;

private:
    // Lets the loop call a private method of the field; the loop takes systems, and the field
    // needs two of them, on either side of the world.
    class HitStep final : public engine::IFixedStepSystem {
    public:
        explicit HitStep(WaveField& field) : _field(field) {}
        void FixedStep(const engine::GameTime&) override { _field.HitAndWalk(); }

    private:
        WaveField& _field;
    };
    class SpawnerStep final : public engine::IFixedStepSystem {
    public:
        explicit SpawnerStep(WaveField& field) : _field(field) {}
        void FixedStep(const engine::GameTime&) override { _field.Spawn(); }

    private:
        WaveField& _field;
    };

    /// The defenders' share of a step (every zombie hit), then the zombies' walk.
    void HitAndWalk() {
        if (_scenario.hits) {
            // A death effect may send a body home mid-loop: the handles are taken first.
            std::size_t count = 0;
            for (const zombies::ZombieController* zombie : collection.Zombies()) {
                // Dying and sinking zombies are skipped, so the hits per step can fall below the
                // number on the field.
                if (zombie->LifeState() == zombies::ZombieLifeState::Alive && zombie->Model() != nullptr) {
                    _targets[count++] = zombie->Handle();
                }
            }
            for (std::size_t slot = 0; slot < count; ++slot) {
                Hit(_targets[slot]);
            }
        }
        ++_step;
        // Runs after the hits, so the walk already sees zombies that were killed or thrown in this
        // step.
        collection.OnFixedUpdate();
    }

    void Hit(zombies::ZombieHandle handle) {
        const zombies::ZombieController* zombie = collection.Find(handle);
        // An earlier hit in the same pass may have removed this zombie; its handle then finds
        // nothing and no hit is counted.
        if (zombie == nullptr) {
            return;
        }
        // Each zombie is hit once a step: its own count of hits, staggered by its id, picks what hits it.
        const std::uint64_t n = _step + static_cast<std::uint64_t>(zombie->GetInstanceID()) * 7U;
        static constexpr std::array Types{DamageType::Basic, DamageType::Acid, DamageType::Armor, DamageType::Electro,
                                          DamageType::Fire, DamageType::None};
        // The type changes every seven hits and repeats after 42: n = 15 gives 15 / 7 = 2, which
        // is Armor, and 35 to 41 give None.
        const DamageType damageType = Types[(n / 7) % Types.size()];
        WeaponTag tags = WeaponTag::Basic;
        PhysicsType physics = PhysicsType::None;
        glm::vec3 target{0.0F};
        glm::vec3 from{0.0F, 0.0F, 1.2F};
        float radius = 0.0F;
        const glm::vec3 at = zombie->GetPosition();
        // With physicsEvery at 60, n = 120 qualifies and 120 / 60 = 2 picks Salto. The test for
        // zero comes first because it also guards the remainder against division by zero.
        if (_scenario.physicsEvery > 0 && n % static_cast<std::uint64_t>(_scenario.physicsEvery) == 0) {
            static constexpr std::array Pushes{PhysicsType::HandExplosion, PhysicsType::Knockback, PhysicsType::Salto,
                                               PhysicsType::Jump};
            tags = WeaponTag::Physics;
            physics = Pushes[(n / static_cast<std::uint64_t>(_scenario.physicsEvery)) % Pushes.size()];
            target = at + glm::vec3(0.0F, 0.0F, -0.3F);
            // The zombies walk towards smaller z, so a source 5 m further that way lies ahead of
            // them, and the line from it to the target point leads back up the road.
            from = at + glm::vec3(0.0F, 0.0F, -5.0F);
            radius = 3.0F;
        }
        std::shared_ptr<shared::DotItem> dot;
        // The remainder 3 keeps dots apart from the physics hits, whose n is a multiple of 60 in
        // the churn and so leaves 0 when divided by 20. For n = 23 the remainder is 3 and 23 / 11
        // = 2 picks Acid.
        if (_scenario.dotEvery > 0 && n % static_cast<std::uint64_t>(_scenario.dotEvery) == 3) {
            static constexpr std::array Burns{DamageType::Fire, DamageType::Electro, DamageType::Acid};
            dot = dotFactory.CreateForHit(Burns[(n / 11) % Burns.size()], _damage, gameConfig.dots);
            // Adds the Dot flag to the tag already chosen, by way of the underlying integers.
            tags = static_cast<WeaponTag>(static_cast<std::int32_t>(tags) | static_cast<std::int32_t>(WeaponTag::Dot));
            ++dots;
        }
        // Twice a second a zombie shows a hit effect; the other hits show none.
        static constexpr std::array HitEffects{ZombieFX::HitPila, ZombieFX::Acid, ZombieFX::Electro, ZombieFX::Fire,
                                               ZombieFX::Basic};
        // For n = 50 the index is 50 / 25 = 2, which is Electro. When dots come every 25 hits they
        // fall on remainder 3, so an effect and a dot never share a hit.
        const ZombieFX hitFx = n % 25 == 0 ? HitEffects[(n / 25) % HitEffects.size()] : ZombieFX::Unknown;
        // One kill in eight or so replaces the body with an effect.
        static constexpr std::array BodyEffects{ZombieFX::FireAshDie, ZombieFX::AcidFountainDie,
                                                ZombieFX::BodyExplosionDie, ZombieFX::LaserAshDie};
        // Sent with every hit, since it isn't known here which one will kill. For n = 13 the
        // remainder is 5 and 13 / 8 = 1 picks AcidFountainDie.
        const ZombieFX dieFx = n % 8 == 5 ? BodyEffects[(n / 8) % BodyEffects.size()] : ZombieFX::HitStandartDeath;
        const shared::DamageInfo::Handle info = damageFactory.Create({.character = shared::Character::Panda,
                                                                      .charPosition = from,
                                                                      .damage = _damage,
                                                                      .damageType = damageType,
                                                                      .targetPosition = target,
                                                                      .tags = tags,
                                                                      .physics = physics,
                                                                      .dot = std::move(dot),
                                                                      .hitFX = hitFx,
                                                                      .dieFX = dieFx});
        // The radius is 3 for a physics hit and 0 for the others, and has to be set before the
        // damage is dealt.
        info->UpdateInfo(radius);
        collection.DealDamageToZombie(handle, *info);
        ++hits;
    }

    void Spawn() {
        const std::size_t before = OnField();
        factory.FixedTick();
        // Compares the count before and after the tick, so a step adds at most one, however many
        // zombies appeared in it.
        spawns += OnField() > before ? 1U : 0U;
        // Refills as soon as the queue is empty, without waiting for the field to clear. Up to 25
        // records are then still on the road while 40 more are taken, so as many as 65 can be out
        // of the model pool.
        if (factory.QueuedCount() == 0) {
            QueueWave();
        }
    }

    /// Forty records from the model pool, one boss among them, types in turn.
    void QueueWave() {
        static constexpr std::array Kinds{ZombieType::Basic, ZombieType::Acid, ZombieType::Armor, ZombieType::Electro,
                                          ZombieType::Fire};
        // Clearing keeps the capacity reserved in the constructor, so refilling the list does not
        // allocate.
        _wave.clear();
        for (std::size_t i = 0; i < WaveSize; ++i) {
            // The last argument is true only for i = 39, so the boss closes the wave, and 39 % 5 =
            // 4 makes it a Fire zombie.
            _wave.push_back(&zombiePool.GetZombieModel(Kinds[i % Kinds.size()], _health, i + 1 == WaveSize));
        }
        factory.StartNewWave(_wave);
    }

    /// As the wave generator does: the record leaves the wave and goes back to its pool.
    void OnZombieDied(zombies::ZombieController& /*controller*/, zombies::Zombie& record) {
        ++deaths;
        // Every wave takes 40 records, so without this return the pool would have to supply new
        // ones for each wave, and their allocations would show up in the measurement.
        zombiePool.ReturnZombieModel(record);
    }

    // Must stay ahead of _damage and _health, whose initializers read it. It refers to an entry of
    // the static scenarios table, which outlives the field.
    const Scenario& _scenario;

public:
    // Services the scene's components use come first: the scene goes before them.
    engine::PhysicsWorld world;
    engine::TweenEngine tweens;
    engine::MeshRegistry meshes;
    engine::ParticleRegistry particles;
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    // A fixed seed, so that each repetition starts from the same random sequence.
    engine::Random random{7};
    config::GameConfig gameConfig = config::GameConfig::Load(ConfigFolder());
    config::ZombieConfig config = config::ZombieConfig::Load(ConfigFolder() / config::ZombieConfig::FileName);
    config::ZombieFXConfig fxConfig = config::ZombieFXConfig::Load(ConfigFolder());
    config::ObjectPoolConfig poolConfig = config::ObjectPoolConfig::Load(ConfigFolder());
    engine::AnimationClipSet clips = engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(DataFolder() / "animation" / "zombie.json"));
    shared::DamageInfo::Factory damageFactory;
    shared::DotItem::Factory dotFactory;

    // Held by pointer so that the destructor can end the scene before the rest of the members.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::GameLoop loop{*scene};
    engine::Scheduler scheduler{loop.Time()};
    app::Battlefield battlefield = app::BattlefieldBuilder(*scene, meshes, world)
                                       .Build(app::BattlefieldMap::FromFile(DataFolder() / "map" / "battlefield.json"));
    shared::ObjectPoolContainers& poolContainers =
        scene->CreateObject("ObjectPoolContainers").AddComponent<shared::ObjectPoolContainers>();
    shared::PoolContainer pools;
    zombies::ZombieFXServices fxContext{*scene, scheduler, loop.Time(), random, particles, meshes, config, fxConfig};
    // The initializer does more than create this pool: BindPools fills the container as well. It
    // therefore has to come after pools, poolConfig, poolContainers and fxContext, and before
    // fxPool, which is built on the filled container.
    std::unique_ptr<zombies::AnimationObjectPool> animationPool = BindPools();
    zombies::ZombieAnimationQueue::Factory queueFactory{*animationPool};
    zombies::ZombieFXPool fxPool{pools, poolContainers, config};
    zombies::ZombieViewServices viewContext{meshes, config, fxPool, clips, loop.Time()};
    zombies::ZombieObjectBuilder builder{{.scene = *scene,
                                          .physics = world,
                                          .view = viewContext,
                                          .controller = {.config = config,
                                                         .mapData = *battlefield.mapData,
                                                         .damageFactory = damageFactory,
                                                         .animationObjPool = *animationPool,
                                                         .signals = *signals,
                                                         .tweens = tweens,
                                                         .random = random}}};
    // Zombie objects are bound in a second round because they are made by the builder, which
    // itself needs the animation pool from the first round.
    zombies::ZombiePool zombiePool = BindZombieObjects();
    zombies::ZombieCollection collection{
        {.signals = *signals, .scheduler = scheduler, .mapData = *battlefield.mapData, .pool = zombiePool}};
    waves::ZombieFactory factory{{.config = config,
                                  .mapData = *battlefield.mapData,
                                  .zombiePool = zombiePool,
                                  .animationQueueFactory = queueFactory,
                                  .collection = collection,
                                  .random = random}};

private:
    std::unique_ptr<zombies::AnimationObjectPool> BindPools() {
        root::PoolObjects::BindAll(pools, poolConfig, poolContainers);
        // The model lambda captures this and reads config, damageFactory and scheduler whenever
        // the pool makes a record, so these must live as long as the pool is used.
        root::PoolObjects::BindZombiePools(
            pools, poolConfig, poolContainers,
            {.zombieModel = [this] { return std::make_unique<zombies::Zombie>(config, damageFactory, scheduler); },
             .zombieFX = fxContext});
        return std::make_unique<zombies::AnimationObjectPool>(pools.GetObjectPool<zombies::AnimationObject>(), tweens,
                                                              random);
    }
    zombies::ZombiePool BindZombieObjects() {
        // Binding comes first, as the next line fetches the controller pool that it registers.
        root::PoolObjects::BindZombieObjects(pools, poolConfig, poolContainers, builder.PoolFactory());
        return {pools.GetSceneObjectPool<zombies::ZombieController>(), pools.GetObjectPool<zombies::Zombie>()};
    }

    // In the churn 10 damage against 300 health means about 30 hits to a kill, before any
    // adjustment for type. The other scenarios do 1 damage against a health too large for a 64-bit
    // integer, hence the text form below.
    InfInt _damage{_scenario.dies ? 10 : 1};
    /// Strong enough never to die when the scenario keeps them alive.
    InfInt _health{_scenario.dies ? std::string_view("300") : std::string_view("1000000000000000000000000")};
    std::vector<zombies::Zombie*> _wave;
    // A member, not a local vector, so that collecting the targets costs no allocation in the
    // measured steps.
    std::array<zombies::ZombieHandle, MaxOnField> _targets{};
    std::uint64_t _step = 0;
    // Declared after signals, so it is destroyed before them.
    engine::Connection _died =
        signals->Get<shared::ZombieDiedSignal>().Connect<&WaveField::OnZombieDied>(*this);
    HitStep _hitStep{*this};
    SpawnerStep _spawnerStep{*this};
};

void WaveStep(benchmark::State& state, std::size_t index) {
    const Scenario& scenario = scenarios[index];
    // A fresh field for each repetition, so no wave state carries over from the one before.
    WaveField field(scenario);
    // The pool is out before the warm-up counts.
    for (int guard = 0; guard < 3000 && field.OnField() < MaxOnField; ++guard) {
        // Stops early once all 25 bodies are out. The limit of 3000 steps keeps the loop from
        // running forever if the field never fills, for instance when zombies die faster than they
        // appear.
        field.RunStep();
    }
    for (int i = 0; i < scenario.warmUpSteps; ++i) {
        field.RunStep();
    }
    // Snapshots of the running totals, so that filling and warm-up drop out of the differences
    // below.
    const std::uint64_t hits = field.hits;
    const std::uint64_t dots = field.dots;
    const std::uint64_t deaths = field.deaths;
    const std::uint64_t spawns = field.spawns;
    std::size_t onField = 0;
    const StepAllocations allocations;
    for (auto _ : state) {
        field.RunStep();
        onField += field.OnField();
    }
    const auto steps = static_cast<double>(state.iterations());
    const double bullet = allocations.Bullet();
    state.counters["allocs/step"] = allocations.Total() / steps;
    state.counters["hits/step"] = static_cast<double>(field.hits - hits) / steps;
    // The values follow the order of Tally's fields, which must change together with this list.
    // With 12500 hits over 500 steps the first value is 25.
    tallies[index] = {static_cast<double>(field.hits - hits) / steps, static_cast<double>(field.dots - dots) / steps,
                      static_cast<double>(field.deaths - deaths) / steps,
                      static_cast<double>(field.spawns - spawns) / steps, static_cast<double>(onField) / steps,
                      bullet / steps};
}

/// What the hit itself may cost: its record with the copied damage, and a dot item.
HitCost MeasureHitCost() {
    const shared::DamageInfo::Factory damageFactory;
    const shared::DotItem::Factory dotFactory;
    const config::GameConfig gameConfig = config::GameConfig::Load(ConfigFolder());
    const InfInt damage(10);
    HitCost cost;
    const auto hit = [&] {
        return damageFactory.Create({.character = shared::Character::Panda,
                                     .damage = damage,
                                     .damageType = DamageType::Basic,
                                     .tags = WeaponTag::Basic});
    };
    // The handle is dropped at once, so the measured call below finds a released record instead of
    // paying for the first one.
    static_cast<void>(hit());  // the field's hits come from a warm pool
    {
        const tests::AllocationCounter allocations;
        // The handle is held in a variable so that the count is read while the record is still in
        // use.
        const auto info = hit();
        cost.record = static_cast<double>(allocations.Count());
    }
    {
        // A new counter in its own scope, so the hit record above does not leak into the dot's
        // cost.
        const tests::AllocationCounter allocations;
        const auto dot = dotFactory.CreateForHit(DamageType::Fire, damage, gameConfig.dots);
        cost.dot = static_cast<double>(allocations.Count());
    }
    return cost;
}

void PrintSummary(const bench::MedianReporter& medians) {
    const auto* bare = medians.Find("Bare/PhysicsStep");
    // The time ratios all divide by this median, so nothing is printed when a filter leaves the
    // baseline out.
    if (bare == nullptr) {
        return;
    }
    std::printf("\none hit record from a warm pool costs %g allocations, one dot item %g\n", hitCost.record,
                hitCost.dot);
    std::printf("\n%-46s %8s %7s %6s %6s %6s %7s %7s %8s %8s %8s %8s\n", "one physics step, per step", "us",
                "x bare", "field", "hits", "dots", "deaths", "spawns", "allocs", "allowed", "excess", "bullet");
    std::printf("%-46s %8.1f %7.2f %6d %6s %6s %7s %7s %8.3f %8s %8.3f %8.3f\n", "bare physics, 25 capsules walking",
                bare->time, 1.0, static_cast<int>(MaxOnField), "-", "-", "-", "-", bare->counter, "0", bare->counter,
                bareBullet);
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        const auto* found = medians.Find(scenarios[i].name);
        // A scenario that was filtered out has no median, and its tally would still be all zeros.
        if (found == nullptr) {
            continue;
        }
        const Tally& tally = tallies[i];
        // For example, at 1 allocation a record and 4 a dot, 25 hits and 1.25 dots per step allow
        // 25 + 5 = 30; anything above that is shown as excess and comes from the walk, the pools,
        // the effects or the physics.
        const double allowed = tally.hits * hitCost.record + tally.dots * hitCost.dot;
        std::printf("%-46s %8.1f %7.2f %6.1f %6.2f %6.3f %7.3f %7.3f %8.3f %8.3f %8.3f %8.3f\n",
                    scenarios[i].description, found->time, found->time / bare->time, tally.onField, tally.hits,
                    tally.dots, tally.deaths, tally.spawns, found->counter, allowed, found->counter - allowed,
                    tally.bullet);
    }
    std::printf("allowed: what the hits may cost; excess: the rest; bullet: Bullet's share of all allocations\n");
    bench::NoteUncountedAllocations();
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(MeasuredSteps)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before any physics world is built, so that Bullet's allocations are counted from
    // the start.
    engine::CountBulletAllocations();
    hitCost = MeasureHitCost();
    Configure(benchmark::RegisterBenchmark("Bare/PhysicsStep", BareStep));
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        // The index is handed on to WaveStep, which uses it for both the scenario and its tally.
        Configure(benchmark::RegisterBenchmark(scenarios[i].name, WaveStep, i));
    }
    // Both step benchmarks set a counter of this name; the summary reads it as the allocations of
    // a step.
    bench::MedianReporter reporter("allocs/step", true);
    return bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
