/*
 * Carries a defender's attack from cooldown to damage in two stages. OnFixedUpdate asks the model
 * whether a shot is due, and Attack then queues the turn, the shot and the idle. FinishAttack runs
 * later, at the shot moment, builds the hit and passes it to Deliver, which deals damage at once
 * or fires something from the projectile pool. The target may die or leave between the stages, so
 * both ask GetTarget. Hiring, upgrades and loading change the model first, and the view, HUD and
 * animations then read from it.
 */
#include "game/combat/CharController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "engine/scene/Transform.h"
#include "game/combat/AOEShot.h"
#include "game/combat/CharSplashArea.h"
#include "game/combat/CharView.h"
#include "game/combat/CharacterAttackArea.h"
#include "game/combat/CharacterShot.h"
#include "game/combat/PuddleController.h"
#include "game/shared/Helper.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::combat {

CharController::CharController(shared::Character character, const Services& services, const Parts& parts)
    : _view(parts.view),
      _character(character),
      _states(FindAnimalStates(character)),
      _attackArea(parts.attackArea),
      _splashArea(parts.splashArea),
      _shotSpawnPoint(parts.shotSpawnPoint),
      _shotSpeedFactor(parts.shotSpeedFactor),
      _model(services.modelFactory.Create()),
      _animationQueue(services.queueFactory.Create()),
      _services(services) {
    _model->Init(character);
    _animationQueue->UpdateInfo(_view, character);
    // The view gets its controller last, when the model and the queue are already set up for it to
    // use.
    _view.SetController(*this);
    _splashScratch.reserve(zombies::ZombieController::FieldRoom);
}

CharController::~CharController() { _animationQueue->Reset(); }

// ---- the attack cycle ---------------------------------------------------------------------------

void CharController::OnFixedUpdate() {
    if (!_model->IsPurchased()) {
        return;
    }
    // Read before the attack, so the bar still shows full in the step that shoots. With a cooldown
    // of 2 seconds and 0.5 left, the progress is 0.75.
    const engine::TimeSpan timeToShot = _model->GetTimeToShot();
    // The cooldown restarts only when Attack found a target. Without one the weapon stays ready
    // and tries again at the next physics step.
    if (timeToShot == engine::TimeSpan::Zero() && Attack()) {
        _model->OnShotPerformed();
    }
    if (_services.hud != nullptr) {
        const double cooldown = _model->Cooldown().TotalSeconds();
        // A weapon without cooldown is always ready.
        const double progress = cooldown > 0.0 ? 1.0 - timeToShot.TotalSeconds() / cooldown : 1.0;
        _services.hud->UpdateCharacterInfo(_character, static_cast<float>(progress), static_cast<float>(cooldown),
                                           nullptr, shared::DamageType::None, {});
    }
}

bool CharController::Attack() {
    const zombies::ZombieController* target = GetTarget();
    if (target == nullptr) {
        return false;
    }
    // Drops what is left of the previous attack, such as its idle, so that the new turn is first
    // in line.
    _animationQueue->Clear();
    engine::Transform& body = GetTransform();
    const glm::vec3 targetPosition = target->GetPosition();
    // The point is taken at the body's own height, so the defender turns without tilting. A target
    // at (3, 0, 8) and a body at height 1.5 give (3, 1.5, 8).
    const glm::vec3 facing{targetPosition.x, body.Position().y, targetPosition.z};
    // The callback moves on to the shot once the turn is done. It holds a plain pointer to the
    // queue this controller owns, so it must not run after the controller is gone.
    _animationQueue->Add(_services.animationPool.GetCharacterAnimation(
        zombies::CharacterAnimation::RotateToTarget, {.transform = &body, .targetPoint = facing},
        [queue = _animationQueue.get()] { queue->PlayNext(); }));
    QueueShot();
    // Started only after the shot is queued, so the turn has a successor even if it finishes at
    // once.
    _animationQueue->PlayNext();
    return true;
}

