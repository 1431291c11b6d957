// The wave generator: numbers and sizes the waves, builds their records for the spawner, keeps the live
// ones, starts the next wave when few are left, rewinds the waves, and saves it all in zombies.json.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/random/IRandom.h"
#include "engine/signals/Connection.h"
#include "engine/time/IClock.h"
#include "game/bignum/InfInt.h"
#include "game/config/GameConfig.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/shared/Signals.h"
#include "game/shared/ZombieType.h"
#include "game/waves/INightEndWindowOpener.h"
#include "game/waves/INightState.h"
#include "game/waves/ITutorialWaves.h"
#include "game/waves/IWaveAnalytics.h"
#include "game/waves/WaveFormulas.h"
#include "game/waves/WaveType.h"

namespace gravetap::config {
class ZombieConfig;
struct CustomWaveSettings;
}  // namespace gravetap::config

namespace gravetap::zombies {
class Zombie;
class ZombieController;
class ZombiePool;
}  // namespace gravetap::zombies

namespace gravetap::waves {

class ZombieFactory;
struct WaveSave;

class ZombieManager final : public save::SavableCollection,
                            public shared::IInitializable,
                            public shared::IDisposable {
public:
    static constexpr std::string_view FileName = "zombies.json";

    /// The services; all must outlive the generator.
    struct Services {
        const config::GameConfig& gameConfig;
        const config::ZombieConfig& zombieConfig;
        zombies::ZombiePool& zombiePool;
        ZombieFactory& factory;
        shared::Signals& signals;
        const engine::IClock& clock;
        engine::IRandom& random;
        const engine::PersistentStorage& storage;
        waves::ITutorialWaves* tutorial = nullptr;              ///< null: no tutorial, as a disabled one
        waves::INightState* night = nullptr;                    ///< null: the night is never active
        waves::INightEndWindowOpener* nightEndWindow = nullptr;  ///< null: no window after the night
        waves::IWaveAnalytics* analytics = nullptr;             ///< null: reports nothing
    };

    /// A fresh game before its first wave; registers itself with the tutorial.
    explicit ZombieManager(const Services& services);

    /// Subscribes to the start-wave and zombie-died signals, then loads the save.
    void Initialize() override;
    /// Ends both subscriptions; harmless when repeated.
    void Dispose() override;

    /// Number of the last started wave.
    int WaveNumber = 0;
    /// After a barricade break: -1 when it went back to a decade start at or after the first boss, else 0.
    int BarricadesRewind = 0;

    /// Resumes the saved wave or starts the next one (after loading and after time travel). After a
    /// time travel that passed no wave, so that nothing released the lock, the interrupted wave is
    /// played again instead of no wave at all.
    void Start();
    void OnStartNewWave();
    void StartNewWave(WaveType requested);
    void OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& zombie);
    void OnBarricadesBroken();
    void ResetOnNight();
    /// Sets the generator just before wave `waveNumber` and releases the time-travel lock.
    void UpdateAfterOffline(int waveNumber);
    void OnStartTimeTravel();
    /// The night's end is handled above the waves and built after them.
    void BindNightEndWindow(INightEndWindowOpener& window) noexcept { _nightEndWindow = &window; }
    void OnCompleteTutorialStep();

    /// Closed-form health of a wave. The result is the generator's scratch number: copy it before
    /// calling the generator again.
    [[nodiscard]] const bignum::InfInt& CalculateWaveHP(int waveNumber);
    [[nodiscard]] int CalculateZombieCount(int waveNumber) const noexcept;
    /// A new number: the health left in all live records.
    [[nodiscard]] bignum::InfInt GetSavedZombiesHP() const;

    // Cheats.
    void OnDebugRemoveZombies();
    void StartTestWave();
    /// An Unknown type is refused: no zombie of it could ever spawn.
    void StartTestBossWave(shared::ZombieType type);

