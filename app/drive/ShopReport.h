// What automation reads about the upgrade shop: each currency's list of offers as it stands (the
// shop's top-up runs only when it is opened or bought from), with ids that the buy command takes.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gravetap::progression {
class UpgradeInfo;
class UpgradeManager;
}  // namespace gravetap::progression

namespace gravetap::app {

/// "recordId.link", as the buy command names the offer.
[[nodiscard]] std::string OfferName(const progression::UpgradeManager& shop, const progression::UpgradeInfo& offer);
/// One offer: `id`, `type`, `target`, `currency`, `price`, `visible`, `accessible`, `repeatable`.
[[nodiscard]] nlohmann::ordered_json DescribeOffer(const progression::UpgradeManager& shop,
                                                   const progression::UpgradeInfo& offer);
/// The `gold`, `medals`, `gasoline` and `boxes` lists in shop order.
[[nodiscard]] nlohmann::ordered_json DescribeShop(const progression::UpgradeManager& shop);

}  // namespace gravetap::app
