// The splash area: living zombies once each, leaving removes, a death removes at once while the
// area listens, and a reset empties it.
#include <gtest/gtest.h>

#include "tests/combat/DefenderFieldRig.h"

namespace gravetap::combat {
namespace {

using zombies::ZombieController;

// Builds one Panda defender and tests its splash area alone. Zombies get in either through the
// physics, when they stand inside and the field runs, or through a direct trigger call that
// bypasses it.
class CharSplashAreaTest : public rig::DefenderField {
protected:
    CharSplashArea& splash = *Build(shared::Character::Panda).splashArea;
    void Enter(ZombieController& zombie) { splash.OnTriggerEnter(zombie.ActiveCollider()); }
    void Kill(ZombieController& zombie) { Deal(zombie, {.damage = 1'000}); }
    // At z 19 or 17 a zombie is outside the area, so only a call to Enter can put it in.
    ZombieController& Elsewhere(float z = 19.0F) { return Stand({0.0F, 0.0F, z}); }
};

TEST_F(CharSplashAreaTest, ZombiesStandingInsideAreSeenByThePhysicsOnceEach) {
    ZombieController& inside = Stand({1.0F, 0.0F, 8.0F});
    ZombieController& outside = Elsewhere();
    // The overlap is reported by a physics step, so the field has to run before the list is read.
    RunSeconds(0.1);
    ASSERT_EQ(splash.GetZombiesInSplash().size(), 1U);
    EXPECT_EQ(splash.GetZombiesInSplash()[0], &inside);
    // The physics has already reported this zombie, so this second entry must not add it twice.
    Enter(inside);
    EXPECT_EQ(splash.Count(), 1);
    splash.OnTriggerExit(outside.ActiveCollider());
    EXPECT_EQ(splash.Count(), 1) << "leaving without having entered changes nothing";
    splash.OnTriggerExit(inside.ActiveCollider());
    EXPECT_TRUE(splash.GetZombiesInSplash().empty());
}

TEST_F(CharSplashAreaTest, ADeathRemovesAtOnceAndTheDeadAreNeverAdded) {
    ZombieController& dying = Elsewhere();
    ZombieController& dead = Elsewhere(17.0F);
    Enter(dying);
    // Switched off and on again: it listens once, as before.
    splash.SetEnabled(false);
    splash.SetEnabled(true);
    // No exit is called here, so the zombie can leave the list only through the news of its death.
    // A listener lost in the off and on switch would leave it there.
    Kill(dying);
    EXPECT_TRUE(splash.GetZombiesInSplash().empty());
    Kill(dead);
    Enter(dead);
    EXPECT_TRUE(splash.GetZombiesInSplash().empty());
    EXPECT_EQ(splash.Count(), 0);
}

TEST_F(CharSplashAreaTest, ResetsEmptyIt) {
    ZombieController& zombie = Elsewhere();
    Enter(zombie);
    splash.Reset();
    EXPECT_TRUE(splash.GetZombiesInSplash().empty());
    Enter(zombie);
    splash.OnBarricadesBroken();
    EXPECT_TRUE(splash.GetZombiesInSplash().empty());
    EXPECT_EQ(splash.Count(), 0);
}

}  // namespace
}  // namespace gravetap::combat
