// Writes every dirty savable at the game's safe moments: a window opening or closing, the
// application being paused, the application quitting, and every few seconds of play.
#pragma once

#include <vector>

#include "engine/loop/ILoopSystem.h"
#include "engine/signals/Connection.h"
#include "game/save/ISavableCollection.h"
#include "game/shared/Signals.h"

namespace gravetap::save {

class SaveManager final : public engine::IFrameSystem {
public:
    /// `savables` in the order they are written: profile, upgrades, zombies, timers, puzzles,
    /// tutorial, analytics, night, characters, barricades, sound, display (those that exist). Every
    /// `autosaveSeconds` of unpaused frames (0: never) the dirty ones are written too.
    SaveManager(shared::Signals& signals, std::vector<ISavableCollection*> savables, double autosaveSeconds = 0.0);

    /// Set while a night runs; nothing reads it, so it blocks no write.
    bool Lock = false;

    /// Writes each dirty savable, in list order.
    void Save();

    /// Saves on every window opened or closed while enabled; disabled, it writes nothing by itself.
    void OnEnable();
    void OnDisable();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    /// Counts the frame's real length towards the next autosave while enabled and not paused.
    void FrameStep(const engine::GameTime& time) override;

    /// Disabled once the saves are handed over (wiped or replaced): the game writes nothing by itself.
    [[nodiscard]] bool IsEnabled() const noexcept { return _isEnabled; }
    /// Enabled and not paused: the time that passes is play.
    [[nodiscard]] bool IsPlaying() const noexcept { return _isEnabled && !_isPaused; }

private:
    shared::Signals& _signals;
    std::vector<ISavableCollection*> _savables;
    double _autosaveSeconds = 0.0;
    double _sinceAutosave = 0.0;
    bool _isEnabled = false;
    bool _isPaused = false;
    engine::Connection _windowOpened;
    engine::Connection _windowClosed;
};

}  // namespace gravetap::save
