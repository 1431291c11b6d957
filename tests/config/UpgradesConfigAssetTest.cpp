// The authored upgrade catalogue: the shipped file loads, sells every kind of offer the game uses in
// each currency, and prices each defender in step with its hire; rows the shop cannot sell are
// refused with the file and the field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "game/bignum/InfInt.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/UpgradesConfigAsset.h"
#include "tests/support/LogCapture.h"

namespace gravetap::config {
namespace {

using nlohmann::json;
using shared::Character;
using shared::ResourceType;
using shared::UpgradeType;

// Given to FromText as the name to show in errors; no file is opened by it.
const char* const ShownName = "data/config/upgrades.json";

std::filesystem::path ShippedFolder() { return app::ShippedDataDir() / "config"; }

// The defenders whose gold offers are measured against a hire price, so All and Hand are left out.
// Both tests of the shipped file use the set: a defender missing here is neither required to have
// an offer nor compared by price.
const std::set<Character> Animals{Character::Panda,    Character::Kitty,    Character::Lizard, Character::Racoon,
                                  Character::Pig,      Character::Hedgehog, Character::Squirrel, Character::Mole};

TEST(UpgradesConfigAsset, ShippedCatalogueSellsEveryKindInEveryCurrency) {
    tests::LogCapture log(spdlog::level::warn);
    const UpgradesConfigAsset asset = UpgradesConfigAsset::Load(ShippedFolder());
    EXPECT_EQ(log.Text(), "") << "no unknown keys";
    // Without rows the loop below would check nothing.
    ASSERT_FALSE(asset.GetData().empty());

    // One pass over the rows fills these sets. Those compared as a whole fail on an unexpected
    // value as well as on a missing one.
    std::set<UpgradeType> types;
    std::set<ResourceType> currencies;
    std::set<ResourceType> boxCurrencies;
    std::set<Character> targets;
    std::set<int> travelSeconds;
    bool repeatable = false;
    for (std::size_t i = 0; i < asset.GetData().size(); ++i) {
        const UpgradeBalanceData& record = asset.GetData()[i];
        // An Id is the row's position plus one, so the first row has Id 1. Putting a row in the
        // middle of the file therefore shifts the Id of each row after it; new rows belong at the
        // end if the existing Ids are to stay.
        EXPECT_EQ(record.Id, static_cast<int>(i) + 1);
        // Compares addresses: the lookup returns the stored record itself, not a copy.
        EXPECT_EQ(asset.GetById(record.Id), &record);
        types.insert(record.UpgradeType);
        currencies.insert(record.PriceType);
        targets.insert(record.Character);
        repeatable = repeatable || record.Repeatable;
        if (IsBoxType(record.UpgradeType)) {
            boxCurrencies.insert(record.PriceType);
        }
        // For this kind the parameter is a length of time in seconds; the four values expected
        // below are 1 hour, 4 hours, 1 day and 7 days.
        if (record.UpgradeType == UpgradeType::TimeTravel) {
            travelSeconds.insert(record.Parameter);
        }
        // A gasoline price is kept as a plain count in PriceGasoline, so the big-number Price is
        // empty for it and filled for the other currencies.
        EXPECT_EQ(record.Price.has_value(), record.PriceType != ResourceType::Gasoline) << record.Id;
    }
    EXPECT_EQ(types, (std::set{UpgradeType::MultiProfit, UpgradeType::SuperMedal, UpgradeType::TimeTravel,
                               UpgradeType::MedalProc, UpgradeType::Upgrade, UpgradeType::SpeedUp, UpgradeType::Giftbox,
                               UpgradeType::GiftboxSuper, UpgradeType::GiftboxWeapon}))
        << "equipment boxes are never accessible, so none is sold";
    EXPECT_EQ(currencies, (std::set{ResourceType::Gold, ResourceType::Medals, ResourceType::Gasoline}));
    // No box is sold for medals, and the reader refuses a row that tries it.
    EXPECT_EQ(boxCurrencies, (std::set{ResourceType::Gold, ResourceType::Gasoline}));
    EXPECT_EQ(travelSeconds, (std::set{3600, 14400, 86400, 604800}));
    EXPECT_TRUE(repeatable);
    EXPECT_TRUE(targets.contains(Character::All));
    EXPECT_TRUE(targets.contains(Character::Hand));
    for (const Character animal : Animals) {
        EXPECT_TRUE(targets.contains(animal)) << engine::EnumName(animal);
    }
    // The Ids run from 1 to the number of rows, so 0 and one past the end are the nearest that
    // must give null.
    EXPECT_EQ(asset.GetById(0), nullptr);
    EXPECT_EQ(asset.GetById(static_cast<int>(asset.GetData().size()) + 1), nullptr);
}

// The same kind of gold offer costs a defender the same multiple of its hire price, so a dearer
// defender's offer is never the cheap way to more damage.
TEST(UpgradesConfigAsset, ShippedGoldOffersOfADefenderFollowItsHirePrice) {
    const UpgradesConfigAsset asset = UpgradesConfigAsset::Load(ShippedFolder());
    const CharacterConfigAsset characters = CharacterConfigAsset::Load(ShippedFolder());
    // The key is the kind of offer with its parameter, and the value is the set of distinct
    // multiples found for it. Hires of 100 and 1000 with offers of 500 and 5000 both insert "5",
    // leaving one element; an offer of 6000 would add "6" and fail the count at the end.
    std::map<std::pair<UpgradeType, int>, std::set<std::string>> ratios;
    for (const UpgradeBalanceData& record : asset.GetData()) {
        if (record.PriceType != ResourceType::Gold || !Animals.contains(record.Character)) {
            continue;
        }
        const bignum::InfInt& hire = characters.GetCharacterData(record.Character).HirePrice();
        // Must stop the test here, because the next lines divide by this price.
        ASSERT_FALSE(hire.IsZero());
        // Integer division drops the remainder, so multiplying back exposes it: 1050 / 100 * 100
        // is 1000, not 1050. Without this check, offers of 1000 and 1050 on a hire of 100 would
        // both be filed as "10" and look equal.
        EXPECT_TRUE((*record.Price / hire * hire) == *record.Price) << record.Id << " is a whole multiple of the hire";
        ratios[{record.UpgradeType, record.Parameter}].insert((*record.Price / hire).ToFullString());
    }
    // Guards against a filter that lets no row through, which would make the loop below pass
    // without comparing anything.
    ASSERT_FALSE(ratios.empty());
    for (const auto& [kind, multiples] : ratios) {
        EXPECT_EQ(multiples.size(), 1U) << engine::EnumName(kind.first) << " " << kind.second;
    }
}

// The row is the inside of one JSON object, without its braces.
struct RefusedCase {
    const char* row;
    const char* field;
};

TEST(UpgradesConfigAsset, RefusesRowsTheShopCannotSell) {
    // No row gives "repeatable", so a case about another field passes only if that field is
    // reported ahead of the missing one; the last row is otherwise valid and reaches it. Prices
    // have to be strings of plain digits, which rules out an exponent, a minus sign and the bare
    // number 500. The gasoline price 2147483648 is one more than a 32-bit int can hold.
    for (const RefusedCase& refused : {
             RefusedCase{R"("upgradeType": "MultiProfit", "parameter": 2, "character": "All", "priceType": "Gold", "price": "1e5")",
                         "upgradeData[0].price"},
             RefusedCase{R"("upgradeType": "MultiProfit", "parameter": 2, "character": "All", "priceType": "Gold", "price": "-5")",
                         "upgradeData[0].price"},
             RefusedCase{R"("upgradeType": "MultiProfit", "parameter": 2, "character": "All", "priceType": "Gold", "price": 500)",
                         "upgradeData[0].price"},
             RefusedCase{R"("upgradeType": "TimeTravel", "parameter": 60, "character": "All", "priceType": "Gasoline", "price": "2147483648")",
                         "upgradeData[0].price"},
             RefusedCase{R"("upgradeType": "MultiProfit", "parameter": 2, "character": "All", "priceType": "Box", "price": "5")",
                         "upgradeData[0].priceType"},
             RefusedCase{R"("upgradeType": "Giftbox", "parameter": 1, "character": "All", "priceType": "Medals", "price": "5")",
                         "upgradeData[0].priceType"},
             RefusedCase{R"("upgradeType": "Unknown", "parameter": 1, "character": "All", "priceType": "Gold", "price": "5")",
                         "upgradeData[0].upgradeType"},
             RefusedCase{R"("upgradeType": "MultiProfit", "parameter": 0, "character": "All", "priceType": "Gold", "price": "5")",
                         "upgradeData[0].parameter"},
             RefusedCase{R"("upgradeType": "MultiProfit", "parameter": 2, "character": "Tank", "priceType": "Gold", "price": "5")",
                         "upgradeData[0].character"},
             RefusedCase{R"("upgradeType": "MultiProfit", "parameter": 2, "character": "All", "priceType": "Gold", "price": "5")",
                         "upgradeData[0].repeatable"},
         }) {
        // Closes the row into a catalogue of a single entry, which is why each expected path
        // starts with upgradeData[0].
        const std::string text = std::string(R"({"upgradeData": [{)") + refused.row + "}]}";
        try {
            (void)UpgradesConfigAsset::Read(engine::ConfigReader::FromText(text, ShownName));
            ADD_FAILURE() << "accepted " << refused.row;
        } catch (const engine::ConfigError& error) {
            EXPECT_EQ(error.File(), ShownName);
            EXPECT_EQ(error.Field(), refused.field) << error.what();
        }
    }
}

// The reader sends the price text to one of two fields by currency and leaves the other unset.
TEST(UpgradesConfigAsset, GasolinePricesAreCountsAndTheOthersBigNumbers) {
    const UpgradesConfigAsset asset = UpgradesConfigAsset::Read(engine::ConfigReader::FromText(
        R"({"upgradeData": [
              {"upgradeType": "MultiProfit", "parameter": 2, "character": "All", "priceType": "Gold",
               "price": "123456789012345678901234567890", "repeatable": true},
              {"upgradeType": "Giftbox", "parameter": 3, "character": "All", "priceType": "Gasoline",
               "price": "2147483647", "repeatable": false}]})",
        ShownName));
    // The records are indexed next, so a wrong size has to end the test.
    ASSERT_EQ(asset.GetData().size(), 2U);
    const UpgradeBalanceData& gold = asset.GetData()[0];
    ASSERT_TRUE(gold.Price.has_value());
    // Thirty digits are far beyond a 64-bit integer, so the price survives only if it is never
    // passed through a built-in number type.
    EXPECT_EQ(gold.Price->ToFullString(), "123456789012345678901234567890");
    EXPECT_EQ(gold.PriceGasoline, 0);
    EXPECT_TRUE(gold.Repeatable);
    const UpgradeBalanceData& gas = asset.GetData()[1];
    EXPECT_FALSE(gas.Price.has_value());
    // The largest 32-bit int is still accepted; one more is refused in the table above.
    EXPECT_EQ(gas.PriceGasoline, 2147483647);
    EXPECT_EQ(gas.Parameter, 3);
    EXPECT_EQ(gas.Id, 2);
}

TEST(UpgradesConfigAsset, RowsBuiltInCodeWithAPriceReadWouldRefuseAreRefused) {
    // Each pair is deduced with const char* as its second type, so texts of different lengths
    // still form one list. The three cover a text without digits, a negative number and a count
    // too large for an int.
    for (const auto& [priceType, price] : {std::pair{ResourceType::Gold, "many"}, std::pair{ResourceType::Medals, "-3"},
                                           std::pair{ResourceType::Gasoline, "99999999999"}}) {
        // Built anew for each price because the constructor call below moves it away.
        UpgradesConfig config;
        config.upgradeData.push_back(UpgradeConfigData{UpgradeType::MultiProfit, 2, Character::All, priceType, price, false});
        // Rows made in code have no file or field to name, so the constructor answers with
        // std::invalid_argument where the reader throws ConfigError.
        EXPECT_THROW(UpgradesConfigAsset{std::move(config)}, std::invalid_argument) << price;
    }
}

}  // namespace
}  // namespace gravetap::config
