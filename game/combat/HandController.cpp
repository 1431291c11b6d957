// The Hand's touch firing and its trail: the gesture rules, the ray through the active camera, the
// choice of zombie, and the hit delivered straight to it or as an area attack on the ground.
#include "game/combat/HandController.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/input/MouseButton.h"
#include "engine/logging/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/Helper.h"

namespace gravetap::combat {

namespace {

/// The trail floats this far in front of the camera, above everything it looks at.
constexpr float TrailDistance = 2.0F;

// There is no dead zone: a delta of (0, -1) is movement, and only exactly (0, 0) is rest.
[[nodiscard]] bool HasMoved(glm::vec2 delta) noexcept { return delta.x != 0.0F || delta.y != 0.0F; }

}  // namespace

// The model does not exist until Initialize, and the getters in the header dereference it
// unchecked, so nothing may read the Hand before then.
HandController::HandController(const Services& services)
    : _services(services), _lastRicochetSpawnTime(services.clock.UtcNow()) {}

HandController::~HandController() = default;

void HandController::Initialize() {
    _onNightActiveChangedSignal =
        _services.signals.Get<shared::NightActiveChangedSignal>().Connect<&HandController::OnNightActive>(*this);
    _model = _services.modelFactory.Create();
    _model->Init(shared::Character::Hand);
    // The lookup goes through the model's own data, so Init with the Hand's character has to come
    // first.
    const config::WeaponData* baseWeapon = _model->Data()->GetWeaponData(config::CharacterConfigAsset::HandBaseWeapon);
    // Refused at start-up because OnUpdate, MakeHit and the getters dereference the weapon without
    // a test.
    if (baseWeapon == nullptr) {
        throw std::invalid_argument(
            fmt::format("the Hand has no weapon \"{}\"", config::CharacterConfigAsset::HandBaseWeapon));
    }
    _model->OnBuyCharacter(*baseWeapon, {});
    // Sparks are timed from here, not from construction, so the first ones can show only after a
    // full ricochet cooldown.
    _lastRicochetSpawnTime = _services.clock.UtcNow();
}

// The handler is bound to this object, so the link has to end before the controller does. The
// model stays and can still be read.
void HandController::Dispose() { _onNightActiveChangedSignal.Disconnect(); }

float HandController::ShotProgress() const noexcept {
    const auto cooldown = static_cast<double>(_model->Cooldown().Ticks());
    const auto left = static_cast<double>(_model->GetTimeToShot().Ticks());
    // With a cooldown of 2 s and 0.5 s left this gives 1 - 0.25 = 0.75. A cooldown of zero counts
    // as ready and avoids the division.
    return cooldown > 0.0 ? static_cast<float>(1.0 - left / cooldown) : 1.0F;
}

void HandController::UpdateInfo(engine::SceneObject* trailObject) noexcept {
    // Only the transform's address is kept, so pass null here before the trail object is
    // destroyed; OnFixedUpdate would otherwise write through a dangling pointer.
    _trailTransform = trailObject != nullptr ? &trailObject->GetTransform() : nullptr;
}

// ---- firing ---------------------------------------------------------------------------------------

void HandController::OnUpdate() {
    // Leaving here drops the touch rather than saving it up: a press during the cooldown does not
    // fire later, though a drag still going on when it ends does.
    if (_model->GetTimeToShot() != engine::TimeSpan::Zero()) {
        return;
    }
    if (IsPointerOverUi()) {
        return;
    }
    _mousePosition = _services.input.MousePosition();
    if (!IsFiringGesture()) {
        return;
    }

    const config::WeaponData& weapon = *_model->Weapon();
    const bool isGroundWeapon = weapon.targetType == config::TargetType::Land;
    std::uint32_t layers = engine::DefaultRaycastLayers;
    if (isGroundWeapon) {
        // The ray goes through zombies to the ground beneath them.
        layers &= ~engine::LayerBit(ZombieLayer);
    }
    const engine::Ray ray = _services.cameras.Active().ScreenPointToRay(_mousePosition);
    engine::RaycastHit hit;
    // A ray that meets nothing returns before OnShotPerformed, so the miss uses up no shot.
    if (!_services.physics.Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), layers,
                                   hit)) {
        engine::Log::Warn(NoHitMessage);
        return;
    }

    // Asked before the damage is read: the question may end the boost and bring the damage down.
    const shared::DamageModifier modifier = CurrentModifier();
    // An area attack needs no zombie: it goes off at the touched point and counts as a shot even
    // if nobody stands there.
    if (isGroundWeapon) {
        _services.areaAttacks.FireCharacterAOE(MakeHit(hit.point, modifier));
    } else {
        // Shown before a zombie is looked for, so the touch gets its sparks even when there is
        // nothing to strike.
        ShowRicochet(hit.point);
        engine::Collider* zombie = ChooseZombie(hit);
        if (zombie == nullptr) {
            // Nothing to strike costs nothing: the next touch may fire at once.
            return;
        }
        // The hit is aimed at the zombie's own position, not at the touched point, which after a
        // ground touch can lie some way off.
        const shared::DamageInfo::Handle info = MakeHit(zombie->GetTransform().Position(), modifier);
        _services.zombieCollection.DealDamageToZombie(zombies::ZombieCollection::HandleOf(*zombie), *info);
    }
    _model->OnShotPerformed();
}

