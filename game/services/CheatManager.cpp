// A member missing from the file keeps its fresh value; one of the wrong type ends the reading
// there, as with every save file.
#include "game/services/CheatManager.h"

#include <nlohmann/json.hpp>

#include "game/save/SaveJson.h"

namespace gravetap::services {

CheatManager::CheatManager(const engine::PersistentStorage& storage) : SavableCollection(storage, FileName) {}

void CheatManager::Initialize() { Deserialize(); }

void CheatManager::SetAdsEnabled(bool enabled) {
    _adsEnabled = enabled;
    SetDirty(true);
}

void CheatManager::SetAllContentUnlocked(bool unlocked) {
    _allContentUnlocked = unlocked;
    SetDirty(true);
}

nlohmann::json CheatManager::Serialize() const {
    return nlohmann::json{{"adsEnabled", _adsEnabled}, {"allContent", _allContentUnlocked}};
}

void CheatManager::OnDeserialize(const nlohmann::json& saved) {
    if (saved.contains("adsEnabled")) {
        _adsEnabled = save::SaveJson::ReadBool(saved, "adsEnabled");
    }
    if (saved.contains("allContent")) {
        _allContentUnlocked = save::SaveJson::ReadBool(saved, "allContent");
    }
    SetDirty(true);
}

}  // namespace gravetap::services
