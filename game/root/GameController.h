// The scene object the engine drives: the start of each run (the defenders' save, the progress made
// while the player was away, the first wave, the loading screen away), the forwarding of every frame
// and physics step to what animates the game, and the time the player left.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/PersistentStorage.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/AwaySummary.h"
#include "game/progression/ITimeTravelStarter.h"
#include "game/save/SavableMonoBehaviour.h"
#include "game/windows/ITimeTravelApplier.h"

namespace gravetap::engine {
struct GameTime;
class IClock;
}  // namespace gravetap::engine
namespace gravetap::boosts {
class NightManager;
class TimersManager;
}  // namespace gravetap::boosts
namespace gravetap::combat {
class BarricadesController;
class ICharacterRoster;
}  // namespace gravetap::combat
namespace gravetap::save {
class ProfileManager;
}
namespace gravetap::tutorial {
class TutorialManager;
}
namespace gravetap::ui {
class WindowsManager;
}
namespace gravetap::waves {
class ZombieManager;
}
namespace gravetap::zombies {
class ZombieCollection;
}

namespace gravetap::config {
struct GameConfig;
}  // namespace gravetap::config

namespace gravetap::windows {
class FPSShower;
}  // namespace gravetap::windows

namespace gravetap::root {


class GameController final : public engine::Component,
                             public save::SavableMonoBehaviour,
                             public progression::ITimeTravelStarter,
                             public windows::ITimeTravelApplier {
public:
    static constexpr std::string_view FileName = "gamecontroller.json";

    /// Everything must outlive the controller; `time` is the loop's.
    struct Services {
        const engine::GameTime& time;
        windows::FPSShower& fps;
        ui::WindowsManager& windowsManager;
        zombies::ZombieCollection& zombieCollection;
        waves::ZombieManager& zombieManager;
        const config::GameConfig& gameConfig;
        save::ProfileManager& profile;
        const engine::IClock& clock;
        const engine::PersistentStorage& storage;
        combat::ICharacterRoster* roster = nullptr;  ///< null: no defenders
        combat::BarricadesController* barricades = nullptr;  ///< null: no barricades to spare
        boosts::NightManager* night = nullptr;                ///< null: no night, no bonus
        boosts::TimersManager* timers = nullptr;              ///< null: no boost timers to shift
        tutorial::TutorialManager* tutorial = nullptr;        ///< null: every run is past the tutorial
    };

    explicit GameController(const Services& services);

    void Awake() override { SavableMonoBehaviour::Awake(); }
    /// The defenders' save, then the own one.
    void Start() override { SavableMonoBehaviour::Start(); }
    /// Once every start of the first frame has run, so all saves are loaded: the offline progress,
    /// the next wave, and the loading screen goes.
    void LateStart() override;
    /// The defenders' attack cycles, then every spawned zombie walks.
    void FixedUpdate() override;
    /// The defenders (the Hand's firing), then the frame-rate label.
    void Update() override;
    /// Pausing records the exit time at once: a paused phone may never come back.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Turns the time since the last exit, at most `maxOfflineHours`, into gold for the waves the
    /// defenders would have killed and a higher wave number; nothing while a night runs, as the
    /// night is won on the field against the wave it started with.
    void RecalculateWave();

    /// Spares the barricades, locks new waves and shows the time-travel window, which applies the
    /// jump once it covers the field (at once when there is no such window).
    void StartTimeTravel(engine::TimeSpan timeToTravel) override;
    /// The jump: the field cleared, the night and the timers moved on, the progress of the span
    /// paid as for time away, and the next wave (the interrupted one when no wave passed).
    void ApplyTimeTravel(engine::TimeSpan timeToTravel) override;
    /// The time-travel window has gone: the summary of the jump comes up.
    void OnTimeTravelWindowHidden() override;

    /// What the last calculation of progress (time away or a time travel) paid; zeros before any.
    [[nodiscard]] const boosts::AwaySummary& LastAwaySummary() const noexcept { return _away; }

    /// The time the player last left; the minimum date when there is none.
    [[nodiscard]] engine::DateTime LastExitTime() const noexcept { return _lastExitTime; }

    /// {"exitTime": now in ms since 1970, "nonUtc": now as text, for people reading the file}; a clock
    /// set back keeps the latest time already paid, so no span is paid twice.
    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnAwake() override;
    void OnStart() override;
    /// A missing or unreadable "exitTime" keeps the minimum date: no offline progress.
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    /// A defender, the tankist or the tank.
    [[nodiscard]] bool IsAnyDefenderHired() const;
    /// Every hired fighter's damage per second into _dps.
    void CollectDPS();
    /// The span travelled, all of it, or without one the time away, at most `maxOfflineHours`.
    void RecalculateWave(std::optional<engine::TimeSpan> travelled);
    /// Now minus the exit time, at most `maxOfflineHours`; zero when either lies outside the calendar.
    [[nodiscard]] engine::TimeSpan TimeAway(engine::DateTime now) const;
    /// The loop of RecalculateWave over the members below, from `wave`; returns the wave reached.
    int PassOfflineWaves(int wave);
    /// The passes left on a wave that cannot be passed, all at once: what that many passes of the loop
    /// would pay and take. Only when the hundredths of the time left and of the gold already move the
    /// way the slices and the health move them, so that the carries come out as pass by pass.
    void PayUnpassableWave();
    /// Writes the save at once with the latest of now and the exit times already written or paid.
    void WriteExitTime();
    /// RecalculateWave (of the span travelled, if any), then the next wave; a failure of either is
    /// logged and play goes on.
    void ResumeWaves(std::optional<engine::TimeSpan> travelled);
    /// The span, the wave and the boosts ended, before anything is paid.
    void StartAwaySummary(std::optional<engine::TimeSpan> travelled, engine::DateTime now);
    /// Opens the return window once for the calculation that ran last, when it has news and the
    /// tutorial's overlay is not up.
    void ShowAwaySummary();

    const engine::GameTime& _time;
    windows::FPSShower& _fps;
    ui::WindowsManager& _windowsManager;
    zombies::ZombieCollection& _zombieCollection;
    waves::ZombieManager& _zombieManager;
    const config::GameConfig& _gameConfig;
    save::ProfileManager& _profileManager;
    const engine::IClock& _clock;
    combat::ICharacterRoster* _characterCollection;
    combat::BarricadesController* _barricadesController;
    boosts::NightManager* _nightManager;
    boosts::TimersManager* _timersManager;
    tutorial::TutorialManager* _tutorialManager;

    engine::DateTime _lastExitTime = engine::DateTime::MinValue();
    /// The latest time paid up to or written as the exit; written instead of an earlier clock.
    engine::DateTime _paidUntil = engine::DateTime::MinValue();
    /// The last calculation's figures, and whether its window is still to come.
    boosts::AwaySummary _away;
    bool _awayToShow = false;

    // Scratch of the offline calculation, kept so that a warm one allocates nothing per pass.
    bignum::InfInt _offline;
    bignum::InfInt _dps;
    bignum::InfInt _hp;
    bignum::InfInt _timeToKill;
    bignum::InfInt _bulk;
    std::string _logText;
};

}  // namespace gravetap::root
