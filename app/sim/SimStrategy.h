// The built-in player's shopping: every gold purchase the game offers (a hire, a level-up of the
// Hand or a defender, a shop upgrade) valued by the damage per second it adds, and the medal offers
// worth the medals they take.
#pragma once

#include <optional>

#include "app/sim/SimOptions.h"
#include "game/shared/Character.h"

namespace gravetap::combat {
class CharacterCollection;
class HandController;
}  // namespace gravetap::combat
namespace gravetap::progression {
class UpgradeInfo;
}  // namespace gravetap::progression
namespace gravetap::root {
class GameInstaller;
}  // namespace gravetap::root

namespace gravetap::app {

/// One purchase and what it is worth.
struct SimPick {
    enum class Kind { Hire, LevelUp, Offer };
    Kind kind = Kind::LevelUp;
    /// The fighter hired or levelled up.
    shared::Character character = shared::Character::Hand;
    /// The shop's offer; valid until the next purchase.
    progression::UpgradeInfo* offer = nullptr;
    double price = 0.0;
    /// Damage per second it adds, estimated.
    double gain = 0.0;
};

class SimStrategy {
public:
    SimStrategy(SimStrategyKind kind, double tapsPerSecond) noexcept : _kind(kind), _tapsPerSecond(tapsPerSecond) {}

    /// The next gold purchase among those `budget` gold pays (what is held and what comes in soon),
    /// or the cheapest when it pays none; nothing when the strategy buys nothing or nothing adds damage.
    [[nodiscard]] std::optional<SimPick> NextGoldPick(root::GameInstaller& game, double budget) const;
    /// An affordable medal offer that adds more damage than the medals it costs were giving; null when none.
    [[nodiscard]] progression::UpgradeInfo* MedalPick(root::GameInstaller& game) const;

    /// The Hand's touches a second: the tapping rate, or its cooldown when that is slower.
    [[nodiscard]] double TapRate(const combat::HandController& hand) const noexcept;
    [[nodiscard]] double TapDps(const combat::HandController& hand) const noexcept;
    /// What the hired defenders, the tankist and the tank deal a second.
    [[nodiscard]] static double RosterDps(combat::CharacterCollection& roster);

private:
    [[nodiscard]] bool IsBetter(const SimPick& candidate, const std::optional<SimPick>& best,
                                bool cheapest) const noexcept;
    [[nodiscard]] double OfferGain(root::GameInstaller& game, const progression::UpgradeInfo& offer) const;

    SimStrategyKind _kind;
    double _tapsPerSecond;
};

}  // namespace gravetap::app
