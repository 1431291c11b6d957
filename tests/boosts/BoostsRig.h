// The boost services over a fresh saves folder with a manual clock, a seeded generator and a
// journal of the timer and night signals; restarting builds new services over the same files.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/random/Random.h"
#include "engine/signals/Connection.h"
#include "engine/time/DateTime.h"
#include "engine/time/ManualClock.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/config/GameConfig.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

// Holds one set of save files, clock, generator, signals and settings, and builds the timer and
// night services over them as often as a test asks. The constructor fills in the settings and
// connects the journal but creates no service, so Start has to run before the services are used.
// Unsaved service state is lost at the next Start, while the clock, the generator and the settings
// carry over. A simulated restart is therefore Save followed by Start.
class BoostsRig {
public:
    static constexpr int TankHours = 4;
    // The run length of TimerType::HandDD: the timer tests expect ten minutes from one start and
    // twenty from two.
    static constexpr int RockMusicMinutes = 10;
    static constexpr int LockHours = 2;
    static constexpr int LikesDays = 1;

    BoostsRig() {
        gameConfig.tank._duration = TankHours;
        gameConfig.rockMusic._duration = RockMusicMinutes;
        config::NightSettings& settings = gameConfig.nightSettings;
        settings.activationLockTime = LockHours;
        settings.badMedalsPercent = 50;
        settings.firstNightMedals = "10";
        settings.tankMedalsBonus = 10;
        settings.likesMedalsBonus = 5;
        gameConfig.socialSetting.likesDuration = LikesDays;
        _started = signals->Get<shared::TimerStartedSignal>().Connect<&BoostsRig::OnStarted>(*this);
        _ended = signals->Get<shared::TimerEndedSignal>().Connect<&BoostsRig::OnEnded>(*this);
        _night = signals->Get<shared::NightActiveChangedSignal>().Connect<&BoostsRig::OnNight>(*this);
    }

    /// New services over the saves folder, loaded; the journal starts empty.
    void Start() {
        // The old night manager was given the old timers manager, so it has to go before the
        // assignment below destroys that one.
        night.reset();
        timers = std::make_unique<boosts::TimersManager>(
            boosts::TimersManager::Services{storage, clock, *signals, gameConfig});
        night = std::make_unique<boosts::NightManager>(boosts::NightManager::Services{
            storage, clock, random, *signals, gameConfig.nightSettings, *timers});
        timers->Initialize();
        night->Initialize();
        journal.clear();
    }

    /// Writes both dirty services, as the save manager does.
    void Save() {
        timers->TryDump();
        night->TryDump();
    }

    [[nodiscard]] std::filesystem::path SavePath(std::string_view fileName) const {
        return shared::Helper::GetSaveFilePath(storage, fileName);
    }
    void WriteSave(std::string_view fileName, const std::string& text) const {
        engine::Files::WriteAtomically(SavePath(fileName), text);
    }
    // A file that cannot be read comes back as empty text, so a test that compares or parses it
    // fails there.
    [[nodiscard]] std::string ReadSave(std::string_view fileName) const {
        return engine::Files::ReadAll(SavePath(fileName)).value_or("");
    }

    [[nodiscard]] static std::int64_t Ms(engine::DateTime time) { return shared::Helper::ToUnixTimeMs(time); }

    // Declaration order matters from here on: the storage takes its path from the folder, and the
    // services, declared after what they are built from, are destroyed before it.
    TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 6, 12, 0, 0)};
    engine::Random random{7};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    config::GameConfig gameConfig;
    std::unique_ptr<boosts::TimersManager> timers;
    std::unique_ptr<boosts::NightManager> night;
    /// "started Tank", "ended Likes", "night true", in the order raised.
    std::vector<std::string> journal;

private:
    void OnStarted(shared::TimerType type) { journal.push_back("started " + engine::EnumName(type)); }
    void OnEnded(shared::TimerType type) { journal.push_back("ended " + engine::EnumName(type)); }
    void OnNight(bool active) { journal.push_back(fmt::format("night {}", active)); }

    // Declared last and so destroyed first: the connections go before the journal and the signals
    // they tie together.
    engine::Connection _started;
    engine::Connection _ended;
    engine::Connection _night;
};

}  // namespace gravetap::tests
