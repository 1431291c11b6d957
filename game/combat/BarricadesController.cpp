// One repeating timer does all the health arithmetic; the trigger callbacks only keep the two lists
// of who stands at the barricades.
#include "game/combat/BarricadesController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/logging/Log.h"
#include "engine/physics/Collider.h"
#include "engine/random/IRandom.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/IBarricadesBrokenWindowOpener.h"
#include "game/combat/IBarricadesHud.h"
#include "game/shared/Signals.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::combat {

namespace {
/// A crowd at the barricades larger than this grows the lists once; the road rarely holds more.
constexpr std::size_t ReservedZombies = 64;
}  // namespace

// Health and maximum stay at 0 until Reset runs. The HUD, animator and particles may be null, so
// each use checks them first.
BarricadesController::BarricadesController(const Services& services, const Parts& parts)
    : SavableMonoBehaviour(services.storage, std::string(FileName), false),
      _settings(services.settings),
      _scheduler(services.scheduler),
      _signals(services.signals),
      _brokenWindow(services.brokenWindow),
      _random(services.random),
      _mainUI(services.hud),
      _animator(parts.animator),
      _particles(parts.particles) {
    _zombies.reserve(ReservedZombies);
    _bosses.reserve(ReservedZombies);
}

BarricadesController::~BarricadesController() {
    // The timer's callback captures this object, so it must not outlive it. The handle may already
    // be empty after StopTimer.
    _scheduler.Cancel(_timer);
}

// ---- lifecycle ----------------------------------------------------------------------------------

void BarricadesController::OnAwake() {
    // This has to come before a save is read: OnDeserialize clamps to the maximum, which is 0
    // until Reset sets it, and any saved health would end up as 0.
    Reset();
}

void BarricadesController::OnEnable() {
    _onNightActiveChangedSignal =
        _signals.Get<shared::NightActiveChangedSignal>().Connect<&BarricadesController::OnNightActive>(*this);
}

void BarricadesController::OnDisable() {
    _onNightActiveChangedSignal.Disconnect();
}

void BarricadesController::OnDestroy() {
    StopTimer();
}

// ---- health -------------------------------------------------------------------------------------

void BarricadesController::Reset() {
    _zombies.clear();
    _bosses.clear();
    Recount();
    _hpMax = _settings.defaultMaxHP;
    _hp = _hpMax;
    UpdateHud();
    StartTimer();
}

void BarricadesController::OnTimeTravel() {
    _zombies.clear();
    _bosses.clear();
    Recount();
    StartTimer();
}

// The end of a night does nothing here; the timer stays stopped until Reset or OnTimeTravel starts
// it.
void BarricadesController::OnNightActive(bool active) {
    if (active) {
        StopTimer();
    }
}

void BarricadesController::OnTimer() {
    if (IsUnderAttack()) {
        // Each listed attacker costs its damage once per tick. With 3 zombies at 2 damage and 1
        // boss at 10, a tick takes 16, so a health of 12 falls to -4 and is then set to 0.
        _hp -= static_cast<float>(_zombies.size()) * _settings.zombieDamage +
               static_cast<float>(_bosses.size()) * _settings.bossDamage;
        if (_animator != nullptr) {
            _animator->Play(HitStateName);
        }
        if (_particles != nullptr) {
            _particles->Play();
        }
        if (_hp <= 0.0F) {
            _hp = 0.0F;
            // Released first: whatever the window resets, this timer must not fire a second break.
            StopTimer();
            // The call may lead to a Reset that starts the timer anew; stopping the timer after it
            // would kill that new one. The HUD update below then shows whatever health the call
            // left.
            _brokenWindow.OpenBarricadesBrokenWindow();
        }
    } else {
        // Growth stops at the maximum: 98 with a regeneration of 5 and a maximum of 100 gives 100.
        _hp = std::min(_hp + _settings.hpRegen, _hpMax);
    }
    UpdateHud();
    SetDirty(false);
}

