// The game controller over the real wave generator and profile, outside the composed game so that
// the settings are the test's own: every wave after the first boss has the same health, and the
// defenders (the platform's edge here) have a fixed strength.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/ShippedData.h"
#include "engine/localisation/Localisation.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/TextLabel.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/bignum/InfInt.h"
#include "game/combat/ICharacterRoster.h"
#include "game/config/GameConfig.h"
#include "game/root/GameController.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/AwayWindow.h"
#include "game/windows/FPSShower.h"
#include "tests/support/WaveRig.h"

namespace gravetap::tests {

/// The defenders as the controller sees them: each hired fighter with a fixed damage per second.
class FixedDpsRoster final : public combat::ICharacterRoster {
public:
    int manualStarts = 0;
    int updates = 0;
    int fixedUpdates = 0;
    int timeTravels = 0;
    /// GetDPS throws, as a broken defender's save might make it.
    bool failsDps = false;

    void Hire(shared::Character character, const bignum::InfInt& dps) {
        _hired.insert_or_assign(character, bignum::InfInt(dps));
    }
    void Hire(shared::Character character, int dps) { Hire(character, bignum::InfInt(dps)); }

    void ManualStart() override { ++manualStarts; }
    void OnUpdate() override { ++updates; }
    void OnFixedUpdate() override { ++fixedUpdates; }
    void OnTimeTravel() override { ++timeTravels; }

    [[nodiscard]] bignum::InfInt GetDPS(shared::Character character) override {
        if (failsDps) {
            throw std::runtime_error("no damage per second today");
        }
        bignum::InfInt total;
        for (const auto& [fighter, dps] : _hired) {
            if (character == fighter || (character == shared::Character::All && IsAnimal(fighter))) {
                total.Add(dps);
            }
        }
        return total;
    }
    [[nodiscard]] int GetPurchasedCharactersCount() const override {
        int count = 0;
        for (const auto& entry : _hired) {
            count += IsAnimal(entry.first) ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] bool IsCharacterPurchased(shared::Character character) const override {
        return _hired.contains(character);
    }
    void ApplyUpgrade(const config::UpgradeBalanceData& upgrade) override { static_cast<void>(upgrade); }

private:
    static bool IsAnimal(shared::Character character) {
        return character != shared::Character::Tank && character != shared::Character::Tankist &&
               character != shared::Character::Hand;
    }

    std::map<shared::Character, bignum::InfInt> _hired;
};

class OfflineProgressRig : public WaveRig<engine::Random> {
public:
    /// Health of every wave after the first boss (and of the boss itself).
    static constexpr int WaveHealth = 1000;
    static constexpr int FirstBossWave = 10;

    /// Waves growing nowhere after the first boss; offline limits of 30 s and 600 s a wave, 100 waves.
    OfflineProgressRig() : WaveRig(7U) {
        config::WaveSetting& waves = gameConfig.waveSettings;
        waves.firstWaveHP = 10;
        waves.firstBossHP = WaveHealth;
        waves.firstBossWaveNumber = FirstBossWave;
        waves.waveMultiplier = 0.0F;
        waves.bossPeriod = 10;
        waves.bossHPMultiplier = 1;
        waves.startZombieCount = 5;
        waves.zombieCountStep = 1;
        waves.maxZombieCount = 40;
        waves.zombiesToStartNewWave = 2;
        waves.extraWavePeriod = 1000;
        waves.extraWaveFirstOffset = 1;
        config::OfflineAndTimeTravelSettings& offline = gameConfig.offlineAndTimeTravel;
        offline.maxWavesToPass = 100;
        offline._minKillTimeInt = 30;
        offline._maxKillTimeInt = 600;
    }
    OfflineProgressRig(const OfflineProgressRig&) = delete;
    OfflineProgressRig& operator=(const OfflineProgressRig&) = delete;
    ~OfflineProgressRig() {
        // The controller and the windows go before the services they talk to.
        controllerScene.reset();
        manager.reset();
        profile.reset();
    }

    [[nodiscard]] std::filesystem::path SaveFile(std::string_view name) const {
        return shared::Helper::GetSaveFilePath(storage, name);
    }
    void WriteSave(std::string_view name, const nlohmann::json& saved) const {
        std::ofstream(SaveFile(name)) << saved.dump();
    }

