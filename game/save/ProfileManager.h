// The player's currencies: gold and medals (big numbers) and gasoline (a count), plus the medals'
// damage share. Every change goes through the add and spend operations, which keep the balances
// valid, feed the night's bookkeeping and the gold tutorial steps, tell the HUD and mark the save dirty.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/files/PersistentStorage.h"
#include "engine/signals/Connection.h"
#include "game/bignum/InfInt.h"
#include "game/config/StartSettings.h"
#include "game/save/IProfileNightBookkeeping.h"
#include "game/save/IProfileTutorial.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/shared/ResourceType.h"
#include "game/shared/Signals.h"

namespace gravetap::save {

class ProfileManager final : public SavableCollection, public shared::IInitializable, public shared::IDisposable {
public:
    static constexpr std::string_view FileName = "profile.json";
    /// The argument error for a resource type that is not gold, medals or gasoline.
    static constexpr const char* InvalidResourceTypeMessage =
        "There is now case instrunction for this resource type";

    /// Starts from `startSettings` and hands itself to `tutorial`. `night` and `tutorial` may be null
    /// while those services do not exist: gold then feeds no bookkeeping and completes no step, and
    /// the night reset clears gold but adds no medals.
    ProfileManager(const config::StartSettings& startSettings, const engine::PersistentStorage& storage,
                   shared::Signals& signals, IProfileNightBookkeeping* night, IProfileTutorial* tutorial);

    /// Subscribes to the three add signals, then loads the save.
    void Initialize() override;
    /// Unsubscribes from the add signals; harmless when repeated.
    void Dispose() override;

    // The balances themselves, shared: copy them before changing them.
    [[nodiscard]] const bignum::InfInt& Gold() const noexcept { return _gold; }
    [[nodiscard]] const bignum::InfInt& Medals() const noexcept { return _medals; }
    [[nodiscard]] int Gasoline() const noexcept { return _gasoline; }
    /// Percent of a defender's damage that each medal adds.
    [[nodiscard]] int MedalsProfit() const noexcept { return _medalsProfit; }

    // Gold and medals take `amount`, gasoline takes `amountInt`; the other argument is ignored.
    // Any other resource type throws std::invalid_argument and changes nothing.
    void AddResource(shared::ResourceType type, const bignum::InfInt& amount, int amountInt);
    void AddResource(shared::ResourceType type, int amount);
    void AddResource(shared::ResourceType type, const bignum::InfInt& amount);
    void AddGold(const bignum::InfInt& amount);
    void AddMedals(const bignum::InfInt& amount);
    void AddGasoline(int amount);

    /// Gold and medals stop at 0; gasoline may go below 0, so buyers ask CanSpendResource first.
    void SpendResource(shared::ResourceType type, const bignum::InfInt& amount, int amountInt);
    void SpendResource(shared::ResourceType type, int amount);
    void SpendResource(shared::ResourceType type, const bignum::InfInt& amount);

    /// Whether the balance covers the price (big numbers compare their integer parts).
    [[nodiscard]] bool CanSpendResource(shared::ResourceType type, const bignum::InfInt& amount, int amountInt) const;
    [[nodiscard]] bool CanSpendResource(shared::ResourceType type, int amount) const;
    [[nodiscard]] bool CanSpendResource(shared::ResourceType type, const bignum::InfInt& amount) const;

    /// Gold and medals in the short display form (1,2 K), gasoline as a plain number.
    [[nodiscard]] std::string GetCurrencyString(shared::ResourceType type) const;

    /// The profile's part of the night reset: the night's medals are added and the new cycle starts
    /// with as much gold as the night gave medals.
    void ResetOnNight();

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    [[noreturn]] static void ThrowInvalidResourceType();
    /// A gasoline balance held at the int range: a huge gift on a huge balance must not wrap around.
    [[nodiscard]] static int ClampedGasoline(std::int64_t balance) noexcept;
    void CompleteGoldTutorialSteps();

    template <typename ChangedSignal>
    void RaiseChanged() {
        _signals.Get<ChangedSignal>().Fire();
    }

    shared::Signals& _signals;
    IProfileNightBookkeeping* _night;
    IProfileTutorial* _tutorial;

    bignum::InfInt _gold;
    bignum::InfInt _medals;
    int _gasoline = 0;
    int _medalsProfit = 0;

    engine::Connection _addGold;
    engine::Connection _addMedals;
    engine::Connection _addGasoline;
};

}  // namespace gravetap::save