// One finger on the UI is enough to block, even while another is on the battlefield. The mouse is
// asked about under its own pointer id, then each touch by its finger id. Firing and the trail
// both depend on this.
bool HandController::IsPointerOverUi() const noexcept {
    if (_services.uiEvents.IsPointerOverUiElement(engine::MousePointerId)) {
        return true;
    }
    for (const engine::Touch& touch : _services.input.Touches()) {
        if (_services.uiEvents.IsPointerOverUiElement(touch.fingerId)) {
            return true;
        }
    }
    return false;
}

// A press fires without movement, and holding still afterwards fires no more. Dragging asks again
// in each frame that moves, so the cooldown sets the rate of fire.
bool HandController::IsFiringGesture() const noexcept {
    const engine::Input& input = _services.input;
    if (input.GetMouseButtonDown(engine::MouseButton::Primary)) {
        return true;
    }
    // Only a held pointer drags: a mouse passing over the road is no touch.
    return input.GetMouseButton(engine::MouseButton::Primary) && HasMoved(input.MouseDelta());
}

// Night wins over the boost: while it lasts, the boost timer is not even asked here. The order
// matters because that question can end the boost.
shared::DamageModifier HandController::CurrentModifier() const {
    if (_services.nightManager != nullptr && _services.nightManager->IsNightActive()) {
        return shared::DamageModifier::Night;
    }
    if (_model->IsRockMusicActive()) {
        return shared::DamageModifier::HandDD;
    }
    return shared::DamageModifier::None;
}

// A zombie hit by the ray is taken as it is, and a ground hit picks one nearby. Any other layer
// gives null, which OnUpdate treats as no shot.
engine::Collider* HandController::ChooseZombie(const engine::RaycastHit& hit) {
    const int layer = hit.collider->Owner().Layer();
    if (layer == ZombieLayer) {
        return hit.collider;
    }
    if (layer != GroundLayer) {
        return nullptr;
    }
    const std::size_t found =
        _services.physics.OverlapSphere(hit.point, _services.charConfig.handAttackSphereRadius,
                                        engine::LayerBit(ZombieLayer), std::span<engine::Collider*>(_zombiesInClickArea));
    // Has to stay ahead of the random pick, which needs at least one candidate.
    if (found == 0) {
        return nullptr;
    }
    // Only the first `found` entries belong to this touch; the rest of the array may be left over
    // from earlier ones. With 3 found, the index must be 0, 1 or 2.
    return _zombiesInClickArea[static_cast<std::size_t>(_services.random.Range(static_cast<int>(found)))];
}

// Sparks need a cooldown of their own: a touch that finds no zombie does not start the weapon's,
// so a drag over empty ground could come here every frame.
void HandController::ShowRicochet(const glm::vec3& point) {
    const engine::DateTime now = _services.clock.UtcNow();
    if (now - _lastRicochetSpawnTime < _services.gameConfig.fxSettings.HandRicochetCooldown()) {
        return;
    }
    if (_services.fxManager != nullptr) {
        _services.fxManager->ShowRicochet(shared::Character::Hand, point);
    }
    // Set only when the cooldown has passed, so skipped calls do not push the next sparks back.
    // With a cooldown of 100 ms, a call after 60 ms is dropped and one after 100 ms shows.
    _lastRicochetSpawnTime = now;
}