zombies::ZombieController* CharController::GetTarget() {
    // A pick is kept while it stays valid, so successive shots go to the same zombie. The area is
    // asked first, and the zombie's own state is read only while the area still holds it.
    if (_target != nullptr && _attackArea.Contains(*_target) && !_target->IsDead()) {
        return _target;
    }
    // An empty pick is stored too, so the next call simply tries again.
    _target = _attackArea.GetRandomZombie();
    return _target;
}

void CharController::FinishAttack() {
    const config::WeaponData* weapon = _model->Weapon();
    if (weapon == nullptr) {
        return;
    }
    _debugQueueCount = _animationQueue->GetCount();
    if (_services.sound != nullptr) {
        // Played before the target is looked up, so a shot that finds nobody is still heard.
        _services.sound->PlayShot(_character, _model->WeaponIndex());
    }
    // The zombie aimed at may have died or left during the turn. The shot then goes to a new pick,
    // without a second turn.
    zombies::ZombieController* target = GetTarget();
    if (target == nullptr) {
        return;  // the shot is lost
    }
    const glm::vec3 targetPosition = target->GetPosition();
    if (_services.fxManager != nullptr) {
        _services.fxManager->ShowRicochet(_character, targetPosition);
    }
    std::shared_ptr<shared::DotItem> dot;
    // Without the tag the hit carries a null dot, meaning no damage over time.
    if (weapon->HasTag(shared::WeaponTag::Dot)) {
        dot = _services.dotFactory.CreateForHit(weapon->damageType, _model->Damage(), _services.gameConfig.dots);
    }
    // Damage and weapon are read now and not when the turn began, so an upgrade made in between
    // already counts.
    shared::DamageInfo::Handle hit =
        _services.damageFactory.Create({.character = _model->Data()->Character(),
                                        .weaponIndex = _model->WeaponIndex(),
                                        .charPosition = GetTransform().Position(),
                                        .damage = _model->Damage(),
                                        .damageType = weapon->damageType,
                                        .targetPosition = targetPosition,
                                        .tags = weapon->tags,
                                        .physics = weapon->physicsType,
                                        .dot = std::move(dot),
                                        .hitFX = weapon->hitFx,
                                        .dieFX = weapon->dieFx});
    Deliver(std::move(hit), *weapon, *target, targetPosition);
}

void CharController::Deliver(shared::DamageInfo::Handle hit, const config::WeaponData& weapon,
                             zombies::ZombieController& target, const glm::vec3& targetPosition) {
    // A weapon aimed at the ground does not damage the target directly; its projectile or strike
    // takes the hit along. The early return also means that splash and puddle tags have no effect
    // on such a weapon.
    if (weapon.targetType == config::TargetType::Land) {
        if (weapon.HasTag(shared::WeaponTag::InstantAOE)) {
            // The strike is chosen in a statement of its own, because the next one moves the hit
            // away.
            AOEShot& strike = _services.projectiles.GetCharacterAOE(*hit);
            strike.Fire(shared::DamageInfo::Share(std::move(hit)));
        } else {
            Launch(std::move(hit), targetPosition);
        }
        return;
    }
    // A splash weapon on a defender without a splash area falls back to hitting the target alone.
    // With an area, the target is hurt only if the splash list contains it.
    if (weapon.HasTag(shared::WeaponTag::UseSplash) && _splashArea != nullptr) {
        // A zombie the hit kills leaves the list at once, so the walk goes over a copy.
        const std::span<zombies::ZombieController* const> inSplash = _splashArea->GetZombiesInSplash();
        _splashScratch.assign(inSplash.begin(), inSplash.end());
        for (zombies::ZombieController* zombie : _splashScratch) {
            zombie->TakeDamage(*hit);
        }
    } else {
        target.TakeDamage(*hit);
    }
    if (weapon.HasTag(shared::WeaponTag::Puddle)) {
        // The puddle comes last because it takes over the hit, which the direct damage above still
        // needs. The damage type is read before the move.
        PuddleController& puddle = _services.projectiles.GetPuddle(_character, hit->DamageType);
        puddle.Fire(shared::DamageInfo::Share(std::move(hit)));
    }
}

