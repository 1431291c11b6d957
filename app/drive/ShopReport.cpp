// Gold and medal prices are decimal text, so that no digit is lost; gasoline prices are numbers.
#include "app/drive/ShopReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/enums/EnumNames.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;

// Entries keep the list's order, and an empty list gives an empty array. Each pointer is
// dereferenced unchecked, so a list must not hold null.
json DescribeList(const progression::UpgradeManager& shop, const progression::UpgradeManager::OfferList& list) {
    json offers = json::array();
    for (const progression::UpgradeInfo* offer : list) {
        offers.push_back(DescribeOffer(shop, *offer));
    }
    return offers;
}

json DescribeCurrencyList(const progression::UpgradeManager& shop, shared::ResourceType currency) {
    const progression::UpgradeManager::OfferList* list = shop.FindList(currency);
    // A currency without a list reads as an empty array rather than null, so a reader can loop
    // over each shop key without a check.
    return list != nullptr ? DescribeList(shop, *list) : json::array();
}

}  // namespace

std::string OfferName(const progression::UpgradeManager& shop, const progression::UpgradeInfo& offer) {
    const progression::UpgradeManager::OfferId id = shop.GetOfferId(offer);
    // Record id 12 with link 0 gives "12.0", the form in which the buy command takes an offer.
    return fmt::format("{}.{}", id.recordId, id.link);
}

json DescribeOffer(const progression::UpgradeManager& shop, const progression::UpgradeInfo& offer) {
    const config::UpgradeBalanceData& data = offer.Data();
    // The JSON type of `price` depends on the offer: when Price() is set its full decimal text
    // goes out as a string, otherwise PriceGasoline() goes out as a number.
    return json{
        {"id", OfferName(shop, offer)},
        {"type", engine::EnumName(data.UpgradeType)},
        {"target", engine::EnumName(data.Character)},
        {"currency", engine::EnumName(data.PriceType)},
        {"price", offer.Price() ? json(offer.Price()->ToFullString()) : json(offer.PriceGasoline())},
        {"visible", offer.IsVisible()},
        {"accessible", shop.CheckUpgradeAccess(data.UpgradeType)},
        {"repeatable", data.Repeatable},
    };
}

json DescribeShop(const progression::UpgradeManager& shop) {
    return json{
        {"gold", DescribeCurrencyList(shop, shared::ResourceType::Gold)},
        {"medals", DescribeCurrencyList(shop, shared::ResourceType::Medals)},
        {"gasoline", DescribeCurrencyList(shop, shared::ResourceType::Gasoline)},
        {"boxes", DescribeList(shop, shop.GetGiftboxUpgrades())},
    };
}

}  // namespace gravetap::app
