// What the zombie controller tests share: a road of real physics (a ground plane tagged "Ground"),
// the loop stepping it at 0.02 s with the scheduler and the tweens, the real zombie objects, pools
// and collection, and helpers to spawn, hit and watch zombies.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/ShippedData.h"
#include "engine/animation/AnimationClipSet.h"
#include "engine/config/ConfigReader.h"
#include "engine/loop/GameLoop.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/SceneObjectPool.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/tween/TweenEngine.h"
#include "game/bignum/InfInt.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/config/ZombieConfig.h"
#include "game/config/ZombieFXConfig.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"
#include "game/shared/Signals.h"
#include "game/world/MapData.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieAnimationQueue.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "game/zombies/ZombieFXPool.h"
#include "game/zombies/ZombieObjectBuilder.h"
#include "game/zombies/ZombiePool.h"
#include "game/zombies/ZombieView.h"
#include "tests/support/ZombieAnimationParts.h"

namespace gravetap::zombies::rig {

/// Sums the gold every hit pays.
class GoldCounter {
public:
    explicit GoldCounter(shared::Signals& signals)
        : _connection(signals.Get<shared::ProfileAddGoldSignal>().Connect<&GoldCounter::OnAddGold>(*this)) {}

    [[nodiscard]] const bignum::InfInt& Total() const noexcept { return _total; }
    [[nodiscard]] int Payments() const noexcept { return _payments; }

private:
    void OnAddGold(const bignum::InfInt& gold) {
        _total.Add(gold);
        ++_payments;
    }

    bignum::InfInt _total;
    int _payments = 0;
    engine::Connection _connection;
};

/// One hit as a test describes it; the rest of the record is filled with neutral values.
struct Hit {
    long damage = 10;
    shared::DamageType damageType = shared::DamageType::Basic;
    shared::WeaponTag tags = shared::WeaponTag::Basic;
    shared::PhysicsType physics = shared::PhysicsType::None;
    glm::vec3 charPosition{0.0F};
    glm::vec3 targetPosition{0.0F};
    float explosionRadius = 0.0F;
    shared::ZombieFX hitFx = shared::ZombieFX::Unknown;
    shared::ZombieFX dieFx = shared::ZombieFX::Unknown;
};

class ZombieField : public ::testing::Test {
protected:
    static constexpr double Step = engine::PhysicsWorld::StepSeconds;
    /// Enough for a splash over five zombies with one to spare.
    static constexpr int ControllerCount = 6;
    /// The spawn line is 20 m from the target, which stands at the origin.
    static constexpr glm::vec3 SpawnPoint{0.0F, 0.0F, 20.0F};

    ZombieField() : ZombieField(LoadConfig()) {}
    explicit ZombieField(config::ZombieConfig zombieConfig);
    ~ZombieField() override;

    [[nodiscard]] static std::filesystem::path ConfigFolder() {
        return app::ShippedDataDir() / "config";
    }
    /// The shipped zombie configuration, for tests to adjust before the field is built.
    [[nodiscard]] static config::ZombieConfig LoadConfig() {
        return config::ZombieConfig::Load(ConfigFolder() / config::ZombieConfig::FileName);
    }

    /// Takes both halves from their pools and starts the zombie walking, as the spawner does.
    ZombieController& Spawn(shared::ZombieType type = shared::ZombieType::Basic, bool isBoss = false, float speed = 2.0F,
                            const glm::vec3& position = SpawnPoint, long health = 100) {
        Zombie& record = zombiePool.GetZombieModel(type, bignum::InfInt(health), isBoss);
        record.SetSpeed(speed);
        ZombieController* controller = zombiePool.GetZombieController();
        EXPECT_NE(nullptr, controller) << "the controller pool ran dry";
        std::unique_ptr<ZombieAnimationQueue> queue;
        if (!controller->HasAnimationQueue()) {
            queue = animation.queueFactory.Create();
        }
        controller->UpdateInfo(record, position, std::move(queue), collection);
        collection.OnGOCreated(*controller);
        return *controller;
    }

    void Deal(ZombieController& zombie, const Hit& hit) {
        const shared::DamageInfo::Handle info = damageFactory.Create({.character = shared::Character::Panda,
                                                                      .charPosition = hit.charPosition,
                                                                      .damage = bignum::InfInt(hit.damage),
                                                                      .damageType = hit.damageType,
                                                                      .targetPosition = hit.targetPosition,
                                                                      .tags = hit.tags,
                                                                      .physics = hit.physics,
                                                                      .hitFX = hit.hitFx,
                                                                      .dieFX = hit.dieFx});
        info->UpdateInfo(hit.explosionRadius);
        collection.DealDamageToZombie(zombie.Handle(), *info);
    }