// Damage and weapon are read at the moment of the call, so the caller must have settled the
// modifier already. The modifier is only passed along; it does not change the damage here.
shared::DamageInfo::Handle HandController::MakeHit(const glm::vec3& targetPosition, shared::DamageModifier modifier) const {
    const config::WeaponData& weapon = *_model->Weapon();
    std::shared_ptr<shared::DotItem> dot;
    // Without the Dot tag `dot` stays null, and the hit carries no damage over time.
    if (weapon.HasTag(shared::WeaponTag::Dot)) {
        dot = _services.dotFactory.CreateForHit(weapon.damageType, _model->Damage(), _services.gameConfig.dots);
    }
    return _services.damageFactory.Create({.character = shared::Character::Hand,
                                           .weaponIndex = _model->WeaponIndex(),
                                           .damage = _model->Damage(),
                                           .damageType = weapon.damageType,
                                           .targetPosition = targetPosition,
                                           .tags = weapon.tags,
                                           .physics = weapon.physicsType,
                                           .dot = std::move(dot),
                                           .modifier = modifier,
                                           .hitFX = weapon.hitFx,
                                           .dieFX = weapon.dieFx});
}

// ---- trail ------------------------------------------------------------------------------------------

void HandController::OnFixedUpdate() {
    // Over the UI, or with the pointer at rest, the trail keeps its last position.
    if (_trailTransform == nullptr || IsPointerOverUi()) {
        return;
    }
    // OnUpdate writes the same field, but each reads the input afresh before using it, so it does
    // not matter which runs first.
    _mousePosition = _services.input.MousePosition();
    if (!HasMoved(_services.input.MouseDelta())) {
        return;
    }
    const engine::Camera& camera = _services.cameras.Active();
    // Along the ray through the finger, so that the marker stays under it; a point at depth 0 would
    // be the camera itself, and the marker would sit in the middle of the screen whatever the touch.
    _trailTransform->SetPosition(camera.ScreenToWorldPoint(glm::vec3{_mousePosition, TrailDistance}));
}

// ---- upgrades, night and save ------------------------------------------------------------------------

CharacterUpgradeData HandController::GetUpgradeData() {
    // Fetched ahead of the call because C++ leaves the order in which arguments are evaluated
    // open; this way the bonus is asked for before the price and the levels.
    const bignum::InfInt& bonus = _model->GetDamageBonus();
    return CharacterUpgradeData::Factory().GetUpgradeData(_model->UpgradePrice(), bonus, _model->Level(),
                                                          _model->PrevMacroUpgradeLevel(),
                                                          _model->GetNextMacroUpgradeLevel(), DamageType());
}

void HandController::ResetOnNight() {
    // The result can be dropped: Initialize has already refused a Hand without this weapon.
    static_cast<void>(_model->SwitchActiveWeapon(config::CharacterConfigAsset::HandBaseWeapon));
    _model->ResetOnNight();
}

void HandController::Deserialize(const nlohmann::json& saved) {
    // The model would take another fighter's row and weapons from the entry.
    const auto character = saved.find("character");
    // Only a text that names another character is refused here. An entry with no character, or one
    // that is not a string, goes on to the model.
    if (character != saved.end() && character->is_string() &&
        shared::Helper::ParseEnum(character->get_ref<const std::string&>(), shared::Character::Hand, false) != shared::Character::Hand) {
        throw std::invalid_argument(
            fmt::format("the Hand's save entry belongs to {}", character->get_ref<const std::string&>()));
    }
    // Reached only after the check above, so an entry refused there has changed nothing in the
    // model.
    _model->Deserialize(saved);
}

void HandController::OnNightActive(bool active) {
    // The end of the night changes nothing. At its start only the weapon goes back, which also
    // recomputes cooldown and damage; resetting the model is left to ResetOnNight.
    if (active) {
        static_cast<void>(_model->SwitchActiveWeapon(config::CharacterConfigAsset::HandBaseWeapon));
    }
}

}  // namespace gravetap::combat
