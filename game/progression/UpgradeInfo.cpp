// Offers copy their record's price, so a record stays the catalogue's and a night can put every
// offer back at it. Saved offers are checked member by member: a hand-edited save must not sell
// for a negative price.
#include "game/progression/UpgradeInfo.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/config/UpgradeConfigData.h"
#include "game/config/UpgradesConfigAsset.h"
#include "game/save/SaveJson.h"
#include "game/shared/Character.h"

namespace gravetap::progression {
namespace {

std::optional<bignum::InfInt> CopyPrice(const std::optional<bignum::InfInt>& price) {
    // An empty price stays empty. ResetPrice, MultiplyPrice, Serialize and Deserialize all test
    // for the big price to tell gold and medal offers from gasoline ones, so a zero here would
    // turn a gasoline offer into the other kind.
    if (!price) {
        return std::nullopt;
    }
    return std::optional<bignum::InfInt>(std::in_place, *price);
}

/// The saved big price, refused when it is not a whole, non-negative number.
bignum::InfInt ReadBigPrice(const nlohmann::json& member) {
    if (!member.is_object()) {
        throw std::runtime_error(fmt::format("member \"price\" holds a {}, expected an object", member.type_name()));
    }
    const auto value = member.find("value");
    // The order matters: the text may be taken by reference only once the member is known to exist
    // and to be a string, and Set runs only on text that passed the decimal test.
    if (value == member.end() || !value->is_string() ||
        !bignum::InfInt::IsDecimal(value->get_ref<const std::string&>())) {
        throw std::runtime_error(fmt::format("member \"price\" is not a whole number: {}", member.dump()));
    }
    bignum::InfInt price;
    price.Set(member);
    // Zero passes; only a price below zero is refused.
    if (price.IsNegative()) {
        throw std::runtime_error(fmt::format("member \"price\" is negative: {}", price.ToFullString()));
    }
    return price;
}

}  // namespace

std::unique_ptr<UpgradeInfo> UpgradeInfo::Factory::Create(const config::UpgradeBalanceData& data) {
    // The constructor is private, so std::make_unique cannot reach it and the new expression
    // stands here.
    std::unique_ptr<UpgradeInfo> offer(new UpgradeInfo(data, data.Price, data.PriceGasoline));
    offer->SetVisible(offer->IsForAllOrHand());
    return offer;
}

std::unique_ptr<UpgradeInfo> UpgradeInfo::Factory::Create(const UpgradeInfo& offer) {
    // The clone starts from the current price, not the record's, so growth adds up along a chain:
    // a record at 10 with a factor of 4 gives 10, 40, 160.
    std::unique_ptr<UpgradeInfo> clone(new UpgradeInfo(offer.Data(), offer.Price(), offer.PriceGasoline()));
    clone->SetVisible(clone->IsForAllOrHand());
    return clone;
}

std::unique_ptr<UpgradeInfo> UpgradeInfo::Factory::Create(const nlohmann::json& saved,
                                                          const config::UpgradesConfigAsset& asset) {
    if (!saved.is_object()) {
        throw std::runtime_error(fmt::format("an offer is a {}, not an object", saved.type_name()));
    }
    const int id = save::SaveJson::ReadInt(saved, "id");
    const config::UpgradeBalanceData* data = asset.GetById(id);
    if (data == nullptr) {
        throw std::runtime_error(fmt::format("id {} names no upgrade of the catalogue", id));
    }
    // The offer starts as a fresh one, so a price member missing from the save leaves the record's
    // price in place.
    std::unique_ptr<UpgradeInfo> offer = Create(*data);
    offer->Deserialize(saved);
    return offer;
}

// Only the record's address is kept, so the catalogue must outlive every offer made from it.
UpgradeInfo::UpgradeInfo(const config::UpgradeBalanceData& data, const std::optional<bignum::InfInt>& price,
                         int priceGasoline)
    : _data(&data), _price(CopyPrice(price)), _priceGasoline(priceGasoline) {}

bool UpgradeInfo::IsBoxOffer() const noexcept { return config::IsBoxType(_data->UpgradeType); }

bool UpgradeInfo::IsForAllOrHand() const noexcept {
    return _data->Character == shared::Character::All || _data->Character == shared::Character::Hand;
}

void UpgradeInfo::ResetPrice() {
    // Undoes every earlier MultiplyPrice at once, but leaves the cloned and visible flags alone.
    if (_price && _data->Price) {
        _price->Set(*_data->Price);
    }
}

void UpgradeInfo::MultiplyPrice(int factor) {
    if (_price) {
        _price->Multiply(factor);
    }
}

nlohmann::json UpgradeInfo::Serialize() const {
    nlohmann::json saved = nlohmann::json::object();
    saved["id"] = _data->Id;
    // Just one price member is written, and Deserialize picks the member to read by the same test,
    // so the two must change together.
    if (_price) {
        saved["price"] = _price->Serialize();
    } else {
        saved["gasPrice"] = _priceGasoline;
    }
    saved["cloneCreated"] = _repeatCloneCreated;
    saved["isVisible"] = _isVisible;
    return saved;
}

void UpgradeInfo::Deserialize(const nlohmann::json& saved) {
    // An absent price keeps the one the offer has: reading it as 0 would give the offer away.
    std::optional<bignum::InfInt> price;
    // Starts from the present value, so an offer saved without "gasPrice" keeps its price when the
    // locals are written back below.
    int priceGasoline = _priceGasoline;
    if (_price) {
        if (const auto member = saved.find("price"); member != saved.end() && !member->is_null()) {
            price.emplace(ReadBigPrice(*member));
        }
    } else if (saved.contains("gasPrice")) {
        priceGasoline = save::SaveJson::ReadInt(saved, "gasPrice");
        if (priceGasoline < 0) {
            throw std::runtime_error(fmt::format("member \"gasPrice\" is negative: {}", priceGasoline));
        }
    }
    const bool cloneCreated = save::SaveJson::ReadBool(saved, "cloneCreated");
    const bool isVisible = save::SaveJson::ReadBool(saved, "isVisible");
    // A price was read only if _price holds a value, so the dereference below is valid.
    if (price) {
        _price->Set(*price);
    }
    _priceGasoline = priceGasoline;
    _repeatCloneCreated = cloneCreated;
    _isVisible = isVisible;
}

}  // namespace gravetap::progression
