// Catalogue rows are checked where they are read, so the shop never meets an offer it cannot price
// or place: box offers have no place in the medals list, and gasoline is a plain count.
#include "game/config/UpgradeConfigData.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "game/bignum/InfInt.h"

namespace gravetap::config {
namespace {

// Turns an authored catalogue row into the record that offers use, in two stages sharing one price
// parser. Read takes the fields from the reader and reports a bad value through Fail under the key
// at fault. ToBalanceData converts the row later and parses the price again, because a row filled
// in by code has not passed through Read. The parser accepts a text only if from_chars consumes
// all of it and the number fits: "250" gives 250, while "2.5", "250g" and an empty text give
// nullopt.
std::optional<int> ParseGasolinePrice(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

UpgradeConfigData UpgradeConfigData::Read(const engine::ConfigReader& reader) {
    UpgradeConfigData row;
    row.upgradeType = reader.ReadEnum<shared::UpgradeType>("upgradeType");
    if (row.upgradeType == shared::UpgradeType::Unknown) {
        reader.Fail("upgradeType", "\"Unknown\" is no upgrade");
    }
    // A factor of zero would wipe a defender's damage for good; zero seconds or boxes sell nothing.
    row.parameter = reader.ReadIntAtLeast("parameter", 1);
    row.character = reader.ReadEnum<shared::Character>("character");
    if (row.character == shared::Character::Tankist || row.character == shared::Character::Tank) {
        reader.Fail("character", fmt::format("{} takes no upgrades; it follows the animals",
                                             engine::EnumName(row.character)));
    }
    row.priceType = reader.ReadEnum<shared::ResourceType>("priceType");
    const bool inMarketCurrency = row.priceType == shared::ResourceType::Gold ||
                                  row.priceType == shared::ResourceType::Medals ||
                                  row.priceType == shared::ResourceType::Gasoline;
    if (!inMarketCurrency) {
        reader.Fail("priceType", fmt::format("offers are priced in Gold, Medals or Gasoline, found {}",
                                             engine::EnumName(row.priceType)));
    }
    // IsBoxType compares enumerator order, so a type added after SpeedUp falls under this rule as
    // well.
    if (IsBoxType(row.upgradeType) && row.priceType == shared::ResourceType::Medals) {
        reader.Fail("priceType", "box offers are priced in Gold or Gasoline");
    }
    row.price = reader.ReadNonNegativeDecimalText("price");
    // Only the fit is tested here; the number is dropped and the row keeps the text. Gold and
    // Medals skip the test because their prices become InfInt: with a 32-bit int, "3000000000"
    // passes as a Gold price and fails as a Gasoline one.
    if (row.priceType == shared::ResourceType::Gasoline && !ParseGasolinePrice(row.price)) {
        reader.Fail("price", fmt::format("a gasoline price must fit an int, found \"{}\"", row.price));
    }
    row.repeatable = reader.ReadBool("repeatable");
    // Comes after the last read, since a key not yet read at this point would be reported as
    // unread.
    reader.WarnUnreadKeys();
    return row;
}

UpgradeBalanceData UpgradeConfigData::ToBalanceData(int id) const {
    UpgradeBalanceData record;
    record.Id = id;
    record.UpgradeType = upgradeType;
    record.Parameter = parameter;
    record.Character = character;
    record.PriceType = priceType;
    record.Repeatable = repeatable;
    // The currency decides which price field is filled; the other keeps its default, so Price
    // stays empty for gasoline and PriceGasoline stays 0 for the rest.
    if (priceType == shared::ResourceType::Gasoline) {
        const std::optional<int> gasoline = ParseGasolinePrice(price);
        if (!gasoline) {
            throw std::invalid_argument(fmt::format("upgrade {}: gasoline price \"{}\" is not an int", id, price));
        }
        record.PriceGasoline = *gasoline;
    } else {
        std::optional<bignum::InfInt> big = bignum::InfInt::TryParse(price);
        // The test for a value comes first because the sign can be asked only of a parsed number.
        if (!big || big->IsNegative()) {
            throw std::invalid_argument(fmt::format("upgrade {}: price \"{}\" is not a whole amount", id, price));
        }
        record.Price.emplace(std::move(*big));
    }
    return record;
}

}  // namespace gravetap::config
