// The tankist and the tank come only with the tank boost and the Hand is always hired, so gold hires
// animals only; levels are bought for the Hand and the hired animals.
#include "app/drive/RosterOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "app/drive/RosterReport.h"
#include "engine/enums/EnumNames.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/save/ProfileManager.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;
using shared::Character;

/// Exactly a fighter's name; "All" and numbers are no fighters.
Character CharacterField(const json& command) {
    // The name is compared whole and in its exact case, so "panda" does not find "Panda" and ends
    // at the throw below.
    const std::string name = StringField(command, "character");
    for (const auto& entry : engine::EnumTraits<Character>::Entries) {
        if (entry.value != Character::All && entry.name == name) {
            return entry.value;
        }
    }
    throw CommandError(fmt::format("unknown character \"{}\"", name));
}

// Hire and Upgrade both ask this before they look in the roster, so these two get a refusal that
// names the reason rather than "not on the battlefield".
bool ComesWithTheTank(Character character) noexcept {
    return character == Character::Tankist || character == Character::Tank;
}

/// The weapon of the row named by "weapon" (an index or an id), the first one when not given.
const config::WeaponData& WeaponField(const json& command, const config::CharacterBalanceData& row) {
    const std::string character = engine::EnumName(row.Character());
    const auto found = command.find("weapon");
    // A missing field means weapon 0. An explicit null is not missing: it is found here, matches
    // neither branch below and is refused by the last throw.
    if (found == command.end()) {
        return row.Weapons().front();
    }
    // A JSON 1 takes this branch, while 1.0 is stored as a floating-point number and falls through
    // to the last throw.
    if (found->is_number_integer()) {
        const std::optional<long long> index = WholeValue(*found);
        // The range is checked while the index is still signed: with three weapons 0 to 2 pass,
        // and -1 or 3 is refused before the cast to an unsigned index below.
        if (!index || *index < 0 || *index >= row.GetWeaponsCount()) {
            throw CommandError(fmt::format("\"{}\" has no weapon {} (its weapons are 0 to {})", character,
                                           found->dump(), row.GetWeaponsCount() - 1));
        }
        return row.Weapons()[static_cast<std::size_t>(*index)];
    }
    if (found->is_string()) {
        const std::string& id = found->get_ref<const std::string&>();
        // An id that the row does not know gives null and is refused, with no fallback to the
        // first weapon.
        if (const config::WeaponData* weapon = row.GetWeaponData(id)) {
            return *weapon;
        }
        throw CommandError(fmt::format("\"{}\" has no weapon \"{}\"", character, id));
    }
    throw CommandError("\"weapon\" must be a weapon index or a weapon id");
}

}  // namespace

// Settles the fighter, the weapon and the price before the first change, then pays and hires. A
// new check belongs above SpendResource, or a refused order would already have cost gold.
json RosterOrders::Hire(const json& command) {
    const Character character = CharacterField(command);
    const std::string name = engine::EnumName(character);
    if (character == Character::Hand || ComesWithTheTank(character)) {
        throw CommandError(fmt::format("\"{}\" cannot be hired: gold hires the animals only", name));
    }
    combat::CharController* animal = _roster.Find(character);
    if (animal == nullptr) {
        throw CommandError(fmt::format("\"{}\" is not on the battlefield", name));
    }
    if (animal->IsPurchased()) {
        throw CommandError(fmt::format("\"{}\" is already hired", name));
    }
    const config::CharacterBalanceData& row = *animal->Model().Data();
    // The weapon is resolved before the gold is looked at, so a wrong weapon is reported even when
    // the player could not pay.
    const config::WeaponData& weapon = WeaponField(command, row);
    // The price belongs to the row, so it is the same whichever weapon was chosen.
    const bignum::InfInt& price = row.HirePrice();
    if (!_profile.CanSpendResource(shared::ResourceType::Gold, price)) {
        throw CommandError(fmt::format("not enough gold to hire \"{}\": it costs {}, the gold is {}", name,
                                       price.ToFullString(), _profile.Gold().ToFullString()));
    }
    _profile.SpendResource(shared::ResourceType::Gold, price);
    _roster.BuyCharacter(character, weapon);
    return Done(character);
}

// Follows the order of Hire: the fighter first, then the gold, and the payment and the level-up
// last. One call buys one level.
json RosterOrders::Upgrade(const json& command) {
    const Character character = CharacterField(command);
    const std::string name = engine::EnumName(character);
    if (ComesWithTheTank(character)) {
        throw CommandError(fmt::format("\"{}\" cannot be levelled up with gold", name));
    }
    // The Hand is reached through Hand() rather than Find, so null stands for it here. The check
    // below refuses a null for any other fighter, and from there on null can only mean the Hand.
    const combat::CharController* animal = character == Character::Hand ? nullptr : _roster.Find(character);
    if (character != Character::Hand && animal == nullptr) {
        throw CommandError(fmt::format("\"{}\" is not on the battlefield", name));
    }
    // Being in the roster is not enough: an animal can stand there unhired.
    if (animal != nullptr && !animal->IsPurchased()) {
        throw CommandError(fmt::format("\"{}\" is not hired", name));
    }
    // A copy: the level-up raises the model's price.
    const combat::CharModel& model = animal != nullptr ? animal->Model() : _roster.Hand().Model();
    const bignum::InfInt price(model.UpgradePrice());
    if (!_profile.CanSpendResource(shared::ResourceType::Gold, price)) {
        throw CommandError(
            fmt::format("not enough gold to level up \"{}\": the next level costs {}, the gold is {}", name,
                        price.ToFullString(), _profile.Gold().ToFullString()));
    }
    _profile.SpendResource(shared::ResourceType::Gold, price);
    _roster.UpgradeCharacter(character);
    return Done(character);
}

// Called after the change, so the entry shows the new level or weapon and the gold is what remains
// after paying.
json RosterOrders::Done(Character character) {
    return json{{"fighter", DescribeFighter(_roster, _timers, character)}, {"gold", _profile.Gold().ToFullString()}};
}

}  // namespace gravetap::app
