// The language the player chose, kept in its own save file and put back at the next start.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/files/PersistentStorage.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IInitializable.h"

namespace gravetap::engine {
class Localisation;
}

namespace gravetap::windows {

class LanguageSetting final : public save::SavableCollection, public shared::IInitializable {
public:
    static constexpr std::string_view FileName = "language.json";

    LanguageSetting(const engine::PersistentStorage& storage, engine::Localisation& localisation);

    /// Loads the file and switches to its language; an unknown one leaves the current language.
    void Initialize() override;
    /// Switches the terms and saves the choice at once; false, nothing changed, for an unknown name.
    bool ChangeLanguage(std::string_view language);

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    engine::Localisation& _localisation;
};

}  // namespace gravetap::windows
