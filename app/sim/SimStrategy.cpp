// Gains are estimates in doubles: they only rank purchases, the game pays the exact price. A shop
// upgrade for everyone counts the Hand at the tapping rate, so the idle tapper never pays for it.
#include "app/sim/SimStrategy.h"

#include <algorithm>

#include "game/bignum/InfInt.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/config/CharacterBalanceData.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/config/WeaponData.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "game/shared/UpgradeType.h"

namespace gravetap::app {

namespace {

using shared::Character;
using shared::ResourceType;
using shared::UpgradeType;

/// What a defender not hired yet would deal a second with its first weapon at level 1.
double HireDps(const combat::CharModel& model, const save::ProfileManager& profile) {
    // Mirrors a hired defender's damage from its balance row, since one not hired is valued
    // without asking its controller. A row without a cooldown of its own takes the weapon's, and
    // the floor of 1e-3 keeps a zero cooldown from dividing by zero.
    const config::CharacterBalanceData& row = *model.Data();
    const config::WeaponData& weapon = row.Weapons().front();
    const double cooldown = row.CooldownSeconds() > 0.0F ? row.CooldownSeconds() : weapon.cooldown;
    // MedalsProfit is a percentage per medal: 50 medals at 2 percent give 1 + 50 * 2 / 100 = 2,
    // which doubles the damage.
    const double medals = 1.0 + profile.Medals().ToDouble() * profile.MedalsProfit() / 100.0;
    return row.DamageBase().ToDouble() * weapon.damageBonus * medals / std::max(cooldown, 1e-3);
}

double LevelGain(combat::CharController& animal) {
    return animal.NextLevelDPS().ToDouble() - animal.DPS().ToDouble();
}

bool IsForSale(const progression::UpgradeManager& shop, const progression::UpgradeInfo& offer) {
    // Lets through just the three types OfferGain can value; another type would come out as a gain
    // of 0 there.
    const UpgradeType type = offer.Data().UpgradeType;
    return offer.IsVisible() && shop.CheckUpgradeAccess(type) &&
           (type == UpgradeType::MultiProfit || type == UpgradeType::SpeedUp || type == UpgradeType::Upgrade);
}

}  // namespace

double SimStrategy::TapRate(const combat::HandController& hand) const noexcept {
    const double cooldown = hand.Cooldown().TotalSeconds();
    // With 5 taps a second and a cooldown of 0.25 s the Hand reaches min(5, 4) = 4. A zero
    // cooldown sets no limit, and testing it first avoids the division.
    return cooldown > 0.0 ? std::min(_tapsPerSecond, 1.0 / cooldown) : _tapsPerSecond;
}

double SimStrategy::TapDps(const combat::HandController& hand) const noexcept {
    return hand.Damage().ToDouble() * TapRate(hand);
}

double SimStrategy::RosterDps(combat::CharacterCollection& roster) {
    double dps = 0.0;
    for (const combat::CharController* animal : roster.Animals()) {
        if (animal->IsPurchased()) {
            dps += animal->DPS().ToDouble();
        }
    }
    // The tank and its tankist are looked up by name and may be absent, hence the null check
    // before asking whether they are purchased.
    for (const Character tankForce : {Character::Tankist, Character::Tank}) {
        if (const combat::CharController* fighter = roster.Find(tankForce); fighter != nullptr && fighter->IsPurchased()) {
            dps += fighter->DPS().ToDouble();
        }
    }
    return dps;
}

bool SimStrategy::IsBetter(const SimPick& candidate, const std::optional<SimPick>& best, bool cheapest) const noexcept {
    // Rejecting a price of zero or less also keeps the ratio below from dividing by zero. A pick
    // that adds no damage is dropped even when only the price is compared.
    if (candidate.gain <= 0.0 || candidate.price <= 0.0) {
        return false;
    }
    if (!best) {
        return true;
    }
    if (cheapest) {
        return candidate.price < best->price;
    }
    // Damage per gold decides: 30 for 100 gold (0.3) beats 50 for 200 (0.25). The comparison is
    // strict, so on a tie the pick considered first stays.
    return candidate.gain / candidate.price > best->gain / best->price;
}

// Sums what the offer's targets deal now and what one more level would add to them, then turns
// that into a gain according to the offer's type. The Hand is kept apart from the defenders
// because its damage counts per touch and has to be multiplied by a tapping rate.
double SimStrategy::OfferGain(root::GameInstaller& game, const progression::UpgradeInfo& offer) const {
    combat::CharacterCollection& roster = game.GetCharacterCollection();
    combat::HandController& hand = roster.Hand();
    const config::UpgradeBalanceData& data = offer.Data();
    const bool forHand = data.Character == Character::All || data.Character == Character::Hand;
    const double parameter = data.Parameter;
    // The defenders it reaches: every hired one, or its own.
    double rosterDps = 0.0;
    double levelGain = 0.0;
    for (combat::CharController* animal : roster.Animals()) {
        if (animal->IsPurchased() && (data.Character == Character::All || data.Character == animal->GetCharacter())) {
            rosterDps += animal->DPS().ToDouble();
            levelGain += LevelGain(*animal);
        }
    }
    const double handDamage = hand.Damage().ToDouble();
    const double handRate = TapRate(hand);
    switch (data.UpgradeType) {
        case UpgradeType::MultiProfit:
            // The parameter is a multiplier on damage, so only the part above 1 is gain: a factor
            // of 3 on 100 damage a second adds 200.
            return (rosterDps + (forHand ? handDamage * handRate : 0.0)) * (parameter - 1.0);
        case UpgradeType::SpeedUp: {
            const double cooldown = hand.Cooldown().TotalSeconds();
            // A faster Hand helps only up to the tapping rate. With 5 taps a second, a cooldown of
            // 0.25 s and a parameter of 2, the rate goes from 4 to min(5, 8) = 5, a gain of one
            // touch a second. Without a cooldown nothing is gained.
            const double fasterRate = cooldown > 0.0 ? std::min(_tapsPerSecond, parameter / cooldown) : handRate;
            return rosterDps * (parameter - 1.0) + (forHand ? handDamage * (fasterRate - handRate) : 0.0);
        }
        case UpgradeType::Upgrade: {
            const double handLevel = hand.NextLevelDamage(false).ToDouble() - handDamage;
            // The parameter counts levels here, and each is valued like the next one: 10 levels at
            // 12 damage a second give 120.
            return (levelGain + (forHand ? handLevel * handRate : 0.0)) * parameter;
        }
        default:
            return 0.0;
    }
}

// Puts the Hand's level, each defender's hire or level and the gold offers through one comparison.
// The result may cost more than the budget, and the budget may exceed the gold held, so a caller
// has to check the price before buying.
std::optional<SimPick> SimStrategy::NextGoldPick(root::GameInstaller& game, double budget) const {
    if (_kind == SimStrategyKind::Idle) {
        return std::nullopt;
    }
    combat::CharacterCollection& roster = game.GetCharacterCollection();
    const save::ProfileManager& profile = game.GetProfileManager();
    // The best value the budget reaches; a pick it does not reach would keep the gold idle for
    // long while cheaper ones pay. The cheapest of all stands in when the budget reaches none.
    std::optional<SimPick> best;
    std::optional<SimPick> cheapest;
    const bool byPrice = _kind == SimStrategyKind::Cheapest;
    const auto consider = [&](const SimPick& candidate) {
        if (candidate.price <= budget && IsBetter(candidate, best, byPrice)) {
            best = candidate;
        }
        // Tracked without looking at the budget, and by price whatever the strategy, so there is a
        // goal to save for when nothing is within reach.
        if (IsBetter(candidate, cheapest, true)) {
            cheapest = candidate;
        }
    };
    combat::HandController& hand = roster.Hand();
    consider(SimPick{SimPick::Kind::LevelUp, Character::Hand, nullptr, hand.Model().UpgradePrice().ToDouble(),
                     (hand.NextLevelDamage(false).ToDouble() - hand.Damage().ToDouble()) * TapRate(hand)});
    for (combat::CharController* animal : roster.Animals()) {
        const Character character = animal->GetCharacter();
        if (animal->IsPurchased()) {
            consider(SimPick{SimPick::Kind::LevelUp, character, nullptr, animal->Model().UpgradePrice().ToDouble(),
                             LevelGain(*animal)});
        } else {
            consider(SimPick{SimPick::Kind::Hire, character, nullptr, animal->HirePrice().ToDouble(),
                             HireDps(animal->Model(), profile)});
        }
    }
    progression::UpgradeManager& shop = game.GetUpgradeManager();
    if (const auto* offers = shop.GetUpgradesByPriceType(ResourceType::Gold)) {
        for (progression::UpgradeInfo* offer : *offers) {
            // An offer may have no price, so this is tested before it is read.
            if (IsForSale(shop, *offer) && offer->Price()) {
                consider(SimPick{SimPick::Kind::Offer, offer->Data().Character, offer, offer->Price()->ToDouble(),
                                 OfferGain(game, *offer)});
            }
        }
    }
    // Both are empty when no candidate adds damage, and then nothing is returned.
    return best ? best : cheapest;
}

// Weighs each affordable medal offer's gain against the damage lost with the medals it costs, and
// returns the one with the largest surplus.
progression::UpgradeInfo* SimStrategy::MedalPick(root::GameInstaller& game) const {
    if (_kind == SimStrategyKind::Idle) {
        return nullptr;
    }
    const save::ProfileManager& profile = game.GetProfileManager();
    const double medals = profile.Medals().ToDouble();
    if (medals <= 0.0) {
        return nullptr;
    }
    combat::CharacterCollection& roster = game.GetCharacterCollection();
    const double dps = RosterDps(roster) + TapDps(roster.Hand());
    // Each medal held adds its share of the damage; spending them takes that share away.
    const double perMedal = profile.MedalsProfit() / 100.0;
    // Dividing by the present medal bonus gives the damage without medals, and perMedal of that is
    // what one medal adds. With 220 damage a second, 10 medals and 1 percent each, it is 220 *
    // 0.01 / 1.1 = 2, so an offer costing 5 medals must add more than 10.
    const double medalShare = dps * perMedal / (1.0 + medals * perMedal);
    progression::UpgradeManager& shop = game.GetUpgradeManager();
    progression::UpgradeInfo* best = nullptr;
    double bestNet = 0.0;
    if (const auto* offers = shop.GetUpgradesByPriceType(ResourceType::Medals)) {
        for (progression::UpgradeInfo* offer : *offers) {
            if (!IsForSale(shop, *offer) || !offer->Price() ||
                !profile.CanSpendResource(ResourceType::Medals, *offer->Price())) {
                continue;
            }
            const double net = OfferGain(game, *offer) - medalShare * offer->Price()->ToDouble();
            // bestNet starts at 0, so an offer that merely breaks even is not picked.
            if (net > bestNet) {
                best = offer;
                bestNet = net;
            }
        }
    }
    return best;
}

}  // namespace gravetap::app
