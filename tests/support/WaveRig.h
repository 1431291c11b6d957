// The zombie side wired once for the tests that drive the wave generator: saves, clock, configs,
// record pools, the map with its target, the collection, animation queues and the generator's spawner.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/loop/GameTime.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/SceneObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/time/ManualClock.h"
#include "engine/tween/TweenEngine.h"
#include "game/config/GameConfig.h"
#include "game/config/ZombieConfig.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/Signals.h"
#include "game/world/MapData.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "game/zombies/ZombiePool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveGeneratorParts.h"
#include "tests/support/ZombieAnimationParts.h"

namespace gravetap::tests {

/// `RandomSource` is the dice every part draws from (a seeded one, or a scripted one a test steers);
/// the constructor's arguments make it. The generator only keeps records: no scene halves are made.
template <typename RandomSource>
class WaveRig {
public:
    template <typename... RandomArgs>
    explicit WaveRig(RandomArgs&&... randomArgs) : random(std::forward<RandomArgs>(randomArgs)...) {}
    WaveRig(const WaveRig&) = delete;
    WaveRig& operator=(const WaveRig&) = delete;
    ~WaveRig() = default;

    TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 12, 23, 10, 30)};
    RandomSource random;
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    config::GameConfig gameConfig;
    config::ZombieConfig zombieConfig;

    engine::GameTime time;
    engine::Scheduler scheduler{time};
    shared::DamageInfo::Factory damageFactory;
    engine::ObjectPool<zombies::Zombie> models{
        "ZombieModelPool",
        [this] { return std::make_unique<zombies::Zombie>(zombieConfig, damageFactory, scheduler); }, 0,
        engine::PoolGrowth::GrowByOne};
    engine::SceneObjectPool<zombies::ZombieController> controllers{
        "ZombieControllerPool",
        [](engine::Transform*) -> zombies::ZombieController& {
            throw std::logic_error("no scene halves here");
        },
        nullptr, 0, engine::PoolGrowth::Fixed};
    zombies::ZombiePool pool{controllers, models};

    engine::Scene mapScene;
    engine::SceneObject& target = mapScene.CreateObject("ZombieTarget");
    world::MapData& mapData = mapScene.CreateObject("MapData").AddComponent<world::MapData>(
        target.GetTransform(), std::vector<world::SpawnControllerContainer*>{});
    zombies::ZombieCollection collection{
        {.signals = *signals, .scheduler = scheduler, .mapData = mapData, .pool = pool}};
    engine::TweenEngine tweens{16};
    ZombieAnimationParts animation{tweens, random, 0};
    WaveGeneratorParts generator{{.gameConfig = gameConfig,
                                  .zombieConfig = zombieConfig,
                                  .mapData = mapData,
                                  .zombiePool = pool,
                                  .queueFactory = animation.queueFactory,
                                  .collection = collection,
                                  .signals = *signals,
                                  .clock = clock,
                                  .random = random,
                                  .storage = storage}};
    /// The scene half a death names; the generator only reads the record.
    zombies::ZombieController deathController{{.config = zombieConfig,
                                               .mapData = mapData,
                                               .damageFactory = damageFactory,
                                               .animationObjPool = animation.animationPool,
                                               .signals = *signals,
                                               .tweens = tweens,
                                               .random = random}};
};

}  // namespace gravetap::tests
