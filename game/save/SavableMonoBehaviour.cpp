// Scene objects learn their file when the scene creates them and load at their first start step,
// unless their owner loads them itself.
#include "game/save/SavableMonoBehaviour.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "game/shared/Helper.h"

namespace gravetap::save {

SavableMonoBehaviour::SavableMonoBehaviour(const engine::PersistentStorage& storage, std::string fileName,
                                           bool manualStart)
    : _storage(storage), _manualStart(manualStart), _fileName(std::move(fileName)) {}

void SavableMonoBehaviour::Awake() {
    ClearDirty();
    SetSaveFilePath(shared::Helper::GetSaveFilePath(_storage, _fileName));
    OnAwake();
}

void SavableMonoBehaviour::Start() {
    if (_manualStart) {
        return;
    }
    OnStart();
    Deserialize();
    OnLateStart();
}

nlohmann::json SavableMonoBehaviour::Serialize() const { return nullptr; }

}  // namespace gravetap::save
