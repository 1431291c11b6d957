// The player's own weapon: a touch on the battlefield fires the Hand through the active camera at a
// zombie, at zombies near a ground touch, or as an area attack on the ground, once per cooldown;
// a trail object follows the finger. Owns the Hand's model; the character collection drives it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/IRandom.h"
#include "engine/signals/Connection.h"
#include "engine/time/DateTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/UiEventSystem.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharacterUpgradeData.h"
#include "game/combat/HandModel.h"
#include "game/combat/IHandAreaAttacks.h"
#include "game/combat/IRicochetEffects.h"
#include "game/combat/ITimerState.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DamageModifier.h"
#include "game/shared/DotItem.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/shared/Signals.h"
#include "game/waves/INightState.h"
#include "game/world/CameraManager.h"
#include "game/zombies/ZombieCollection.h"

namespace gravetap::engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::combat {

class HandController final : public shared::IInitializable, public shared::IDisposable {
public:
    /// Everything must outlive the controller.
    struct Services {
        engine::Input& input;
        const engine::UiEventSystem& uiEvents;
        const world::CameraManager& cameras;
        engine::PhysicsWorld& physics;
        zombies::ZombieCollection& zombieCollection;
        IHandAreaAttacks& areaAttacks;
        shared::Signals& signals;
        engine::IRandom& random;
        const engine::IClock& clock;
        const config::GameConfig& gameConfig;
        const config::CharacterConfigAsset& charConfig;
        const HandModel::Factory& modelFactory;
        const shared::DamageInfo::Factory& damageFactory;
        const shared::DotItem::Factory& dotFactory;
        /// Null: the night never comes.
        const waves::INightState* nightManager = nullptr;
        /// Null: the boost never runs.
        combat::ITimerState* timerManager = nullptr;
        /// Null: no sparks where the Hand strikes.
        combat::IRicochetEffects* fxManager = nullptr;
    };

    static constexpr int GroundLayer = engine::GroundLayer;
    static constexpr int ZombieLayer = engine::ZombieLayer;
    /// Most zombies a ground touch weighs up at once.
    static constexpr std::size_t ClickAreaCapacity = 10;
    static constexpr const char* NoHitMessage = "no hit";

    explicit HandController(const Services& services);
    HandController(const HandController&) = delete;
    HandController& operator=(const HandController&) = delete;
    ~HandController() override;

    /// Listens for the night; makes the model with the base weapon, which everything else reads.
    void Initialize() override;
    void Dispose() override;

    // ---- what the HUD and the windows read ---------------------------------------------------------
    [[nodiscard]] const bignum::InfInt& Damage() const noexcept { return _model->Damage(); }
    [[nodiscard]] shared::DamageType DamageType() const noexcept { return _model->Weapon()->damageType; }
    [[nodiscard]] engine::TimeSpan Cooldown() const noexcept { return _model->Cooldown(); }
    [[nodiscard]] engine::TimeSpan TimeToShot() const noexcept { return _model->GetTimeToShot(); }
    [[nodiscard]] const std::string& WeaponID() const noexcept { return _model->Weapon()->id; }
    /// The HUD line's bar: 0 right after a shot, 1 once the Hand may fire again.
    [[nodiscard]] float ShotProgress() const noexcept;
    [[nodiscard]] const HandModel& Model() const noexcept { return *_model; }
    /// The damage one level up, with the HandDD boost on or off as told (asking the timers could end
    /// it); a copy, since the model's scratch value is reused.
    [[nodiscard]] bignum::InfInt NextLevelDamage(bool isBoosted) {
        return bignum::InfInt(_model->DamageAt(_model->Level() + 1, isBoosted));
    }

    // ---- driven by the character collection --------------------------------------------------------
    /// The object that follows the finger; null: none.
    void UpdateInfo(engine::SceneObject* trailObject) noexcept;
    /// Every frame: fires when a touch allows it.
    void OnUpdate();
    /// Every physics step: the trail follows the pointer.
    void OnFixedUpdate();

    /// Unknown ids are logged and keep the current weapon.
    void ChangeWeapon(std::string_view id) { static_cast<void>(_model->SwitchActiveWeapon(id)); }
    void Upgrade() { _model->Upgrade(); }
    void ApplyUpgrade(const config::UpgradeBalanceData& upgrade) { _model->ApplyUpgrade(upgrade); }
    void OnPuzzleUpgraded() { _model->OnPuzzleUpgraded(); }
    void OnRockMusic() { _model->OnRockMusic(); }
    [[nodiscard]] CharacterUpgradeData GetUpgradeData();
    /// Back to the base weapon at level 1.
    void ResetOnNight();
    [[nodiscard]] nlohmann::json Serialize() const { return _model->Serialize(); }
    /// A faulty entry, or one of another fighter, throws and leaves the Hand as it was.
    void Deserialize(const nlohmann::json& saved);
    /// The night starts with the base weapon.
    void OnNightActive(bool active);

private:
    [[nodiscard]] bool IsPointerOverUi() const noexcept;
    /// Whether this frame's pointer asks for a shot: a press, or a drag of the held pointer.
    [[nodiscard]] bool IsFiringGesture() const noexcept;
    [[nodiscard]] shared::DamageModifier CurrentModifier() const;
    /// The zombie collider a zombie weapon strikes, or null for no shot.
    [[nodiscard]] engine::Collider* ChooseZombie(const engine::RaycastHit& hit);
    void ShowRicochet(const glm::vec3& point);
    [[nodiscard]] shared::DamageInfo::Handle MakeHit(const glm::vec3& targetPosition, shared::DamageModifier modifier) const;

    Services _services;
    std::unique_ptr<HandModel> _model;
    engine::Transform* _trailTransform = nullptr;
    glm::vec2 _mousePosition{0.0F};
    std::array<engine::Collider*, ClickAreaCapacity> _zombiesInClickArea{};
    engine::DateTime _lastRicochetSpawnTime;
    engine::Connection _onNightActiveChangedSignal;
};

}  // namespace gravetap::combat
