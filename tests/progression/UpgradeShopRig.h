// The upgrade shop on a small catalogue written in the test, with the real profile and save folder
// and small stand-ins for the roster, the collection, time travel and the tutorial.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/signals/Connection.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/combat/ICharacterRoster.h"
#include "game/config/GameConfig.h"
#include "game/config/UpgradesConfigAsset.h"
#include "game/progression/IGiftBoxes.h"
#include "game/progression/ITimeTravelStarter.h"
#include "game/progression/IUpgradesTutorial.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

/// Hires by hand and records every upgrade it is handed.
class RosterDouble final : public combat::ICharacterRoster {
public:
    std::set<shared::Character> hired;
    // A list and not a set, so that repeated purchases of one record are counted; its size is the
    // number of upgrades applied.
    std::vector<int> appliedIds;

    // The game loop calls do nothing, as the tests never run a fight.
    void ManualStart() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    [[nodiscard]] bignum::InfInt GetDPS(shared::Character character) override {
        static_cast<void>(character);
        return bignum::InfInt();
    }
    [[nodiscard]] int GetPurchasedCharactersCount() const override { return static_cast<int>(hired.size()); }
    // Only Hire fills the set, so a defender counts as purchased from the moment a test says so.
    [[nodiscard]] bool IsCharacterPurchased(shared::Character character) const override {
        return hired.contains(character);
    }
    void ApplyUpgrade(const config::UpgradeBalanceData& upgrade) override { appliedIds.push_back(upgrade.Id); }
    void OnTimeTravel() override {}
};

class GiftBoxesDouble final : public progression::IGiftBoxes {
public:
    // Keeps kind and amount in call order, so a test can check which boxes arrived, how many, and
    // in what sequence.
    std::vector<std::pair<shared::UpgradeType, int>> added;
    void AddBox(shared::UpgradeType kind, int amount) override { added.emplace_back(kind, amount); }
};

class TimeTravelDouble final : public progression::ITimeTravelStarter {
public:
    std::vector<engine::TimeSpan> started;
    void StartTimeTravel(engine::TimeSpan timeToTravel) override { started.push_back(timeToTravel); }
};

class UpgradesTutorialDouble final : public progression::IUpgradesTutorial {
public:
    std::vector<shared::TutorialAction> reported;
    bool night = false;
    bool handDD = false;
    // Only records. Reporting a step does not set the unlock flags, which each test switches by
    // hand.
    void CompleteTutorialStep(shared::TutorialAction action) override { reported.push_back(action); }
    [[nodiscard]] bool IsNightUnlocked() const override { return night; }
    [[nodiscard]] bool IsHandDDUnlocked() const override { return handDD; }
};

/// One authored row.
inline config::UpgradeConfigData Row(shared::UpgradeType type, int parameter, shared::Character character,
                                     shared::ResourceType priceType, std::string price, bool repeatable = false) {
    // The values are matched by position, so their order must follow the fields of
    // UpgradeConfigData. The price is text and can therefore exceed any built-in integer.
    return config::UpgradeConfigData{type, parameter, character, priceType, std::move(price), repeatable};
}

// Owns whatever the shop works on, so it must outlive the shops made from it; the tests declare
// the rig first.
class UpgradeShopRig {
public:
    explicit UpgradeShopRig(std::vector<config::UpgradeConfigData> rows)
        : asset(config::UpgradesConfig{std::move(rows)}),
          macroUpgrades({{shared::UpgradeType::MultiProfit, 2, 10}, {shared::UpgradeType::SpeedUp, 2, 50}},
                        MacroSettings()) {
        // A target of 0 turns copying off, so lists stay as the catalogue gives them. Tests about
        // chains raise it before asking for a list.
        gameConfig.marketUpgrades.MarketShowCount = 0;
        gameConfig.marketUpgrades.GoldPriceMultiplier = 10;
        gameConfig.marketUpgrades.MedalsPriceMultplier = 3;
        gameConfig.puzzles.goldBoxPriceMultiplier = 2;
        _purchased = signals->Get<shared::UpgradePurchasedSignal>().Connect<&UpgradeShopRig::OnPurchased>(*this);
    }

    /// A shop as the game starts it: built, then subscribed and loaded from the save folder.
    [[nodiscard]] std::unique_ptr<progression::UpgradeManager> Start() {
        // Each call builds a new shop on the same folder, so a second call loads what an earlier
        // shop saved.
        auto shop = std::make_unique<progression::UpgradeManager>(Services());
        shop->Initialize();
        return shop;
    }

    [[nodiscard]] progression::UpgradeManager::Services Services() {
        // The last three are pointers because the shop can run without them; a test may set them
        // to null in its own copy.
        return {storage, *signals, gameConfig, asset, macroUpgrades, profile, roster, &boxes, &timeTravel, &tutorial};
    }

    void Hire(shared::Character character) {
        // The roster is updated before the signal fires, so a listener that asks it during the
        // signal already finds the defender hired.
        roster.hired.insert(character);
        signals->Get<shared::CharacterPurchasedSignal>().Fire();
    }

    // Members are built in this order and it matters: the storage needs the folder's path, and the
    // profile needs the storage and the signals.
    TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    config::GameConfig gameConfig;
    config::UpgradesConfigAsset asset;
    progression::MacroUpgradeTable macroUpgrades;
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    RosterDouble roster;
    GiftBoxesDouble boxes;
    TimeTravelDouble timeTravel;
    UpgradesTutorialDouble tutorial;
    // Filled through the purchase signal and not by the shop directly, so it shows what other
    // listeners would hear.
    std::vector<int> purchasedIds;

private:
    // Static because it runs in the constructor's initialiser list, before the rig is complete.
    // Its parameter 3 differs from the 2 of the table entries, so a test can tell the two sources
    // apart.
    static config::MacroUpgradesSettings MacroSettings() {
        config::MacroUpgradesSettings settings;
        settings.upgradeType = shared::UpgradeType::MultiProfit;
        settings.parameter = 3;
        return settings;
    }
    void OnPurchased(const config::UpgradeBalanceData& data) { purchasedIds.push_back(data.Id); }

    // Declared last and so destroyed first, while the signals and the list its handler writes to
    // still exist.
    engine::Connection _purchased;
};

}  // namespace gravetap::tests