    // State, for the HUD, the cheats and the tests.
    [[nodiscard]] std::span<zombies::Zombie* const> LiveZombies() const noexcept { return _zombies; }
    [[nodiscard]] const bignum::InfInt& CurrentWaveHP() const noexcept { return _currentWaveHP; }
    [[nodiscard]] const bignum::InfInt& CurrentDecadeStartHP() const noexcept {
        return _currentDecadeStartHP;
    }
    [[nodiscard]] const bignum::InfInt& HPPerZombie() const noexcept { return _hpPerZombie; }
    [[nodiscard]] int CurrentZombieCount() const noexcept { return _currentZombieCount; }
    [[nodiscard]] int CurrentDecadeZombieCount() const noexcept { return _currentDecadeZombieCount; }
    [[nodiscard]] int ZombieCountBeforeBoss() const noexcept { return _zombieCountBeforeBoss; }
    [[nodiscard]] shared::ZombieType CurrentMainZombieType() const noexcept {
        return _currentMainZombieType;
    }
    [[nodiscard]] std::span<const shared::ZombieType> OtherMainTypes() const noexcept {
        return _otherMainTypes;
    }
    [[nodiscard]] std::span<const shared::ZombieType> OtherAddTypes() const noexcept {
        return _otherAddTypes;
    }
    [[nodiscard]] bool IsWaveStarted() const noexcept { return _waveStarted; }
    [[nodiscard]] bool IsAutoStartNewWave() const noexcept { return _autoStartNewWave; }
    [[nodiscard]] bool IsTimeTravelLocked() const noexcept { return _timeTravelStartLock; }
    [[nodiscard]] bool IsLastBossAlive() const noexcept { return _lastBossAlive; }

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    /// Checks the whole file first and applies it only when all of it is sound: its numbers belong
    /// together, and half of them would describe a wave that never existed.
    void OnDeserialize(const nlohmann::json& saved) override;
    [[nodiscard]] std::optional<std::string> SaveText() const override;

private:
    [[nodiscard]] nlohmann::ordered_json SerializeInOrder() const;
    void ApplySavedState(WaveSave& state, std::span<const nlohmann::json* const> savedZombies);
    void RotateMainZombieType();

    void ResumeSavedWave();
    void UpdateWaveForKind(WaveType kind);
    void FillZombieList(WaveType kind, int mainCount, int extraCount, const config::CustomWaveSettings* customWave);
    void AddZombies(shared::ZombieType type, int count, bool isBoss);
    [[nodiscard]] shared::ZombieType DrawAddType();
    [[nodiscard]] shared::ZombieType ExtraWaveType(const config::CustomWaveSettings* customWave);
    /// Forgets every live record; records loaded but never handed to the spawner go back to the pool.
    void ClearLiveList();
    void ClearForCheat();
    void SetCountsToClosedForm(int waveNumber);
    void RaiseZombiesCount();
    void LogWave(std::string_view label) const;

    [[nodiscard]] shared::TutorialAction ActiveTutorialAction() const noexcept;
    [[nodiscard]] bool IsTutorialEnabled() const noexcept;
    [[nodiscard]] bool IsTutorialWave() const noexcept;
    [[nodiscard]] int WavesOffset() const noexcept;

    const config::WaveSetting& _waveSettings;
    const config::NightSettings& _nightSettings;
    const config::ZombieConfig& _zombieConfig;
    zombies::ZombiePool& _zombiePool;
    ZombieFactory& _goFactory;
    shared::Signals& _signals;
    const engine::IClock& _clock;
    engine::IRandom& _random;
    waves::ITutorialWaves* _tutorial;
    waves::INightState* _night;
    waves::INightEndWindowOpener* _nightEndWindow;
    waves::IWaveAnalytics* _analytics;
    WaveFormulas _formulas;

    std::vector<zombies::Zombie*> _zombies;
    /// The records of the wave being built; kept to reuse its capacity.
    std::vector<zombies::Zombie*> _newZombies;
    bignum::InfInt _currentWaveHP;
    int _currentZombieCount = 0;
    bignum::InfInt _currentDecadeStartHP;
    int _currentDecadeZombieCount = 0;
    shared::ZombieType _currentMainZombieType = shared::ZombieType::Basic;
    std::vector<shared::ZombieType> _otherMainTypes;
    std::vector<shared::ZombieType> _otherAddTypes;
    int _zombieCountBeforeBoss = 0;
    bignum::InfInt _hpPerZombie;
    bool _autoStartNewWave = false;
    shared::ZombieType _testBossType = shared::ZombieType::Unknown;
    bool _waveStarted = false;
    bool _timeTravelStartLock = false;
    bool _lastBossAlive = false;

    bignum::InfInt _tempBigNumber;
    bignum::InfInt _tmpBigNumber;

    engine::Connection _startNewWaveConnection;
    engine::Connection _zombieDiedConnection;
};

}  // namespace gravetap::waves
