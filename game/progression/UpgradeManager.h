// The upgrade shop: per currency the offers still for sale, which of them the player sees, dearer
// copies of repeatable offers, the purchase itself, and the lists' save in upgrades.json.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/signals/Connection.h"
#include "game/config/MacroUpgradeInfo.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/shared/ResourceType.h"
#include "game/shared/UpgradeType.h"

namespace gravetap::combat {
class ICharacterRoster;
}
namespace gravetap::config {
class UpgradesConfigAsset;
struct UpgradeBalanceData;
struct GameConfig;
}  // namespace gravetap::config
namespace gravetap::save {
class ProfileManager;
}
namespace gravetap::shared {
class Signals;
}

namespace gravetap::progression {

class IGiftBoxes;
class ITimeTravelStarter;
class IUpgradesTutorial;
class MacroUpgradeTable;
class UpgradeInfo;

class UpgradeManager final : public save::SavableCollection,
                             public shared::IInitializable,
                             public shared::IDisposable {
public:
    static constexpr std::string_view FileName = "upgrades.json";
    /// Offers in shop order; the manager owns them, a list only points to them.
    using OfferList = std::vector<UpgradeInfo*>;

    /// Everything must outlive the shop. A null collaborator is a subsystem that does not exist yet.
    struct Services {
        const engine::PersistentStorage& storage;
        shared::Signals& signals;
        const config::GameConfig& gameConfig;
        const config::UpgradesConfigAsset& upgrades;
        const MacroUpgradeTable& macroUpgrades;
        save::ProfileManager& profile;
        combat::ICharacterRoster& roster;
        IGiftBoxes* giftBoxes = nullptr;           ///< null: box offers cannot be bought
        ITimeTravelStarter* timeTravel = nullptr;  ///< null: time-travel offers cannot be bought
        IUpgradesTutorial* tutorial = nullptr;     ///< null: everything unlocked, nothing reported
    };

    /// An offer as automation names it: its record's Id and its place among the offers of that record
    /// in their list, 0 first. A record sells in one list only, so the pair finds one offer; a chain
    /// of copies counts 0, 1, 2, … from its cheapest link still for sale.
    struct OfferId {
        int recordId = 0;
        int link = 0;
        friend bool operator==(const OfferId&, const OfferId&) = default;
    };

    /// Every record of the catalogue for sale at its price.
    explicit UpgradeManager(const Services& services);
    ~UpgradeManager() override;

    /// Follows hires (CharacterPurchasedSignal), then loads the save.
    void Initialize() override;
    /// Ends the subscription; harmless when repeated.
    void Dispose() override;

    /// Pays and applies the offer; false, with nothing changed, when the profile cannot pay, the
    /// offer is not this shop's, or the subsystem it needs does not exist. A bought gold or medal
    /// plain offer is gone afterwards (do not keep the pointer).
    bool BuyUpgrade(UpgradeInfo& offer);

    /// Gold and medals are topped up first; any other currency but gasoline gives null.
    [[nodiscard]] const OfferList* GetUpgradesByPriceType(shared::ResourceType priceType);
    /// A currency's list as it stands, without the top-up; null for currencies that have none.
    [[nodiscard]] const OfferList* FindList(shared::ResourceType priceType) const;
    /// The first visible offer of that currency's list, or null.
    [[nodiscard]] UpgradeInfo* GetActualUpgrade(shared::ResourceType priceType) const;
    /// Gold, medals, gasoline in that order.
    [[nodiscard]] std::array<UpgradeInfo*, 3> GetActualUpgrades() const;
    /// Gold-priced boxes, then gasoline-priced ones (the latter also in the gasoline list).
    [[nodiscard]] const OfferList& GetGiftboxUpgrades() const noexcept { return _shelves.boxes; }
    /// Whether some visible gold offer is affordable now (the HUD badge).
    [[nodiscard]] bool CheckForNotify() const;
    /// Whether the tutorial lets the player buy this type yet; the shop locks the rest.
    [[nodiscard]] bool CheckUpgradeAccess(shared::UpgradeType type) const;
    [[nodiscard]] config::MacroUpgradeInfo GetNextMacroUpgrade(int characterLevel) const;

    [[nodiscard]] UpgradeInfo* FindOffer(OfferId id) const;
    /// The identity FindOffer takes; the offer must be one of this shop's.
    [[nodiscard]] OfferId GetOfferId(const UpgradeInfo& offer) const;

    /// Shows the gold and medal offers of hired defenders, hides those of the others.
    void UpdateUpgradesVisibility();
    /// Clones repeatable visible offers until MarketShowCount are visible or no offer is left to clone.
    void CheckVisibleUpgradesCount(shared::ResourceType priceType);
    /// Cheapest first; equal prices by target, then by type; equal offers keep their order.
    static void SortUpgradeList(OfferList& list);

    /// The catalogue again: every offer at its authored price, copies gone.
    void ResetOnNight();

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    /// Rebuilds the lists from the file alone; an offer that cannot be read is dropped and logged, a
    /// file of the wrong shape throws before any list changes.
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    /// The offers and the lists that show them; swapped whole when a save is read.
    struct Shelves {
        std::vector<std::unique_ptr<UpgradeInfo>> owned;
        std::array<OfferList, 3> byCurrency;  ///< indexed by Gold, Medals, Gasoline
        OfferList boxes;
    };

    void Init();
    [[nodiscard]] OfferList* FindList(shared::ResourceType priceType);
    /// The list FindOffer searches for a record's offers.
    [[nodiscard]] const OfferList& HomeList(const config::UpgradeBalanceData& data) const;
    [[nodiscard]] bool IsShownNow(const UpgradeInfo& offer) const;
    [[nodiscard]] bool IsOwned(const UpgradeInfo& offer) const;
    void Discard(UpgradeInfo& offer);
    void ReadSavedList(const nlohmann::json& saved, std::string_view key, Shelves& into) const;

    const config::GameConfig& _gameConfig;
    const config::UpgradesConfigAsset& _upgrades;
    const MacroUpgradeTable& _macroUpgrades;
    shared::Signals& _signals;
    save::ProfileManager& _profile;
    combat::ICharacterRoster& _roster;
    IGiftBoxes* _giftBoxes;
    ITimeTravelStarter* _timeTravel;
    IUpgradesTutorial* _tutorial;

    Shelves _shelves;
    engine::Connection _characterPurchased;
};

}  // namespace gravetap::progression