    /// A save of wave `wave` with one live zombie of `health` left.
    void WriteWaveSave(int wave, int health) const {
        WriteSave(waves::ZombieManager::FileName,
                  {{"now", shared::Helper::ToUnixTimeMs(clock.UtcNow())},
                   {"waveHP", bignum::InfInt(WaveHealth).Serialize()},
                   {"decadeHP", bignum::InfInt(WaveHealth).Serialize()},
                   {"hpPerZombie", bignum::InfInt(WaveHealth).Serialize()},
                   {"zombieCount", 1},
                   {"decadeCount", 1},
                   {"waveNumber", wave},
                   {"mainType", "Basic"},
                   {"otherMainTypes", {"Acid", "Fire", "Armor", "Electro"}},
                   {"otherAddTypes", nlohmann::json::array()},
                   {"aliveCount", 1},
                   {"lastBossAlive", false},
                   {"zombies",
                    {{{"type", "Basic"},
                      {"isBoss", false},
                      {"health", bignum::InfInt(health).Serialize()},
                      {"healthMax", bignum::InfInt(WaveHealth).Serialize()}}}}});
    }
    /// The controller's save as a pause `ago` before now wrote it.
    void WriteExitTime(engine::TimeSpan ago) const {
        WriteSave(root::GameController::FileName,
                  {{"exitTime", shared::Helper::ToUnixTimeMs(clock.UtcNow() - ago)}, {"nonUtc", "for people"}});
    }

    /// The services loaded from the saves as the container does, then the controller created with its
    /// save path fixed and its own save read; nothing started. `withRoster` false: no defenders at all.
    root::GameController& Load(bool withRoster = true) {
        profile = std::make_unique<save::ProfileManager>(gameConfig.startSettings, storage, *signals, nullptr,
                                                         nullptr);
        profile->Initialize();
        manager = std::make_unique<waves::ZombieManager>(generator.ManagerServices());
        manager->Initialize();
        controllerScene = std::make_unique<engine::Scene>();
        engine::SceneObject& windowsObject = controllerScene->CreateObject("Windows");
        if (withAwayWindow) {
            // Under the manager's object before it wakes, which is when it finds its windows.
            awayWindow = &windows::AwayWindow::Build(*controllerScene, windowsObject.GetTransform(), localisation);
        }
        windows = &windowsObject.AddComponent<ui::WindowsManager>(*signals, tweens, nullptr);
        fps = std::make_unique<windows::FPSShower>(
            controllerScene->CreateObject("FpsLabel").AddComponent<engine::TextLabel>());
        controller = &controllerScene->CreateObject("GameController")
                          .AddComponent<root::GameController>(root::GameController::Services{
                              .time = time,
                              .fps = *fps,
                              .windowsManager = *windows,
                              .zombieCollection = collection,
                              .zombieManager = *manager,
                              .gameConfig = gameConfig,
                              .profile = *profile,
                              .clock = clock,
                              .storage = storage,
                              .roster = withRoster ? &roster : nullptr,
                              .night = nightManager.get(),
                              .timers = timersManager.get()});
        controller->Deserialize();
        return *controller;
    }

    FixedDpsRoster roster;
    /// The real boost timers and night, loaded from the saves, for Load's controller to hand a time
    /// travel's span to; until then nobody takes it.
    void WithBoosts() {
        timersManager = std::make_unique<boosts::TimersManager>(
            boosts::TimersManager::Services{.storage = storage, .clock = clock, .signals = *signals, .gameConfig = gameConfig});
        timersManager->Initialize();
        nightManager = std::make_unique<boosts::NightManager>(boosts::NightManager::Services{
            .storage = storage,
            .clock = clock,
            .random = random,
            .signals = *signals,
            .nightSettings = gameConfig.nightSettings,
            .timers = *timersManager});
        nightManager->Initialize();
    }

    std::unique_ptr<boosts::TimersManager> timersManager;
    std::unique_ptr<boosts::NightManager> nightManager;

    /// Load builds the return window, in the shipped English, for the controller to open.
    bool withAwayWindow = false;
    engine::Localisation localisation = engine::Localisation::Load(app::ShippedDataDir() / "i18n");
    windows::AwayWindow* awayWindow = nullptr;

    std::unique_ptr<save::ProfileManager> profile;
    std::unique_ptr<waves::ZombieManager> manager;
    std::unique_ptr<windows::FPSShower> fps;
    std::unique_ptr<engine::Scene> controllerScene;
    ui::WindowsManager* windows = nullptr;
    root::GameController* controller = nullptr;
};

}  // namespace gravetap::tests
