// A bought gold or medal offer leaves the shop, so its entry is taken before the purchase; the jump
// of a time travel is the game's own (its window applies it once open, else it applies at once).
#include "app/drive/ShopOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "app/drive/ShopReport.h"
#include "engine/enums/EnumNames.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/waves/ZombieManager.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;
using progression::UpgradeManager;
using shared::ResourceType;

// Accepts the text only if the number uses all of it: "12" passes, while "12x", " 12", "+12", an
// empty text and a number too big for int fail. A minus sign is allowed.
bool ParseWhole(std::string_view text, int& into) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, into);
    return error == std::errc{} && last == end && !text.empty();
}

/// "12.0", or {"id":12,"link":0}.
UpgradeManager::OfferId OfferField(const json& command) {
    const auto found = command.find("offer");
    if (found == command.end()) {
        throw CommandError("missing \"offer\"");
    }
    UpgradeManager::OfferId id;
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        // Splits at the first dot, so "12.0" gives record 12 and link 0, while "1.2.3" leaves
        // "2.3" for the link and is refused. Text that fails either half drops to the throw at the
        // end.
        const std::size_t dot = text.find('.');
        if (dot != std::string::npos && ParseWhole(std::string_view(text).substr(0, dot), id.recordId) &&
            ParseWhole(std::string_view(text).substr(dot + 1), id.link)) {
            return id;
        }
    } else if (found->is_object()) {
        // The limits are those of int, so the casts below lose nothing.
        constexpr long long Lowest = std::numeric_limits<int>::min();
        constexpr long long Highest = std::numeric_limits<int>::max();
        return {static_cast<int>(WholeField(*found, "id", Lowest, Highest)),
                static_cast<int>(WholeField(*found, "link", Lowest, Highest))};
    }
    throw CommandError("\"offer\" must be an offer id such as \"12.0\" (the record, a dot, the link)");
}

// Serves both as the word in the refusal and as the key of the remaining amount in the reply, so a
// change here changes what automation reads.
std::string CurrencyKey(ResourceType currency) {
    switch (currency) {
        case ResourceType::Medals:
            return "medals";
        case ResourceType::Gasoline:
            return "gasoline";
        default:
            return "gold";
    }
}

// An offer without a big-number price is priced in gasoline, and that price is given instead.
std::string PriceText(const progression::UpgradeInfo& offer) {
    return offer.Price() ? offer.Price()->ToFullString() : std::to_string(offer.PriceGasoline());
}

std::string AmountText(const save::ProfileManager& profile, ResourceType currency) {
    switch (currency) {
        case ResourceType::Medals:
            return profile.Medals().ToFullString();
        case ResourceType::Gasoline:
            return std::to_string(profile.Gasoline());
        default:
            return profile.Gold().ToFullString();
    }
}

// Differs from AmountText for gasoline alone, which goes into the reply as a number instead of
// text.
json Amount(const save::ProfileManager& profile, ResourceType currency) {
    if (currency == ResourceType::Gasoline) {
        return profile.Gasoline();
    }
    return AmountText(profile, currency);
}

}  // namespace

// Refuses in a fixed order: unknown offer, not visible, locked type, time travel already running,
// too little currency. Then it describes the offer, tops up the shop, buys, and tops up again
// before replying.
json ShopOrders::Buy(const json& command) {
    const UpgradeManager::OfferId id = OfferField(command);
    UpgradeManager& shop = _game.GetUpgradeManager();
    save::ProfileManager& profile = _game.GetProfileManager();
    const std::string name = fmt::format("{}.{}", id.recordId, id.link);
    // The pointer is looked up afresh for each order, since the shop's offers change with
    // purchases.
    progression::UpgradeInfo* offer = shop.FindOffer(id);
    if (offer == nullptr) {
        throw CommandError(fmt::format("there is no offer \"{}\" in the shop (see the state's upgrades)", name));
    }
    const config::UpgradeBalanceData& data = offer->Data();
    const std::string type = engine::EnumName(data.UpgradeType);
    if (!offer->IsVisible()) {
        throw CommandError(fmt::format("offer \"{}\" ({}) is shown once {} is hired", name, type,
                                       engine::EnumName(data.Character)));
    }
    if (!shop.CheckUpgradeAccess(data.UpgradeType)) {
        throw CommandError(fmt::format("offer \"{}\" ({}) is locked: the shop does not sell it yet", name, type));
    }
    // Remembered for two uses: the check that no other jump is running, and the extra reply field
    // after the purchase.
    const bool isTimeTravel = data.UpgradeType == shared::UpgradeType::TimeTravel;
    if (isTimeTravel && _game.GetZombieManager().IsTimeTravelLocked()) {
        throw CommandError(fmt::format("offer \"{}\" is a time travel, and one is running now", name));
    }
    // An offer priced in gasoline has no big-number price, so zero stands in for it; the check
    // below receives both prices along with the currency they are meant for.
    const bignum::InfInt& price = offer->Price() ? *offer->Price() : bignum::InfInt::Zero;
    if (!profile.CanSpendResource(data.PriceType, price, offer->PriceGasoline())) {
        throw CommandError(fmt::format("offer \"{}\" costs {} {}, you have {}", name, PriceText(*offer),
                                       CurrencyKey(data.PriceType), AmountText(profile, data.PriceType)));
    }
    json bought = DescribeOffer(shop, *offer);
    TopUp();
    // The top-up only adds dearer copies at the end of a chain: the offer is still the one asked for.
    if (!shop.BuyUpgrade(*offer)) {
        throw CommandError(fmt::format("the shop cannot deliver offer \"{}\" ({})", name, type));
    }
    // The purchase may have taken an offer out of the shop, so the lists are checked again before
    // the order returns.
    TopUp();
    // The second key depends on the currency: a medal offer replies "medals" with the medals left,
    // and the other currencies do not appear.
    json reply{{"offer", std::move(bought)}, {CurrencyKey(data.PriceType), Amount(profile, data.PriceType)}};
    if (isTimeTravel) {
        reply["timeTravel"] = data.Parameter;
    }
    return reply;
}

// Covers gold and medals; gasoline offers are not topped up here.
void ShopOrders::TopUp() {
    UpgradeManager& shop = _game.GetUpgradeManager();
    shop.CheckVisibleUpgradesCount(ResourceType::Gold);
    shop.CheckVisibleUpgradesCount(ResourceType::Medals);
}

}  // namespace gravetap::app
