// The composed game for the barricade tests, with barricade settings of the test's choosing: the
// shipped configuration and terms copied beside each other into a temporary folder, and helpers to
// put zombies on the road, walk them into the barricades and kill them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/Files.h"
#include "game/bignum/InfInt.h"
#include "game/combat/BarricadesController.h"
#include "game/shared/DamageInfo.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieAnimationQueue.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "game/zombies/ZombiePool.h"
#include "tests/root/ComposedGame.h"

namespace gravetap::tests {

struct BarricadeValues {
    float defaultMaxHP = 100.0F;
    float hpRegen = 5.0F;
    float zombieDamage = 2.0F;
    float bossDamage = 10.0F;
};

class BarricadesGame : public ComposedGame {
protected:
    explicit BarricadesGame(const BarricadeValues& values = {}) {
        std::filesystem::copy(DataRoot() / "config", data.Path() / "config", std::filesystem::copy_options::recursive);
        std::filesystem::copy(DataRoot() / "i18n", data.Path() / "i18n", std::filesystem::copy_options::recursive);
        const std::filesystem::path gameFile = data.Path() / "config" / "game.json";
        nlohmann::ordered_json settings = nlohmann::ordered_json::parse(*engine::Files::ReadAll(gameFile));
        settings["barricadesSetting"] = {{"defaultMaxHP", values.defaultMaxHP},
                                     {"hpRegen", values.hpRegen},
                                     {"zombieDamage", values.zombieDamage},
                                     {"bossDamage", values.bossDamage}};
        engine::Files::WriteAtomically(gameFile, settings.dump(2));
    }

    /// Composed and initialised; the barricades were created with it, so their timer runs from now.
    void Start() {
        game = std::make_unique<root::GameInstaller>(Platform(data.Path() / "config"));
        placed = PlaceMap(*game);
        game->InstallBindings(placed);
        game->Initialize();
        queues = std::make_unique<zombies::ZombieAnimationQueue::Factory>(game->GetAnimationObjectPool());
    }

    combat::BarricadesController& Barricades() { return game->GetBarricades(); }

    /// A zombie far up the road, walking, as the spawner leaves it.
    zombies::ZombieController& Spawn(bool isBoss = false, long health = 100) {
        zombies::Zombie& record =
            game->GetZombiePool().GetZombieModel(shared::ZombieType::Basic, bignum::InfInt(health), isBoss);
        record.SetSpeed(0.1F);
        zombies::ZombieController* controller = game->GetZombiePool().GetZombieController();
        EXPECT_NE(controller, nullptr) << "the controller pool ran dry";
        std::unique_ptr<zombies::ZombieAnimationQueue> queue;
        if (!controller->HasAnimationQueue()) {
            queue = queues->Create();
        }
        controller->UpdateInfo(record, glm::vec3(0.0F, 0.0F, 40.0F), std::move(queue),
                               game->GetZombieCollection());
        game->GetZombieCollection().OnGOCreated(*controller);
        return *controller;
    }

    /// As the physics reports a zombie's collider entering the barricades' volume.
    void Enter(zombies::ZombieController& zombie) { Barricades().OnTriggerEnter(zombie.ActiveCollider()); }
    void Leave(zombies::ZombieController& zombie) { Barricades().OnTriggerExit(zombie.ActiveCollider()); }

    void Kill(zombies::ZombieController& zombie) {
        const shared::DamageInfo::Handle hit = damageFactory.Create({.character = shared::Character::Panda,
                                                                     .damage = bignum::InfInt(1'000'000),
                                                                     .damageType = shared::DamageType::Basic,
                                                                     .targetPosition = zombie.GetPosition(),
                                                                     .tags = shared::WeaponTag::Basic});
        game->GetZombieCollection().DealDamageToZombie(zombie.Handle(), *hit);
    }

    void RunSeconds(double seconds) { RunFrames(*game, static_cast<int>(seconds * 60.0 + 0.5)); }

    TempFolder data;
    shared::DamageInfo::Factory damageFactory;
    std::unique_ptr<root::GameInstaller> game;
    world::SceneReferences placed;
    std::unique_ptr<zombies::ZombieAnimationQueue::Factory> queues;
};

}  // namespace gravetap::tests