    /// Frames of one physics step each, so that the timer, the tweens and the physics keep pace.
    void RunSeconds(double seconds) {
        const auto frames = static_cast<int>(seconds / Step + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            loop.RunFrame(Step);
        }
    }
    /// Steps until `condition` holds; false when `limitSeconds` ran out first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
        const auto frames = static_cast<int>(limitSeconds / Step + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) {
                return true;
            }
            loop.RunFrame(Step);
        }
        return condition();
    }
    /// Steps until the zombie's action is `action`, recording every action it passes through.
    bool RunUntilAction(const ZombieController& zombie, ZombieAction action, double limitSeconds) {
        return RunUntil(
            [&] {
                Record(zombie);
                return zombie.CurrentAction() == action;
            },
            limitSeconds);
    }
    /// Notes the zombie's action when it differs from the last one noted.
    void Record(const ZombieController& zombie) {
        if (actions.empty() || actions.back() != zombie.CurrentAction()) {
            actions.push_back(zombie.CurrentAction());
        }
    }
    [[nodiscard]] bool IsPooled(const ZombieController& zombie) const {
        return !zombie.Owner().ActiveSelf();
    }

    // Services the scene's components use come first: the scene goes before them.
    engine::PhysicsWorld world;
    engine::TweenEngine tweens{64};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    engine::Random random{7};
    config::ZombieConfig config;
    shared::DamageInfo::Factory damageFactory;
    tests::ZombieAnimationParts animation{tweens, random, 16};
    GoldCounter gold{*signals};
    std::vector<ZombieAction> actions;

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::GameLoop loop{*scene};
    engine::Scheduler scheduler{loop.Time()};
    engine::SceneObject& ground = MakeGround();
    engine::SceneObject& target = scene->CreateObject("ZombieTarget");
    world::MapData& mapData = scene->CreateObject("Map").AddComponent<world::MapData>(
        target.GetTransform(), std::vector<world::SpawnControllerContainer*>{});
    // The views and their effects, from the shipped clips and effect settings.
    engine::MeshRegistry meshes;
    engine::ParticleRegistry particles;
    engine::AnimationClipSet clips = engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(app::ShippedDataDir() / "animation" / "zombie.json"));
    config::ZombieFXConfig fxConfig = config::ZombieFXConfig::Load(ConfigFolder());
    config::ObjectPoolConfig poolConfig = config::ObjectPoolConfig::Load(ConfigFolder());
    shared::ObjectPoolContainers& poolContainers =
        scene->CreateObject("ObjectPoolContainers").AddComponent<shared::ObjectPoolContainers>();
    shared::PoolContainer pools;
    std::unique_ptr<ZombieFXPool> fxPool = MakeFXPool();
    ZombieViewServices viewContext{.meshes = meshes, .config = config, .fxPool = *fxPool, .clips = clips,
                                  .time = loop.Time()};
    ZombieObjectBuilder builder{{.scene = *scene,
                                 .physics = world,
                                 .view = viewContext,
                                 .controller = {.config = config,
                                                .mapData = mapData,
                                                .damageFactory = damageFactory,
                                                .animationObjPool = animation.animationPool,
                                                .signals = *signals,
                                                .tweens = tweens,
                                                .random = random}}};
    engine::SceneObject& container = scene->CreateObject("ZombieContainer");
    engine::ObjectPool<Zombie> records{
        "ZombiePool.ZombieModelPool",
        [this] { return std::make_unique<Zombie>(config, damageFactory, scheduler); }, 4,
        engine::PoolGrowth::GrowByOne};
    engine::SceneObjectPool<ZombieController> controllers{"ZombiePool.ZombieControllerPool", builder.PoolFactory(),
                                                          &container.GetTransform(), ControllerCount,
                                                          engine::PoolGrowth::Fixed};
    zombies::ZombiePool zombiePool{controllers, records};
    ZombieCollection collection{
        {.signals = *signals, .scheduler = scheduler, .mapData = mapData, .pool = zombiePool}};

private:
    /// The collection's walk, in the physics step before the world moves the bodies.
    class CollectionStep final : public engine::IFixedStepSystem {
    public:
        explicit CollectionStep(ZombieCollection& zombies) : _zombies(zombies) {}
        void FixedStep(const engine::GameTime&) override { _zombies.OnFixedUpdate(); }

    private:
        ZombieCollection& _zombies;
    };

    engine::SceneObject& MakeGround() {
        engine::SceneObject& plane = scene->CreateObject("Ground");
        plane.SetTag(std::string(engine::GroundTag));
        plane.SetLayer(engine::GroundLayer);
        plane.AddComponent<engine::PlaneCollider>(world);
        return plane;
    }

    std::unique_ptr<ZombieFXPool> MakeFXPool() {
        ZombieFXPool::BindPools(pools, poolConfig, poolContainers,
                                {.scene = *scene, .scheduler = scheduler, .time = loop.Time(), .random = random,
                                 .particles = particles, .meshes = meshes, .zombieConfig = config,
                                 .fxConfig = fxConfig});
        return std::make_unique<ZombieFXPool>(pools, poolContainers, config);
    }

    CollectionStep _collectionStep{collection};
};

inline ZombieField::ZombieField(config::ZombieConfig zombieConfig) : config(std::move(zombieConfig)) {
    loop.AddFixedStepSystem(_collectionStep);
    loop.AddFixedStepSystem(world);
    loop.AddFrameSystem(scheduler);
    loop.AddFrameSystem(tweens);
    collection.Initialize();
}

inline ZombieField::~ZombieField() {
    collection.Dispose();
    // Its objects hold steps of the pools and sequences of the tweens declared before it.
    scene.reset();
}

}  // namespace gravetap::zombies::rig
