// One animal defender's fight: every physics step it checks its cooldown, picks a zombie in its
// attack area, turns to it and plays its shot animation; at the animation's shot moment it builds
// the hit and delivers it — to the target, to its splash area, as a thrown projectile or an area
// attack — and may leave a puddle. The animals' row of states gives the animations by weapon.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "game/bignum/InfInt.h"
#include "game/combat/AnimalStates.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterUpgradeData.h"
#include "game/combat/ICharacterHud.h"
#include "game/combat/IRicochetEffects.h"
#include "game/combat/IShotSound.h"
#include "game/combat/ProjectilePool.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/config/WeaponData.h"
#include "game/shared/Character.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DotItem.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/CharacterAnimation.h"
#include "game/zombies/CharacterAnimationQueue.h"

namespace gravetap::engine {
class Transform;
}
namespace gravetap::zombies {
class ZombieController;
}

namespace gravetap::combat {

class CharSplashArea;
class CharView;
class CharacterAttackArea;

class CharController : public engine::Component {
public:
    /// The services; all must outlive the controller.
    struct Services {
        CharModel::Factory& modelFactory;
        const config::CharacterConfigAsset& characters;
        zombies::AnimationObjectPool& animationPool;
        const zombies::CharacterAnimationQueue::Factory& queueFactory;
        const shared::DamageInfo::Factory& damageFactory;
        const shared::DotItem::Factory& dotFactory;
        ProjectilePool& projectiles;
        engine::PhysicsWorld& physics;        ///< gravity for the ballistic launch
        const config::GameConfig& gameConfig;   ///< damage-over-time settings
        combat::ICharacterHud* hud = nullptr;          ///< null: no HUD
        combat::IRicochetEffects* fxManager = nullptr;  ///< null: no sparks
        IShotSound* sound = nullptr;               ///< null: silent

        /// The same services with another maker of models (the tank forces' own).
        [[nodiscard]] Services WithModelFactory(CharModel::Factory& models) const noexcept {
            return {models,     characters, animationPool, queueFactory, damageFactory, dotFactory,
                    projectiles, physics,   gameConfig,    hud,          fxManager,     sound};
        }
    };

    /// The authored pieces; all must outlive the controller.
    struct Parts {
        CharView& view;
        CharacterAttackArea& attackArea;
        CharSplashArea* splashArea = nullptr;  ///< null for defenders without splash weapons
        engine::Transform& shotSpawnPoint;
        /// Divides the distance to the target to give a projectile's flight time.
        float shotSpeedFactor = 10.0F;
    };

    /// Makes and initialises the model and the animation queue, and binds the view to this controller.
    CharController(shared::Character character, const Services& services, const Parts& parts);
    /// Gives the queue's steps back to the pool.
    ~CharController() override;

    /// Every physics step, driven by the roster: shoots when hired and ready, refreshes the shot bar.
    void OnFixedUpdate();
    /// Starts a shot: the turn to the target, then the shot animation. False without a target.
    bool Attack();
    /// The target kept while it is alive and in the area, else a new pick; null when there is none.
    [[nodiscard]] zombies::ZombieController* GetTarget();
    /// The shot moment of the shot animation: the hit is built and delivered.
    virtual void FinishAttack();
    void ResetTarget() noexcept { _target = nullptr; }

    void OnBuyCharacter(const config::WeaponData& weapon, std::string_view equip);
    /// The model's entry; a hired defender is then shown, idles and is told to the HUD. A faulty
    /// entry, or a hired one of another fighter, throws and leaves the defender as it was.
    virtual void Deserialize(const nlohmann::json& saved);
    [[nodiscard]] nlohmann::json Serialize() const { return _model->Serialize(); }
    void Upgrade();
    void ApplyUpgrade(const config::UpgradeBalanceData& upgrade);
    [[nodiscard]] CharacterUpgradeData GetUpgradeData();
    void OnPuzzleUpgraded();
    [[nodiscard]] bool IsPurchased() const noexcept { return _model->IsPurchased(); }
    [[nodiscard]] const bignum::InfInt& Damage() const noexcept { return _model->Damage(); }
    /// Damage per whole second of cooldown; a cooldown under a second divides by its milliseconds
    /// and scales back, so that fast weapons are not counted as slow ones.
    [[nodiscard]] bignum::InfInt DPS() const;
    /// DPS one level up, as the next level-up would make it; changes nothing but the model's scratch.
    [[nodiscard]] bignum::InfInt NextLevelDPS();
    /// The balance row's price of hiring.
    [[nodiscard]] const bignum::InfInt& HirePrice() const noexcept;
    [[nodiscard]] shared::Character GetCharacter() const noexcept { return _character; }
    [[nodiscard]] CharModel& Model() noexcept { return *_model; }
    [[nodiscard]] const CharModel& Model() const noexcept { return *_model; }
    [[nodiscard]] CharView& View() noexcept { return _view; }
    [[nodiscard]] CharacterAttackArea& AttackArea() noexcept { return _attackArea; }
    [[nodiscard]] zombies::CharacterAnimationQueue& AnimationQueue() noexcept { return *_animationQueue; }
    /// Queue length at the last shot, for inspection.
    [[nodiscard]] int DebugQueueCount() const noexcept { return _debugQueueCount; }

    /// Model and view back to the night's start, unhired and hidden; a turn or shot under way is dropped.
    virtual void ResetOnNight();
    /// Forgets the target and empties the splash list.
    void OnBarricadesBroken();
    void OnDebugZombieKill() { OnBarricadesBroken(); }
    /// Forgets the target and empties the attack area.
    void OnTimeTravel();

protected:
    [[nodiscard]] const Services& GetServices() const noexcept { return _services; }

private:
    /// Queues and plays the idle animation of the weapon.
    void PlayIdle();
    /// Queues the shot animation of the weapon, played after the turn, then the idle.
    void QueueShot();
    /// A step of `animation` appended to the queue.
    void Queue(zombies::CharacterAnimation animation);
    void RefreshHud();
    /// A thrown projectile from the spawn point that lands at `target`.
    void Launch(shared::DamageInfo::Handle hit, const glm::vec3& target);
    void Deliver(shared::DamageInfo::Handle hit, const config::WeaponData& weapon, zombies::ZombieController& target,
                 const glm::vec3& targetPosition);

    CharView& _view;
    shared::Character _character;
    /// Null for the Hand and the fighters outside the tables, which play no states of their own.
    const AnimalStates* _states;
    CharacterAttackArea& _attackArea;
    CharSplashArea* _splashArea;
    engine::Transform& _shotSpawnPoint;
    float _shotSpeedFactor;
    zombies::ZombieController* _target = nullptr;
    std::unique_ptr<CharModel> _model;
    std::unique_ptr<zombies::CharacterAnimationQueue> _animationQueue;
    Services _services;
    int _debugQueueCount = 0;
    /// The splash list at the shot moment, reused from shot to shot.
    std::vector<zombies::ZombieController*> _splashScratch;
};

}  // namespace gravetap::combat
