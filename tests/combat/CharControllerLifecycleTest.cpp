// A defender's life around the fight: the hire shows it, idles it and tells the HUD; the HUD's shot
// bar every step; level-ups and bought upgrades refresh the HUD line of a hired defender only; the
// save entry brings a hired defender back shown and idling, an unhired one hidden, a faulty one not
// at all; and the resets forget the target and empty the areas.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tests/combat/BoughtUpgrade.h"
#include "tests/combat/DefenderFieldRig.h"

namespace gravetap::combat {
namespace {

using zombies::ZombieController;

// Follows a defender from being built, through hire, level-ups and saving, to the resets, and
// checks what the body, the animator and the recording HUD show at each point. Build gives an
// unhired defender and Hire one that has been bought, and the difference decides nearly every
// expectation. The HUD record keeps three separate lists: infos for the hire and later changes,
// lines for the shot bar, and loaded for defenders restored from a save. Which list grows, and by
// how much, is therefore part of each check.
class CharControllerLifecycleTest : public rig::DefenderField {};

TEST_F(CharControllerLifecycleTest, TheHireShowsTheDefenderIdlingAndTellsTheHud) {
    const rig::Defender lizard = Build(shared::Character::Lizard);
    EXPECT_FALSE(lizard->IsPurchased());
    EXPECT_EQ(lizard->HirePrice(), bignum::InfInt(500));
    // Weapon 2 is the Lizard's shotgun, which is why the idle expected below is the shotgun's.
    lizard->OnBuyCharacter(*roster.GetCharacterData(shared::Character::Lizard).GetWeaponData(2), {});
    EXPECT_TRUE(lizard->IsPurchased());
    EXPECT_TRUE(lizard.body->ActiveSelf());
    EXPECT_EQ(PlayingState(lizard), "LizardShotgunIdle");
    ASSERT_EQ(hud.infos.size(), 1U);
    EXPECT_EQ(hud.infos[0].character, shared::Character::Lizard);
    EXPECT_EQ(hud.infos[0].damage, ShotDamage);
    EXPECT_EQ(hud.infos[0].damageType, shared::DamageType::Basic);
}

// Collects the bar's values over one full cooldown and half a second beyond, then checks the whole
// sequence at once.
TEST_F(CharControllerLifecycleTest, TheHudBarFillsOverTheCooldownAndEmptiesAtTheShot) {
    static_cast<void>(Stand({0.0F, 0.0F, 8.0F}, false, 1'000'000));
    const rig::Defender panda = Build(shared::Character::Panda);
    RunSeconds(0.5);
    EXPECT_TRUE(hud.lines.empty()) << "an unhired defender has no line";
    panda->OnBuyCharacter(*roster.GetCharacterData(shared::Character::Panda).GetWeaponData(0), {});
    // Taken right after the hire as the value to compare with; the first shot is noticed by this
    // time changing.
    const engine::DateTime hired = panda->Model().LastShotTime();
    ASSERT_TRUE(RunUntil([&] { return panda->Model().LastShotTime() != hired; }, 2.0));
    RunSeconds(0.5);
    // Makes sure there are enough lines for the loop to prove something, as an empty list would
    // pass all its checks.
    ASSERT_GT(hud.lines.size(), 60U);
    // Below any valid progress, so the first line can never be mistaken for a fall.
    float previous = -1.0F;
    int refills = 0;
    for (const auto& line : hud.lines) {
        EXPECT_EQ(line.character, shared::Character::Panda);
        EXPECT_FLOAT_EQ(line.cooldownSeconds, CooldownSeconds);
        // A bar update carries progress and cooldown alone; damage and weapon are marked as
        // absent, so it cannot be taken for a change of either.
        EXPECT_FALSE(line.hasDamage || line.hasWeapon);
        EXPECT_EQ(line.damageType, shared::DamageType::None);
        EXPECT_GE(line.progress, 0.0F);
        EXPECT_LE(line.progress, 1.0F);
        // A fall in progress marks a new start of the bar: 0.9, 1.0, 0.0, 0.1 counts one.
        refills += line.progress < previous ? 1 : 0;
        previous = line.progress;
    }
    EXPECT_EQ(refills, 1) << "the bar rises step by step and starts over once, after the shot";
    EXPECT_LT(hud.lines.back().progress, 0.6F);
}

TEST_F(CharControllerLifecycleTest, LevelUpsAndUpgradesRefreshTheHudLineOfAHiredDefenderOnly) {
    const rig::Defender pig = Build(shared::Character::Pig);
    // Bought before the hire, the multiplier must be kept without a word to the HUD; it shows
    // later as double damage in the first line sent.
    pig->ApplyUpgrade(rig::Bought(shared::UpgradeType::MultiProfit, 2));
    pig->OnPuzzleUpgraded();
    EXPECT_TRUE(hud.infos.empty());

    pig->OnBuyCharacter(*roster.GetCharacterData(shared::Character::Pig).GetWeaponData(0), {});
    EXPECT_EQ(hud.infos.back().damage, 2 * ShotDamage) << "the multiplier bought before the hire counts";
    pig->Upgrade();
    // One line from the hire and one from the level-up; the upgrade below makes the third. None of
    // them may be sent twice.
    EXPECT_EQ(hud.infos.size(), 2U);
    // The damage is a big integer and the HUD takes 64 bits, so a value too large is held at the
    // limit and does not wrap round.
    EXPECT_EQ(hud.infos.back().damage, pig->Damage().ToInt64Saturated());
    pig->ApplyUpgrade(rig::Bought(shared::UpgradeType::MultiProfit, 3));
    EXPECT_EQ(hud.infos.size(), 3U);
    EXPECT_EQ(hud.infos.back().damage, pig->Damage().ToInt64Saturated());
    const CharacterUpgradeData data = pig->GetUpgradeData();
    EXPECT_EQ(data.Level, 2);
    EXPECT_EQ(data.DamageType, shared::DamageType::Basic);
}

// Level 2 and weapon 1 both differ from a fresh defender's state, so finding them afterwards shows
// that they came from the entry.
TEST_F(CharControllerLifecycleTest, TheSaveBringsAHiredDefenderBackShownAndIdling) {
    const rig::Defender saved = Hire(shared::Character::Squirrel, 1);
    saved->Upgrade();
    const nlohmann::json entry = saved->Serialize();

    // The saved defender stays in the field, so the second one is built two units to the side.
    const rig::Defender loaded = Build(shared::Character::Squirrel, DefenderPosition + glm::vec3{2.0F, 0.0F, 0.0F});
    loaded->Deserialize(entry);
    EXPECT_TRUE(loaded->IsPurchased());
    EXPECT_EQ(loaded->Model().Level(), 2);
    EXPECT_EQ(loaded->Model().WeaponIndex(), 1);
    EXPECT_TRUE(loaded.body->ActiveSelf());
    EXPECT_EQ(PlayingState(loaded), "SquirrelRifleIdle");
    // A restored defender is announced through the load list and not as a new hire.
    ASSERT_EQ(hud.loaded.size(), 1U);
    EXPECT_EQ(hud.loaded[0].character, shared::Character::Squirrel);
    EXPECT_EQ(hud.loaded[0].damage, loaded->Damage().ToInt64Saturated());
}

// Uses one unhired Mole for all three entries, so each refusal is also checked against what the
// earlier ones left behind.
TEST_F(CharControllerLifecycleTest, AnUnhiredEntryStaysHiddenAndAFaultyOneChangesNothing) {
    const rig::Defender unhired = Build(shared::Character::Mole);
    unhired->Deserialize(Build(shared::Character::Mole)->Serialize());
    EXPECT_FALSE(unhired->IsPurchased());
    EXPECT_FALSE(unhired.body->ActiveSelf());
    EXPECT_TRUE(hud.loaded.empty());

    const rig::Defender hired = Hire(shared::Character::Mole);
    nlohmann::json faulty = hired->Serialize();
    // Only the level is spoilt; the rest is a valid hired entry. If the fields were applied as
    // they are read, the Mole could end up hired or shown before the error came.
    faulty["level"] = "many";
    EXPECT_ANY_THROW(unhired->Deserialize(faulty));
    EXPECT_FALSE(unhired->IsPurchased());
    EXPECT_FALSE(unhired.body->ActiveSelf());

    // Another fighter's entry would hand the Mole that fighter's balance row and weapons.
    const nlohmann::json kitty = Hire(shared::Character::Kitty)->Serialize();
    EXPECT_THROW(unhired->Deserialize(kitty), std::invalid_argument);
    EXPECT_FALSE(unhired->IsPurchased());
    EXPECT_EQ(unhired->Model().Data()->Character(), shared::Character::Mole);
    EXPECT_TRUE(hud.loaded.empty());
}

// Three events clear different amounts: a break of the barricades and the debug kill empty the
// splash area, while a time travel also empties the attack area and drops the target.
TEST_F(CharControllerLifecycleTest, TheResetsForgetTheTargetAndEmptyTheirArea) {
    ZombieController& zombie = Stand({0.0F, 0.0F, 8.0F}, false, 1'000'000);
    const rig::Defender panda = Hire(shared::Character::Panda, rig::Splash);
    // One step is enough for the physics to report the zombie to both areas and for the defender
    // to choose it.
    RunSeconds(Step);
    ASSERT_EQ(panda->GetTarget(), &zombie);
    ASSERT_EQ(panda.splashArea->GetZombiesInSplash().size(), 1U);

    panda->OnBarricadesBroken();
    EXPECT_TRUE(panda.splashArea->GetZombiesInSplash().empty());
    EXPECT_TRUE(panda.attackArea->Contains(zombie)) << "the attack area is the map's to empty";
    // Put back by hand, since no step runs between the two calls and the second would otherwise
    // find the area already empty.
    panda.splashArea->OnTriggerEnter(zombie.ActiveCollider());
    panda->OnDebugZombieKill();
    EXPECT_TRUE(panda.splashArea->GetZombiesInSplash().empty());

    panda->OnTimeTravel();
    EXPECT_FALSE(panda.attackArea->Contains(zombie));
    EXPECT_EQ(panda->GetTarget(), nullptr);
}

}  // namespace
}  // namespace gravetap::combat
