// The built-in player's shopping on the shipped game: what each strategy picks for the gold it has
// and will soon have, and a hire's estimated damage against what the hired defender deals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "app/drive/RosterOrders.h"
#include "app/sim/SimStrategy.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharacterCollection.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::tests {
namespace {

using app::SimPick;
using app::SimStrategy;
using app::SimStrategyKind;

TEST(SimStrategy, BestValueSavesOnlyForWhatTheBudgetReachesAndOtherwiseTakesTheCheapest) {
    HeadlessGame game;
    game.RunFrames(2);
    root::GameInstaller& installer = game.session.Game();
    const SimStrategy bestValue(SimStrategyKind::BestValue, 5.0);
    const SimStrategy cheapest(SimStrategyKind::Cheapest, 5.0);

    const std::optional<SimPick> cheapestPick = cheapest.NextGoldPick(installer, 1e300);
    const std::optional<SimPick> bestPick = bestValue.NextGoldPick(installer, 1e300);
    ASSERT_TRUE(cheapestPick && bestPick);
    EXPECT_GE(bestPick->gain / bestPick->price, cheapestPick->gain / cheapestPick->price);

    // A budget that reaches nothing: the cheapest stands in, as the one to save for.
    const std::optional<SimPick> broke = bestValue.NextGoldPick(installer, 0.0);
    ASSERT_TRUE(broke);
    EXPECT_EQ(broke->price, cheapestPick->price);
    // A budget that reaches the cheapest only.
    const std::optional<SimPick> tight = bestValue.NextGoldPick(installer, cheapestPick->price);
    ASSERT_TRUE(tight);
    EXPECT_LE(tight->price, cheapestPick->price);

    EXPECT_FALSE(SimStrategy(SimStrategyKind::Idle, 5.0).NextGoldPick(installer, 1e300));
    EXPECT_EQ(SimStrategy(SimStrategyKind::BestValue, 0.0).TapDps(installer.GetCharacterCollection().Hand()), 0.0)
        << "the idle tapper's Hand deals nothing";
}

TEST(SimStrategy, AHiresEstimateIsWhatTheHiredDefenderDeals) {
    HeadlessGame game;
    game.RunFrames(2);
    root::GameInstaller& installer = game.session.Game();
    installer.GetProfileManager().AddGold(bignum::InfInt(100000));
    const SimStrategy strategy(SimStrategyKind::Cheapest, 5.0);
    app::RosterOrders orders(installer.GetProfileManager(), installer.GetCharacterCollection(),
                             installer.GetTimersManager());
    // The Hand's first levels are cheaper than any hire; once they are bought the first hire is next.
    std::optional<SimPick> hire = strategy.NextGoldPick(installer, 1e300);
    for (int level = 0; level < 20 && hire && hire->kind == SimPick::Kind::LevelUp; ++level) {
        static_cast<void>(orders.Upgrade(nlohmann::ordered_json{{"character", "Hand"}}));
        hire = strategy.NextGoldPick(installer, 1e300);
    }
    ASSERT_TRUE(hire);
    ASSERT_EQ(hire->kind, SimPick::Kind::Hire);
    const double before = SimStrategy::RosterDps(installer.GetCharacterCollection());
    static_cast<void>(orders.Hire(nlohmann::ordered_json{{"character", engine::EnumName(hire->character)}}));
    EXPECT_DOUBLE_EQ(SimStrategy::RosterDps(installer.GetCharacterCollection()) - before, hire->gain);
}

}  // namespace
}  // namespace gravetap::tests
