// The developer's two lasting switches: advertisements on or off, and every collection item open.
// Kept in their own save file, written the moment either changes; a progress reset keeps it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/files/PersistentStorage.h"
#include "game/progression/IContentUnlockCheat.h"
#include "game/save/SavableCollection.h"
#include "game/services/IAdsCheats.h"
#include "game/shared/IInitializable.h"

namespace gravetap::services {

class CheatManager final : public save::SavableCollection,
                           public shared::IInitializable,
                           public IAdsCheats,
                           public progression::IContentUnlockCheat {
public:
    /// No extension: the reset of progress spares every file with this in its name.
    static constexpr std::string_view FileName = "cheatSettings";

    explicit CheatManager(const engine::PersistentStorage& storage);

    /// Loads the file.
    void Initialize() override;

    [[nodiscard]] bool AdsEnabled() const override { return _adsEnabled; }
    [[nodiscard]] bool AllContentUnlocked() const override { return _allContentUnlocked; }
    /// Each saves at once.
    void SetAdsEnabled(bool enabled);
    void SetAllContentUnlocked(bool unlocked);

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    // There is no editor build, so a fresh install always has advertisements on.
    bool _adsEnabled = true;
    bool _allContentUnlocked = false;
};

}  // namespace gravetap::services