void CharController::Launch(shared::DamageInfo::Handle hit, const glm::vec3& target) {
    // The distance is measured from the body, though the projectile starts at the spawn point. At
    // 20 units and a factor of 10 the flight takes 2 seconds.
    const float flightTime = glm::length(GetTransform().Position() - target) / _shotSpeedFactor;
    // Written as a negation so that NaN, as from a zero distance over a zero factor, is caught
    // too; a plain test for zero or less would let it pass. The hit is dropped and the shot is
    // lost.
    if (!(flightTime > 0.0F)) {
        engine::Log::Error("CharController {}: flight time {} is not positive; no projectile",
                           engine::EnumName(_character), flightTime);
        return;
    }
    const glm::vec3 start = _shotSpawnPoint.Position();
    // Gravity is signed and points down when negative. With -10, a flight of 2 seconds and a
    // target 1 below the start, the vertical speed is (-1 + 20) / 2 = 9.5; after 2 seconds that
    // gives 19 up and 20 down, which is 1 below.
    const float gravity = _services.physics.Gravity().y;
    // The vertical speed that makes the arc under gravity come down at the target after flightTime.
    const glm::vec3 velocity{(target.x - start.x) / flightTime,
                             ((target.y - start.y) - 0.5F * gravity * flightTime * flightTime) / flightTime,
                             (target.z - start.z) / flightTime};
    _services.projectiles.GetCharProjectile(_character).Fire(shared::DamageInfo::Share(std::move(hit)), start,
                                                             velocity);
}

// ---- hire, level and save -----------------------------------------------------------------------

void CharController::OnBuyCharacter(const config::WeaponData& weapon, std::string_view equip) {
    // The model goes first: the view, the HUD and the choice of idle all read the weapon it has
    // just been given.
    _model->OnBuyCharacter(weapon, equip);
    _view.OnBuyCharacter(*_model);
    RefreshHud();
    PlayIdle();
}

void CharController::Deserialize(const nlohmann::json& saved) {
    // The model would take another fighter's row and weapons from a hired entry.
    const auto purchased = saved.find("isPurchased");
    // Only an entry marked as hired that names its fighter is compared here; others go straight to
    // the model. The check precedes any change, so a mismatch leaves the defender untouched.
    const auto character = saved.find("character");
    if (purchased != saved.end() && purchased->is_boolean() && purchased->get<bool>() && character != saved.end() &&
        character->is_string() &&
        shared::Helper::ParseEnum(character->get_ref<const std::string&>(), shared::Character::Hand, false) != _character) {
        throw std::invalid_argument(fmt::format("the save entry of {} belongs to {}", engine::EnumName(_character),
                                                character->get_ref<const std::string&>()));
    }
    _model->Deserialize(saved);
    _view.OnDeserialize(*_model);
    if (_model->IsPurchased()) {
        PlayIdle();
        if (_services.hud != nullptr) {
            _services.hud->OnCharDeserialize(_character, true, _model->Damage(), _model->Weapon()->damageType);
        }
    }
}

void CharController::Upgrade() {
    _model->Upgrade();
    RefreshHud();
}

void CharController::ApplyUpgrade(const config::UpgradeBalanceData& upgrade) {
    _model->ApplyUpgrade(upgrade);
    RefreshHud();
}

CharacterUpgradeData CharController::GetUpgradeData() {
    const bignum::InfInt& bonus = _model->GetDamageBonus();
    // The weapon can be null, and the damage type is then reported as None.
    const config::WeaponData* weapon = _model->Weapon();
    return CharacterUpgradeData::Factory().GetUpgradeData(
        _model->UpgradePrice(), bonus, _model->Level(), _model->PrevMacroUpgradeLevel(),
        _model->GetNextMacroUpgradeLevel(), weapon != nullptr ? weapon->damageType : shared::DamageType::None);
}

