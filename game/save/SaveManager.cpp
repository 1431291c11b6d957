// The save manager only decides when to write; each savable guards its own write, so one failing
// file never keeps the others from being saved.
#include "game/save/SaveManager.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/loop/GameTime.h"

namespace gravetap::save {

// Turns window signals, application events and elapsed play time into the same pass over the
// savables. The signals reach Save from OnEnable until OnDisable, while FrameStep counts time only
// when IsPlaying holds. The manager keeps bare pointers and a reference to the signals, so all of
// them must stay alive as long as it is used.
SaveManager::SaveManager(shared::Signals& signals, std::vector<ISavableCollection*> savables, double autosaveSeconds)
    : _signals(signals), _savables(std::move(savables)), _autosaveSeconds(autosaveSeconds) {
    assert(std::ranges::none_of(_savables,
                                [](const ISavableCollection* savable) { return savable == nullptr; }) &&
           "the save list holds an empty entry");
    assert(autosaveSeconds >= 0.0 && "a negative autosave period");
}

void SaveManager::Save() {
    for (ISavableCollection* savable : _savables) {
        savable->TryDump();
    }
}

void SaveManager::OnEnable() {
    _isEnabled = true;
    _windowOpened = _signals.Get<shared::WindowOpenedSignal>().Connect<&SaveManager::Save>(*this);
    _windowClosed = _signals.Get<shared::WindowClosedSignal>().Connect<&SaveManager::Save>(*this);
}

void SaveManager::OnDisable() {
    _isEnabled = false;
    _windowOpened.Disconnect();
    _windowClosed.Disconnect();
}

void SaveManager::OnApplicationPause(bool paused) {
    _isPaused = paused;
    if (paused) {
        Save();
    }
}

void SaveManager::OnApplicationQuit() {
    Save();
}

void SaveManager::FrameStep(const engine::GameTime& time) {
    if (!IsPlaying() || _autosaveSeconds <= 0.0) {
        return;
    }
    _sinceAutosave += static_cast<double>(time.unscaledDeltaTime);
    if (_sinceAutosave + engine::GameTime::TimeTolerance >= _autosaveSeconds) {
        // Reset to zero, not reduced by the period, so a 25-second frame with a 10-second period
        // causes one save and no catching up.
        _sinceAutosave = 0.0;
        Save();
    }
}

}  // namespace gravetap::save