void BarricadesController::StartTimer() {
    // Keeps it to one timer at a time; a second one running alongside would double both damage and
    // regeneration.
    StopTimer();
    _timer = _scheduler.Repeat(TimerSeconds, [this] { OnTimer(); });
}

void BarricadesController::StopTimer() {
    _scheduler.Cancel(_timer);
    _timer = {};
}

void BarricadesController::UpdateHud() {
    if (_mainUI != nullptr) {
        _mainUI->UpdateBarricadesHP(_hp, _hpMax);
    }
}

// ---- who stands at the barricades ---------------------------------------------------------------

zombies::ZombieController* BarricadesController::GetZombie(
    std::span<zombies::ZombieController* const> list) const {
    const auto isListed = [list](const zombies::ZombieController* zombie) {
        return std::find(list.begin(), list.end(), zombie) != list.end();
    };
    // The first pass counts the candidates and the second walks to the drawn one, so no temporary
    // list is needed. Bosses are left out because only _zombies is searched.
    const auto matches = static_cast<int>(std::count_if(_zombies.begin(), _zombies.end(), isListed));
    if (matches == 0) {
        return nullptr;
    }
    int wanted = _random.Range(matches);
    for (zombies::ZombieController* zombie : _zombies) {
        // The counter drops only at listed zombies. With A, B, C, D at the barricades, B and D in
        // the list and a draw of 1, B lowers it to 0 and D is returned.
        if (isListed(zombie) && wanted-- == 0) {
            return zombie;
        }
    }
    return nullptr;
}

void BarricadesController::OnTriggerEnter(engine::Collider& other) {
    auto* zombie = other.Owner().GetComponent<zombies::ZombieController>();
    if (zombie == nullptr || zombie->IsDead()) {
        return;
    }
    Remember(*zombie);
}

void BarricadesController::Remember(zombies::ZombieController& zombie) {
    std::vector<zombies::ZombieController*>& list = zombie.IsBoss() ? _bosses : _zombies;
    // A zombie that enters twice is held once, otherwise it would deal its damage twice per tick.
    if (std::find(list.begin(), list.end(), &zombie) == list.end()) {
        list.push_back(&zombie);
    }
    Recount();
}

void BarricadesController::OnTriggerExit(engine::Collider& other) {
    if (auto* zombie = other.Owner().GetComponent<zombies::ZombieController>()) {
        Forget(*zombie);
    }
}

void BarricadesController::OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record) {
    static_cast<void>(record);
    // A death takes the zombie off without waiting for a trigger exit, so it deals no more damage
    // from the next tick on.
    Forget(controller);
}

void BarricadesController::Forget(zombies::ZombieController& controller) {
    // Both lists are searched, so the zombie need not be asked whether it is a boss, and
    // forgetting one that was never listed changes nothing.
    std::erase(_zombies, &controller);
    std::erase(_bosses, &controller);
    Recount();
}

// ---- save ---------------------------------------------------------------------------------------

nlohmann::json BarricadesController::Serialize() const {
    return nlohmann::json{{"hp", _hp}};
}

void BarricadesController::OnDeserialize(const nlohmann::json& saved) {
    // A missing key throws here. Health is assigned only after all the checks, so a refused save
    // leaves it as it was.
    const nlohmann::json& hp = saved.at("hp");
    if (!hp.is_number()) {
        throw std::runtime_error("\"hp\" is not a number");
    }
    const auto value = hp.get<float>();
    // Clamping would let a NaN through, and such a health would never compare as zero or less, so
    // the barricades could not break.
    if (!std::isfinite(value)) {
        throw std::runtime_error("\"hp\" is not a finite number");
    }
    // A maximum authored lower since the save was written must not leave more health than it allows.
    _hp = std::clamp(value, 0.0F, _hpMax);
    // Clamping returns a value within range unchanged, so an exact comparison is enough. A saved
    // 120 with a maximum of 100 becomes 100 and is logged.
    if (_hp != value) {
        engine::Log::Warn("BarricadesController: saved health {} is outside 0..{}; {} kept", value, _hpMax, _hp);
    }
    UpdateHud();
}

}  // namespace gravetap::combat
