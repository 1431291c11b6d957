// The saved name goes through the localisation's own list of languages, so a tampered file can only
// pick one of the shipped languages.
#include "game/windows/LanguageSetting.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/localisation/Localisation.h"
#include "game/save/SaveJson.h"

namespace gravetap::windows {

LanguageSetting::LanguageSetting(const engine::PersistentStorage& storage, engine::Localisation& localisation)
    : SavableCollection(storage, FileName), _localisation(localisation) {}

void LanguageSetting::Initialize() { Deserialize(); }

bool LanguageSetting::ChangeLanguage(std::string_view language) {
    if (!_localisation.SetLanguage(language)) {
        return false;
    }
    SetDirty(true);
    return true;
}

nlohmann::json LanguageSetting::Serialize() const { return nlohmann::json{{"language", _localisation.CurrentLanguage()}}; }

void LanguageSetting::OnDeserialize(const nlohmann::json& saved) {
    const std::string language = save::SaveJson::ReadString(saved, "language");
    if (!language.empty() && language != _localisation.CurrentLanguage()) {
        (void)_localisation.SetLanguage(language);
    }
}

}  // namespace gravetap::windows
