// Writes every dirty savable at the game's safe moments: a window opening or closing, the
// application being paused, the application quitting.
#pragma once

#include <vector>

#include "engine/signals/Connection.h"
#include "game/save/ISavableCollection.h"
#include "game/shared/Signals.h"

namespace gravetap::save {

class SaveManager {
public:
    /// `savables` in the order they are written: profile, upgrades, zombies, timers, puzzles,
    /// tutorial, analytics, night, characters, barricades, sound, display (those that exist).
    SaveManager(shared::Signals& signals, std::vector<ISavableCollection*> savables);

    /// Set while a night runs; nothing reads it, so it blocks no write.
    bool Lock = false;

    /// Writes each dirty savable, in list order.
    void Save();

    /// Saves on every window opened or closed while enabled.
    void OnEnable();
    void OnDisable();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

private:
    shared::Signals& _signals;
    std::vector<ISavableCollection*> _savables;
    engine::Connection _windowOpened;
    engine::Connection _windowClosed;
};

}  // namespace gravetap::save
