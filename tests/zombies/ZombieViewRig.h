// What the view and effect tests share: the shipped zombie looks, clips, effect settings and pool
// sizes, the effect pools bound as the game binds them, and a loop stepped frame by frame by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ShippedData.h"
#include "engine/animation/AnimationClipSet.h"
#include "engine/config/ConfigReader.h"
#include "engine/loop/GameTime.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scheduling/Scheduler.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/config/ZombieConfig.h"
#include "game/config/ZombieFXConfig.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"
#include "game/zombies/ZombieFXPool.h"
#include "game/zombies/ZombieView.h"

namespace gravetap::zombies::rig {

class ZombieViewRig : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0F / 60.0F;

    [[nodiscard]] static std::filesystem::path DataFolder() { return app::ShippedDataDir(); }

    /// A zombie object as the game makes one, with its feet at `position`.
    ZombieView& MakeZombie(const glm::vec3& position = glm::vec3{0.0F}) {
        engine::SceneObject& zombie = scene.CreateObject("Zombie");
        zombie.GetTransform().SetPosition(position);
        return ZombieView::AttachTo(zombie, viewContext);
    }

    /// The effect pools as the game binds them, before the service that wraps them is made.
    shared::PoolContainer& BindEffectPools() {
        ZombieFXPool::BindPools(pools, poolConfig, containers, fxContext);
        return pools;
    }

    /// Frames of the loop: the scheduler, then the scene's updates, as the game steps them.
    void RunSeconds(float seconds) {
        for (float done = 0.0F; done < seconds - 1e-4F; done += Frame) {
            time.deltaTime = Frame;
            time.time += Frame;
            time.unscaledTime += Frame;
            ++time.frameCount;
            scene.RunStarts();
            scheduler.FrameStep(time);
            scene.RunUpdate();
            scene.RunLateUpdate();
        }
    }

    // Everything the scene's components use is declared before the scene, so it outlives them.
    engine::GameTime time;
    engine::Scheduler scheduler{time};
    engine::Random random{11};
    engine::MeshRegistry meshes;
    engine::ParticleRegistry particles;
    config::ZombieConfig config =
        config::ZombieConfig::Load(DataFolder() / "config" / config::ZombieConfig::FileName);
    config::ZombieFXConfig fxConfig = config::ZombieFXConfig::Load(DataFolder() / "config");
    config::ObjectPoolConfig poolConfig = config::ObjectPoolConfig::Load(DataFolder() / "config");
    engine::AnimationClipSet clips = engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(DataFolder() / "animation" / "zombie.json"));
    shared::PoolContainer pools;
    engine::Scene scene;
    shared::ObjectPoolContainers& containers =
        scene.CreateObject("ObjectPoolContainers").AddComponent<shared::ObjectPoolContainers>();
    ZombieFXServices fxContext{.scene = scene,
                              .scheduler = scheduler,
                              .time = time,
                              .random = random,
                              .particles = particles,
                              .meshes = meshes,
                              .zombieConfig = config,
                              .fxConfig = fxConfig};
    ZombieFXPool fxPool{BindEffectPools(), containers, config};
    ZombieViewServices viewContext{
        .meshes = meshes, .config = config, .fxPool = fxPool, .clips = clips, .time = time};
};

}  // namespace gravetap::zombies::rig
