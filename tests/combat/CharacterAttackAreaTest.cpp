// The attack area's bookkeeping on the real road: zombies that walk through are tracked while
// inside, bosses apart from the others, each once, never dead ones, a death removes at once, every
// reset empties both lists; and the random choice with its boss and barricade rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/combat/DefenderFieldRig.h"

namespace gravetap::combat {
namespace {

using zombies::ZombieController;

// Tests the attack area of one Panda, first with a zombie walking through it under physics, then
// with trigger calls made by hand. Standing zombies are placed beyond the far edge, so the physics
// does not add them by itself.
class CharacterAttackAreaTest : public rig::DefenderField {
protected:
    CharacterAttackArea& area = *Build(shared::Character::Panda).attackArea;
    /// Far up the road, out of the area, standing.
    ZombieController& Elsewhere() { return Stand({0.0F, 0.0F, 19.0F}); }
    void Enter(ZombieController& zombie) { area.OnTriggerEnter(zombie.ActiveCollider()); }
    // The damage goes through the field and not through the area, which has to learn of the death
    // by itself.
    void Kill(ZombieController& zombie) { Deal(zombie, {.damage = 1'000}); }
};

TEST_F(CharacterAttackAreaTest, AZombieWalkingThroughIsTrackedFromItsEntryToItsExit) {
    // This zombie walks towards smaller z: it enters near 12 and leaves near 4, so it crosses
    // about eight units.
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 4.0F);
    RunSeconds(0.5);
    EXPECT_FALSE(area.Contains(zombie));
    // The limit ends the wait if the zombie never arrives, and the assertion stops the test, since
    // the position checks would mean nothing then.
    ASSERT_TRUE(RunUntil([&] { return area.Contains(zombie); }, 5.0)) << "it never entered";
    EXPECT_NEAR(zombie.GetPosition().z, 12.0F, 1.0F) << "entered at the area's far edge";
    EXPECT_EQ(area.Count(), 1);
    ASSERT_TRUE(RunUntil([&] { return !area.Contains(zombie); }, 5.0)) << "it never left";
    EXPECT_NEAR(zombie.GetPosition().z, 4.0F, 1.0F) << "left at the near edge";
    EXPECT_EQ(area.Count(), 0);
}

TEST_F(CharacterAttackAreaTest, BossesAndZombiesAreKeptApartEachOnce) {
    ZombieController& zombie = Elsewhere();
    ZombieController& boss = Stand({0.0F, 0.0F, 17.0F}, true);
    Enter(zombie);
    // Entering twice must leave one entry, or a single exit would not remove the zombie.
    Enter(zombie);
    Enter(boss);
    Enter(boss);
    ASSERT_EQ(area.Zombies().size(), 1U);
    EXPECT_EQ(area.Zombies()[0], &zombie);
    ASSERT_EQ(area.Bosses().size(), 1U);
    EXPECT_EQ(area.Bosses()[0], &boss);
    // The count covers both lists: one zombie and one boss give 2.
    EXPECT_EQ(area.Count(), 2);
    EXPECT_TRUE(area.Contains(zombie) && area.Contains(boss));

    area.OnTriggerExit(boss.ActiveCollider());
    EXPECT_TRUE(area.Bosses().empty());
    EXPECT_EQ(area.Count(), 1);
    // The ground's collider belongs to no zombie, so the area has to ignore it and not fail on it.
    area.OnTriggerExit(*ground.GetComponent<engine::PlaneCollider>());
    EXPECT_EQ(area.Zombies().size(), 1U) << "what is not a zombie changes nothing";
}

TEST_F(CharacterAttackAreaTest, ADeathRemovesAtOnceAndTheDeadAreNeverAdded) {
    ZombieController& dying = Elsewhere();
    ZombieController& dead = Stand({0.0F, 0.0F, 17.0F});
    Enter(dying);
    Kill(dying);
    EXPECT_FALSE(area.Contains(dying)) << "the map told the area of the death";
    // Killed before it ever entered, so the area has nothing to remove and must refuse it at the
    // entry.
    Kill(dead);
    Enter(dead);
    EXPECT_FALSE(area.Contains(dead));
    EXPECT_EQ(area.Count(), 0);
}

TEST_F(CharacterAttackAreaTest, EveryResetEmptiesBothLists) {
    // Each reset is wrapped to take the area, so one loop can run the same check on all four.
    const std::function<void(CharacterAttackArea&)> resets[] = {
        [](CharacterAttackArea& a) { a.Reset(); }, [](CharacterAttackArea& a) { a.OnBarricadesBroken(); },
        [](CharacterAttackArea& a) { a.ResetOnNight(); }, [](CharacterAttackArea& a) { a.OnTimeTravel(); }};
    ZombieController& zombie = Elsewhere();
    ZombieController& boss = Stand({0.0F, 0.0F, 17.0F}, true);
    for (const auto& reset : resets) {
        // Both lists are filled again before each reset, otherwise the later ones would be tested
        // on an empty area. It also shows that a zombie can return after a reset.
        Enter(zombie);
        Enter(boss);
        reset(area);
        EXPECT_TRUE(area.Zombies().empty() && area.Bosses().empty());
        EXPECT_EQ(area.Count(), 0);
    }
}

TEST_F(CharacterAttackAreaTest, TheRandomChoiceTakesBossesFirstAndEveryZombieInTurn) {
    EXPECT_EQ(area.GetRandomZombie(), nullptr) << "an empty area gives nobody";
    ZombieController& first = Elsewhere();
    ZombieController& second = Stand({0.0F, 0.0F, 17.0F});
    Enter(first);
    Enter(second);
    std::set<ZombieController*> picked;
    // If both zombies are equally likely, 64 draws miss one of them with a chance of 2 × (1/2)^64.
    // The set would also show a null or a stranger.
    for (int draw = 0; draw < 64; ++draw) {
        picked.insert(area.GetRandomZombie());
    }
    EXPECT_EQ(picked, (std::set<ZombieController*>{&first, &second}));

    // The two ordinary zombies stay inside, so sixteen draws of the boss show that it goes before
    // them.
    ZombieController& boss = Stand({0.0F, 0.0F, 15.0F}, true);
    Enter(boss);
    for (int draw = 0; draw < 16; ++draw) {
        EXPECT_EQ(area.GetRandomZombie(), &boss);
    }
}

TEST_F(CharacterAttackAreaTest, ABossAtTheBarricadesLeavesNoTargetAmongTheOthers) {
    ZombieController& zombie = Elsewhere();
    ZombieController& boss = Stand({0.0F, 0.0F, 17.0F}, true);
    Enter(zombie);
    // The boss reaches the barricades without entering the attack area, and that alone takes the
    // ordinary zombie inside out of the choice.
    barricades.OnTriggerEnter(boss.ActiveCollider());
    EXPECT_EQ(area.GetRandomZombie(), nullptr) << "only ordinary zombies at the barricades count";
    // Now the zombie is in the area and at the barricades, which makes it a target again.
    barricades.OnTriggerEnter(zombie.ActiveCollider());
    EXPECT_EQ(area.GetRandomZombie(), &zombie);
}

}  // namespace
}  // namespace gravetap::combat