void CharController::OnPuzzleUpgraded() { _model->OnPuzzleUpgraded(); }

namespace {

/// `damage` per whole second of `cooldown`; a cooldown under a second divides by its milliseconds
/// and scales back, as whole seconds would divide by zero.
bignum::InfInt DamagePerSecond(const bignum::InfInt& damage, engine::TimeSpan cooldown) {
    // Works on a copy, because multiplying and dividing change the number in place.
    bignum::InfInt dps(damage);
    const double seconds = cooldown.TotalSeconds();
    if (seconds >= 1.0) {
        // Fractions of a second are cut off: 100 damage at 2.5 seconds counts as 100 / 2 = 50.
        dps.Divide(static_cast<int>(std::floor(seconds)));
        return dps;
    }
    // 100 damage at 0.25 seconds gives 100 * 1000 / 250 = 400. The lower bound of 1 keeps a zero
    // cooldown from dividing by zero, and multiplying first keeps the whole-number division from
    // losing small damages.
    const int milliseconds = std::max(1, static_cast<int>(std::floor(cooldown.TotalMilliseconds())));
    dps.Multiply(1000).Divide(milliseconds);
    return dps;
}

}  // namespace

bignum::InfInt CharController::DPS() const {
    return DamagePerSecond(_model->Damage(), _model->Cooldown());
}

bignum::InfInt CharController::NextLevelDPS() {
    // Only the damage is taken one level up; the cooldown is the current one.
    return DamagePerSecond(_model->CalculateDamage(_model->Level() + 1), _model->Cooldown());
}

const bignum::InfInt& CharController::HirePrice() const noexcept { return _model->Data()->HirePrice(); }

void CharController::RefreshHud() {
    // Only a hired defender has a HUD line and a weapon.
    const config::WeaponData* weapon = _model->Weapon();
    if (_services.hud != nullptr && _model->IsPurchased() && weapon != nullptr) {
        _services.hud->UpdateCharacterInfo(_character, _model->Damage(), weapon->damageType);
    }
}

// ---- resets -------------------------------------------------------------------------------------

void CharController::ResetOnNight() {
    _model->ResetOnNight();
    _view.ResetOnNight();
    // An unhired defender neither finishes its turn nor shoots.
    ResetTarget();
    // Needed along with forgetting the target: a queued shot left in place could still reach
    // FinishAttack and pick a new zombie.
    _animationQueue->Reset();
}

// The queue is left alone, so a shot already under way goes on and looks for a new target at its
// shot moment.
void CharController::OnBarricadesBroken() {
    ResetTarget();
    if (_splashArea != nullptr) {
        _splashArea->Reset();
    }
}

void CharController::OnTimeTravel() {
    ResetTarget();
    _attackArea.OnTimeTravel();
}

// ---- the animal's states ------------------------------------------------------------------------

void CharController::PlayIdle() {
    // Fighters without a row of states have no idle to play, and their queue is left as it is.
    if (_states == nullptr) {
        return;
    }
    Queue(_states->ForWeapon(_model->WeaponIndex()).idle);
    _animationQueue->PlayNext();
}

void CharController::QueueShot() {
    // Without states only the turn stays in the queue.
    if (_states == nullptr) {
        return;
    }
    // The weapon is looked up when the shot is queued, so a change during the turn does not alter
    // the animations already lined up.
    const WeaponStates& states = _states->ForWeapon(_model->WeaponIndex());
    Queue(states.shot);
    // The shot hands over to the idle once it has played.
    Queue(states.idle);
}

void CharController::Queue(zombies::CharacterAnimation animation) {
    _animationQueue->Add(_services.animationPool.GetCharacterAnimation(animation));
}

}  // namespace gravetap::combat
