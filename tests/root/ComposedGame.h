// The composition root on its own, without a window or the authored battlefield: a fresh save
// folder, a manual clock, and a small map placed in the runtime's scene before the services are
// bound, optionally with one spawn point on the road.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "app/ShippedData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "game/root/GameInstaller.h"
#include "game/root/GameRuntime.h"
#include "game/world/MapData.h"
#include "game/world/SceneReferences.h"
#include "game/world/ScreenShape.h"
#include "game/world/SpawnControllerContainer.h"
#include "game/world/ZombieSpawnController.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

class ComposedGame : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr glm::vec3 SpawnPoint{0.0F, 0.0F, 30.0F};
    static constexpr glm::vec3 Target{0.0F, 0.0F, 0.0F};

    static std::filesystem::path DataRoot() { return app::ShippedDataDir(); }
    static std::filesystem::path ConfigFolder() { return DataRoot() / "config"; }

    bool skipTutorial = true;

    root::GamePlatform Platform(std::filesystem::path configFolder = ConfigFolder()) {
        root::GamePlatform platform{storage, clock, random, std::move(configFolder), DataRoot() / "animation"};
        // A player past the tutorial unless a test says otherwise.
        platform.skipTutorial = skipTutorial;
        return platform;
    }

    /// Composed and initialised, as the scene loads, before its first frame.
    std::unique_ptr<root::GameInstaller> Compose(bool withSpawnPoint = false) {
        auto game = std::make_unique<root::GameInstaller>(Platform());
        game->InstallBindings(PlaceMap(*game, withSpawnPoint));
        game->Initialize();
        return game;
    }

    /// What the program puts in the scene before the game is composed: a ground, the zombies'
    /// target, a map (without spawn points nothing is ever placed) and a camera.
    static world::SceneReferences PlaceMap(root::GameInstaller& game, bool withSpawnPoint = false) {
        engine::Scene& scene = game.Runtime().GetScene();
        engine::SceneObject& ground = scene.CreateObject("Ground");
        engine::SceneObject& target = scene.CreateObject("ZombieTarget");
        target.GetTransform().SetPosition(Target);
        std::vector<world::SpawnControllerContainer*> layouts;
        if (withSpawnPoint) {
            engine::SceneObject& layout = scene.CreateObject("SpawnLayout");
            auto& container =
                layout.AddComponent<world::SpawnControllerContainer>(world::ScreenShape::TallFactor);
            engine::SceneObject& point = scene.CreateObject("ZombieSpawnPoint0", &layout.GetTransform());
            point.GetTransform().SetPosition(SpawnPoint);
            point.SetLayer(engine::IgnoreRaycastLayer);
            point.AddComponent<engine::BoxCollider>(game.Runtime().Physics(), glm::vec3(2.0F))
                .SetIsTrigger(true);
            container.UpdateSpawnLists({&point.AddComponent<world::ZombieSpawnController>()}, {});
            layouts.push_back(&container);
        }
        auto& map =
            scene.CreateObject("MapData").AddComponent<world::MapData>(target.GetTransform(), layouts);
        map.Init(9.0F / 16.0F);
        engine::Camera& camera = scene.CreateObject("MainCamera").AddComponent<engine::Camera>();
        return world::SceneReferences{
            .ground = &ground, .mapData = &map, .cameras = {&camera}, .barricades = nullptr, .defenders = {}};
    }

    static void RunFrames(root::GameInstaller& game, int count) {
        for (int frame = 0; frame < count; ++frame) {
            game.Runtime().RunFrame(FrameSeconds);
        }
    }

    TempFolder saves;
    engine::PersistentStorage storage{saves.Path()};
    engine::ManualClock clock;
    engine::Random random{7};
};

}  // namespace gravetap::tests
