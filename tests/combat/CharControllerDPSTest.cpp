// Damage per second: the damage over the whole seconds of the cooldown, and for a cooldown under a
// second (no whole second to divide by) over its milliseconds, scaled back to a second.
#include <gtest/gtest.h>

#include <vector>

#include "tests/combat/DefenderFieldRig.h"

namespace gravetap::combat {
namespace {

struct DPSCase {
    const char* name;
    float cooldownSeconds;
    long expected;
};

class CharControllerDPSTest : public rig::DefenderField, public ::testing::WithParamInterface<DPSCase> {
protected:
    /// A Panda of damage 100 (base 100, weapon bonus 1) with `cooldownSeconds` of its own.
    static config::CharacterConfigAsset PandaWith(float cooldownSeconds) {
        config::CharacterData row;
        row.character = shared::Character::Panda;
        row.priceCreate = "500";
        row.priceUpgradeBase = "100";
        row.priceUpgradeMultiplier = 1.5F;
        row.damageBase = "100";
        row.cooldown = cooldownSeconds;
        row.weaponsConfig.Add(Weapon("PandaGun"));
        row.puzzleIds.emplace_back("PandaGun");
        config::CharacterConfigAsset asset(std::vector<config::CharacterData>{row});
        asset.Init();
        return asset;
    }
};

TEST_P(CharControllerDPSTest, DividesTheDamageByTheCooldown) {
    const DPSCase& dpsCase = GetParam();
    const config::CharacterConfigAsset pandaRoster = PandaWith(dpsCase.cooldownSeconds);
    CharModel::Factory models{{milestones, profile, pandaRoster, puzzles, clock}};
    const CharController::Services own{.modelFactory = models,
                                       .characters = pandaRoster,
                                       .animationPool = animation.animationPool,
                                       .queueFactory = characterQueues,
                                       .damageFactory = damageFactory,
                                       .dotFactory = dotFactory,
                                       .projectiles = *projectilePool,
                                       .physics = world,
                                       .gameConfig = gameConfig,
                                       .hud = nullptr,
                                       .fxManager = nullptr,
                                       .sound = nullptr};
    const rig::Defender panda = Build(shared::Character::Panda, DefenderPosition, AreaCentre, &own);
    panda->OnBuyCharacter(*pandaRoster.GetCharacterData(shared::Character::Panda).GetWeaponData(0), {});
    ASSERT_EQ(panda->Damage(), bignum::InfInt(100));
    EXPECT_EQ(panda->DPS(), bignum::InfInt(dpsCase.expected)) << panda->DPS().DebugToString();
}

INSTANTIATE_TEST_SUITE_P(
    Cooldowns, CharControllerDPSTest,
    ::testing::Values(DPSCase{"OneSecond", 1.0F, 100}, DPSCase{"TwoAndAHalfSecondsCountAsTwo", 2.5F, 50},
                      DPSCase{"JustUnderTwoCountsAsOne", 1.99F, 100}, DPSCase{"HalfASecond", 0.5F, 200},
                      DPSCase{"ThreeTenthsRoundDown", 0.3F, 333}, DPSCase{"TwoMilliseconds", 0.002F, 50'000},
                      // No cooldown at all is one tick: counted as one millisecond, never a division by zero.
                      DPSCase{"NoCooldown", 0.0F, 100'000}),
    [](const ::testing::TestParamInfo<DPSCase>& param) { return param.param.name; });

}  // namespace
}  // namespace gravetap::combat
