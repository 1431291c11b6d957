// The save manager only decides when to write; each savable guards its own write, so one failing
// file never keeps the others from being saved.
#include "game/save/SaveManager.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace gravetap::save {

SaveManager::SaveManager(shared::Signals& signals, std::vector<ISavableCollection*> savables)
    : _signals(signals), _savables(std::move(savables)) {
    assert(std::ranges::none_of(_savables,
                                [](const ISavableCollection* savable) { return savable == nullptr; }) &&
           "the save list holds an empty entry");
}

void SaveManager::Save() {
    for (ISavableCollection* savable : _savables) {
        savable->TryDump();
    }
}

void SaveManager::OnEnable() {
    _windowOpened = _signals.Get<shared::WindowOpenedSignal>().Connect<&SaveManager::Save>(*this);
    _windowClosed = _signals.Get<shared::WindowClosedSignal>().Connect<&SaveManager::Save>(*this);
}

void SaveManager::OnDisable() {
    _windowOpened.Disconnect();
    _windowClosed.Disconnect();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    }
}

void SaveManager::OnApplicationQuit() {
    Save();
}

}  // namespace gravetap::save
