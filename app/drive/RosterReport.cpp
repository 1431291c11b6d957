// An animal that was never hired holds no weapon yet: its weapon and damage type read null, its
// damage and cooldown 0.
#include "app/drive/RosterReport.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/drive/ReportNumbers.h"
#include "engine/enums/EnumNames.h"
#include "engine/time/TimeSpan.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/save/ProfileManager.h"
#include "game/shared/TimerType.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;

// The amount comes in as ready JSON, so a caller chooses its form: text for the big numbers, a
// plain number for gasoline.
json Currency(const save::ProfileManager& profile, shared::ResourceType type, json amount) {
    return json{{"amount", std::move(amount)}, {"text", profile.GetCurrencyString(type)}};
}

// The ids keep the row's order, so an id's position here is the index that a hire order takes as
// "weapon". A row without weapons gives an empty array, not null.
json WeaponIds(const config::CharacterBalanceData& row) {
    json ids = json::array();
    for (const config::WeaponData& weapon : row.Weapons()) {
        ids.push_back(weapon.id);
    }
    return ids;
}

// Finds the model behind a fighter's entry. The Hand has its own controller; the others are looked
// up in the roster, and one that is absent throws, so callers that are unsure must ask Find first.
const combat::CharModel& ModelOf(combat::CharacterCollection& roster, shared::Character character) {
    if (character == shared::Character::Hand) {
        return roster.Hand().Model();
    }
    const combat::CharController* controller = roster.Find(character);
    if (controller == nullptr) {
        throw std::invalid_argument("no fighter " + engine::EnumName(character) + " in the roster");
    }
    return controller->Model();
}

/// What the next level-up would make of the damage per second; null for the tankist and the tank,
/// which are never levelled up. The HandDD boost counts while its time runs: asking the timers
/// whether it runs could end it, and a read changes nothing.
json NextLevelDps(combat::CharacterCollection& roster, boosts::TimersManager& timers,
                  shared::Character character) {
    if (character == shared::Character::Hand) {
        // Time left above zero counts as boosted; exactly zero is already over.
        const bool isBoosted = timers.GetTimeToEnd(shared::TimerType::HandDD) > engine::TimeSpan::Zero();
        return roster.Hand().NextLevelDamage(isBoosted).ToFullString();
    }
    // These two leave before the lookup, so their null does not depend on whether the battlefield
    // has them.
    if (character == shared::Character::Tankist || character == shared::Character::Tank) {
        return nullptr;
    }
    combat::CharController* controller = roster.Find(character);
    // Both branches are wrapped in json because a conditional needs one common type, and text and
    // null have none.
    return controller != nullptr ? json(controller->NextLevelDPS().ToFullString()) : json(nullptr);
}

}  // namespace

// Gold and medals are big numbers and go out as full decimal text; gasoline goes out as the value
// the profile returns.
json DescribeProfile(const save::ProfileManager& profile) {
    return json{
        {"gold", Currency(profile, shared::ResourceType::Gold, profile.Gold().ToFullString())},
        {"medals", Currency(profile, shared::ResourceType::Medals, profile.Medals().ToFullString())},
        {"gasoline", Currency(profile, shared::ResourceType::Gasoline, profile.Gasoline())},
    };
}

// Builds one entry from the model (level, weapon, damage, cooldown), its balance row (weapon ids,
// hire price) and the roster (damage per second). A fighter missing from the roster throws in
// ModelOf before anything is built.
json DescribeFighter(combat::CharacterCollection& roster, boosts::TimersManager& timers,
                     shared::Character character) {
    const combat::CharModel& model = ModelOf(roster, character);
    const config::CharacterBalanceData& row = *model.Data();
    // Null until the fighter holds a weapon, so the id and the damage type below test it before
    // reading.
    const config::WeaponData* weapon = model.Weapon();
    json fighter{
        {"character", engine::EnumName(character)},
        {"hired", model.IsPurchased()},
        {"level", model.Level()},
        {"weaponIndex", model.WeaponIndex()},
        {"weaponId", weapon != nullptr ? json(weapon->id) : json(nullptr)},
        {"weapons", WeaponIds(row)},
        {"damage", model.Damage().ToFullString()},
        {"damageType", weapon != nullptr ? json(engine::EnumName(weapon->damageType)) : json(nullptr)},
        {"cooldown", Rounded(model.Cooldown().TotalSeconds(), 1e6)},
        {"dps", roster.GetDPS(character).ToFullString()},
        {"nextDps", NextLevelDps(roster, timers, character)},
        {"upgradePrice", model.UpgradePrice().ToFullString()},
    };
    // The Hand's entry has no "hirePrice" key at all, rather than a null one, so a reader must
    // test for the key.
    if (character != shared::Character::Hand) {
        fighter["hirePrice"] = row.HirePrice().ToFullString();
    }
    return fighter;
}

json DescribeRoster(combat::CharacterCollection& roster, boosts::TimersManager& timers) {
    json fighters = json::array();
    fighters.push_back(DescribeFighter(roster, timers, shared::Character::Hand));
    // Each animal is listed whether hired or not; its "hired" member tells which.
    for (const combat::CharController* animal : roster.Animals()) {
        fighters.push_back(DescribeFighter(roster, timers, animal->GetCharacter()));
    }
    return fighters;
}

json DescribeTankForces(combat::CharacterCollection& roster, boosts::TimersManager& timers) {
    json fighters = json::array();
    // The order is fixed, tankist before tank. The Find test is needed because DescribeFighter
    // throws for a fighter that is absent; with neither present the result is an empty array.
    for (const shared::Character fighter : {shared::Character::Tankist, shared::Character::Tank}) {
        if (roster.Find(fighter) != nullptr) {
            fighters.push_back(DescribeFighter(roster, timers, fighter));
        }
    }
    return fighters;
}

}  // namespace gravetap::app
