// One offer for sale in the upgrade shop: the catalogue record it sells and its current price, which
// grows for copies of repeatable offers and for gold-priced boxes.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "game/bignum/InfInt.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/shared/ISavableObject.h"

namespace gravetap::config {
class UpgradesConfigAsset;
}

namespace gravetap::progression {

class UpgradeInfo final : public shared::ISavableObject {
public:
    class Factory {
    public:
        /// A fresh offer at the record's price; visible when it is for All or the Hand.
        [[nodiscard]] static std::unique_ptr<UpgradeInfo> Create(const config::UpgradeBalanceData& data);
        /// The next link of a chain: same record, `offer`'s current price, not yet cloned itself.
        [[nodiscard]] static std::unique_ptr<UpgradeInfo> Create(const UpgradeInfo& offer);
        /// A saved offer; throws std::runtime_error (or a JSON error) when its "id" names no record
        /// of `asset` or a member is wrong, so the caller drops that offer alone.
        [[nodiscard]] static std::unique_ptr<UpgradeInfo> Create(const nlohmann::json& saved,
                                                                 const config::UpgradesConfigAsset& asset);
    };

    UpgradeInfo(const UpgradeInfo&) = delete;
    UpgradeInfo& operator=(const UpgradeInfo&) = delete;
    ~UpgradeInfo() override = default;

    [[nodiscard]] const config::UpgradeBalanceData& Data() const noexcept { return *_data; }
    /// The current price in gold or medals; none for gasoline offers.
    [[nodiscard]] const std::optional<bignum::InfInt>& Price() const noexcept { return _price; }
    [[nodiscard]] int PriceGasoline() const noexcept { return _priceGasoline; }
    [[nodiscard]] bool RepeatCloneCreated() const noexcept { return _repeatCloneCreated; }
    [[nodiscard]] bool IsVisible() const noexcept { return _isVisible; }
    /// Gift-box types; the rest are plain offers.
    [[nodiscard]] bool IsBoxOffer() const noexcept;
    /// Offers for All or the Hand are always shown; the others once their defender is hired.
    [[nodiscard]] bool IsForAllOrHand() const noexcept;

    /// Back to the record's price (big prices only).
    void ResetPrice();
    /// Grows the big price by `factor`; gasoline prices never grow.
    void MultiplyPrice(int factor);
    void SetCloned() noexcept { _repeatCloneCreated = true; }
    void SetVisible(bool visible) noexcept { _isVisible = visible; }

    /// {"id", "price" (big-number save form) or "gasPrice", "cloneCreated", "isVisible"}.
    [[nodiscard]] nlohmann::json Serialize() const override;
    /// Reads the price the record's currency uses, then the flags. Checks everything before it
    /// changes anything: a negative or non-integer price throws and leaves the offer as it was.
    void Deserialize(const nlohmann::json& saved) override;

private:
    UpgradeInfo(const config::UpgradeBalanceData& data, const std::optional<bignum::InfInt>& price,
                int priceGasoline);

    const config::UpgradeBalanceData* _data;
    std::optional<bignum::InfInt> _price;
    int _priceGasoline = 0;
    bool _repeatCloneCreated = false;
    bool _isVisible = false;
};

}  // namespace gravetap::progression
