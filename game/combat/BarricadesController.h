// The barricades: the zombies standing in their trigger volume wear them down once a second, they
// grow back while nobody is there, and at zero health the wave is lost and the broken window shows.
// Saves its health in its own file.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/scene/Component.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "game/config/BarricadesSettings.h"
#include "game/save/SavableMonoBehaviour.h"
#include "game/zombies/IBarricadesZombieListener.h"

namespace gravetap::engine {
class Animator;
class IRandom;
class ParticleSystem;
}  // namespace gravetap::engine
namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared

namespace gravetap::combat {

class IBarricadesBrokenWindowOpener;
class IBarricadesHud;

class BarricadesController final : public engine::Component,
                                   public save::SavableMonoBehaviour,
                                   public zombies::IBarricadesZombieListener {
public:
    static constexpr std::string_view FileName = "barricades.json";
    static constexpr std::string_view HitStateName = "BarricadeHit";
    static constexpr double TimerSeconds = 1.0;

    /// The services; all must outlive the object.
    struct Services {
        const config::BarricadesSettings& settings;
        const engine::PersistentStorage& storage;
        engine::Scheduler& scheduler;
        shared::Signals& signals;
        IBarricadesBrokenWindowOpener& brokenWindow;
        engine::IRandom& random;
        combat::IBarricadesHud* hud = nullptr;  ///< null while there is no HUD
    };

    /// The authored pieces of the object; the animator and the particles may be absent.
    struct Parts {
        engine::Animator* animator = nullptr;
        engine::ParticleSystem* particles = nullptr;
    };

    BarricadesController(const Services& services, const Parts& parts);
    ~BarricadesController() override;

    /// Zombies and bosses at the barricades.
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(_zombies.size() + _bosses.size()); }
    [[nodiscard]] int DebugCount() const noexcept { return _debugCount; }
    [[nodiscard]] bool IsUnderAttack() const noexcept { return Count() > 0; }
    [[nodiscard]] std::span<zombies::ZombieController* const> Zombies() const noexcept { return _zombies; }
    [[nodiscard]] std::span<zombies::ZombieController* const> Bosses() const noexcept { return _bosses; }
    [[nodiscard]] float HP() const noexcept { return _hp; }
    [[nodiscard]] float HPMax() const noexcept { return _hpMax; }
    [[nodiscard]] bool IsTimerRunning() const noexcept { return _scheduler.IsScheduled(_timer); }

    /// A uniformly random ordinary zombie at the barricades that is also in `list`, or null; never a boss.
    [[nodiscard]] zombies::ZombieController* GetZombie(std::span<zombies::ZombieController* const> list) const;

    /// Both lists emptied, full health, HUD told, timer started.
    void Reset();
    void ResetOnNight() { Reset(); }
    /// After a time travel: nobody counts as standing there any more; the health is kept.
    void OnTimeTravel();
    /// A night stops the timer: the barricades neither lose nor regain health until the night reset.
    void OnNightActive(bool active);
    /// Time travel's start and the barricade cheat: the timer stops until something starts it again.
    void EnableGodMode() { StopTimer(); }
    void OnResetProgress() { StopTimer(); }

    void OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Awake() override { SavableMonoBehaviour::Awake(); }
    void Start() override { SavableMonoBehaviour::Start(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// {"hp": current health}; the maximum is always the authored one.
    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnAwake() override;
    /// A health that is not a number is refused (full health kept); one outside 0..max is clamped.
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    void OnTimer();
    void StartTimer();
    void StopTimer();
    void Remember(zombies::ZombieController& zombie);
    void Forget(zombies::ZombieController& controller);
    void Recount() noexcept { _debugCount = Count(); }
    void UpdateHud();

    const config::BarricadesSettings& _settings;
    engine::Scheduler& _scheduler;
    shared::Signals& _signals;
    IBarricadesBrokenWindowOpener& _brokenWindow;
    engine::IRandom& _random;
    combat::IBarricadesHud* _mainUI;
    engine::Animator* _animator;
    engine::ParticleSystem* _particles;

    int _debugCount = 0;
    std::vector<zombies::ZombieController*> _zombies;
    std::vector<zombies::ZombieController*> _bosses;
    engine::ScheduleHandle _timer;
    float _hpMax = 0.0F;
    float _hp = 0.0F;
    engine::Connection _onNightActiveChangedSignal;
};

}  // namespace gravetap::combat
