// Puddles on the real road: a zombie walking through takes the item on entering and gives it back on
// leaving, so it burns only while inside; the puddle grows, lies, shrinks and goes back by itself.
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "engine/physics/Rigidbody.h"
#include "game/combat/AcidLizardPuddle.h"
#include "game/combat/FirePuddle.h"
#include "game/combat/PuddleController.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using zombies::ZombieController;

// The two flags are joined as integers and cast back, because a built-in `|` on the enumerators
// would not yield a WeaponTag.
constexpr shared::WeaponTag DotAndPuddle = static_cast<shared::WeaponTag>(static_cast<std::int32_t>(shared::WeaponTag::Dot) |
                                                          static_cast<std::int32_t>(shared::WeaponTag::Puddle));

class PuddleControllerTest : public rig::ProjectileField {
protected:
    // The default has to outlast the tests that expect the puddle to be lying there still: the
    // walking test may use up to 10 + 10 + 3 = 23 seconds, which stays under 30.
    explicit PuddleControllerTest(float puddleDuration = 30.0F)
        : rig::ProjectileField(LoadLooks(), puddleDuration) {}

    // The puddle comes from the pool by character and damage type, and the returned reference is
    // to that pooled object, so a test can still ask IsTaken after it has gone back.
    PuddleController& FirePuddleAt(const glm::vec3& where, std::shared_ptr<shared::DotItem> dot,
                                   shared::Character character = shared::Character::Lizard,
                                   shared::DamageType type = shared::DamageType::Fire) {
        hit = MakeHit({.character = character,
                       .damageType = type,
                       .tags = DotAndPuddle,
                       .target = where,
                       .dot = std::move(dot)});
        PuddleController& puddle = projectilePool->GetPuddle(character, type);
        puddle.Fire(hit);
        return puddle;
    }

    // Keeps the latest hit alive beyond FirePuddleAt; another call replaces it.
    std::shared_ptr<shared::DamageInfo> hit;
};

TEST_F(PuddleControllerTest, AZombieWalkingThroughBurnsOnlyWhileInside) {
    // An item lasting 100 cannot run out within the waits below, so an empty Dots list later means
    // that the zombie left, not that the item was used up.
    const auto dot = MakeDot(shared::DamageType::Fire, 100.0F, 5);
    PuddleController& puddle = FirePuddleAt({0.0F, 0.0F, 12.0F}, dot);
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 1.0F, SpawnPoint, 1000);

    ASSERT_TRUE(RunUntil([&] { return !zombie.Model()->Dots().empty(); }, 10.0));
    EXPECT_EQ(zombie.Model()->Dots().front(), dot) << "the puddle's own item, shared";
    EXPECT_EQ(puddle.ZombiesInside(), 1U);
    EXPECT_EQ(zombie.Model()->HP(), InfInt(995)) << "entering deals the first tick at once";
    const float enteredAt = zombie.GetPosition().z;

    ASSERT_TRUE(RunUntil([&] { return zombie.Model()->Dots().empty(); }, 10.0));
    const float leftAt = zombie.GetPosition().z;
    EXPECT_EQ(puddle.ZombiesInside(), 0U);
    // The zombie walks towards smaller z, so it enters above the centre at 12 and leaves below it,
    // more than one unit away on either side.
    EXPECT_GT(enteredAt, 12.0F + 1.0F);
    EXPECT_LT(leftAt, 12.0F - 1.0F);
    InfInt afterInside;
    afterInside.Set(zombie.Model()->HP());
    // Entering leaves 995 and a first timed tick 990, so a value strictly below 990 needs at least
    // two timed ticks.
    EXPECT_LT(afterInside, InfInt(990)) << "timed ticks while inside";
    EXPECT_FALSE(zombie.Model()->HasDotTimer());

    RunSeconds(3.0);
    EXPECT_EQ(zombie.Model()->HP(), afterInside) << "no tick once outside";
    EXPECT_TRUE(puddle.IsTaken()) << "the puddle still lies there";
}

TEST_F(PuddleControllerTest, AZombieBackInAPuddleWhoseItemItUsedUpTakesItAgainForOneTimedTick) {
    const glm::vec3 centre{0.0F, 0.0F, 8.0F};
    // Speed 0 keeps the zombie on the centre; from here on only the test moves it.
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 0.0F, centre, 1000);
    PuddleController& puddle = FirePuddleAt(centre, MakeDot(shared::DamageType::Fire, 1.0F, 10));
    ASSERT_TRUE(RunUntil([&] { return !zombie.Model()->Dots().empty(); }, 2.0));
    EXPECT_EQ(zombie.Model()->HP(), InfInt(990));
    ASSERT_TRUE(RunUntil([&] { return zombie.Model()->Dots().empty(); }, 2.0)) << "used up after one timed tick";
    EXPECT_EQ(zombie.Model()->HP(), InfInt(980));

    // Six units along z is outside the puddle. The count is awaited before the zombie is put back,
    // as the puddle has to see it leave for the return to count as a new entry.
    zombie.Body().SetPosition(centre + glm::vec3{0.0F, 0.0F, 6.0F});
    ASSERT_TRUE(RunUntil([&] { return puddle.ZombiesInside() == 0; }, 1.0));
    zombie.Body().SetPosition(centre);
    ASSERT_TRUE(RunUntil([&] { return puddle.ZombiesInside() == 1; }, 1.0));
    EXPECT_EQ(zombie.Model()->HP(), InfInt(970)) << "the immediate tick again";
    // A further timed tick within this wait would show as 950, so 960 together with the empty list
    // proves that the item stopped after one.
    RunSeconds(2.5);
    EXPECT_EQ(zombie.Model()->HP(), InfInt(960)) << "and one timed tick, then it drops the item";
    EXPECT_TRUE(zombie.Model()->Dots().empty());
}

TEST_F(PuddleControllerTest, ALizardsAcidPuddleGoesBackToTheLizardsPool) {
    PuddleController& puddle = FirePuddleAt({0.0F, 0.0F, 5.0F}, MakeDot(shared::DamageType::Acid, 3.0F, 1),
                                            shared::Character::Lizard, shared::DamageType::Acid);
    // `typeid` on a reference to a polymorphic object gives its dynamic type, so this checks which
    // class the pool chose for a lizard's acid.
    EXPECT_EQ(std::type_index(typeid(puddle)), std::type_index(typeid(AcidLizardPuddle)));
    ASSERT_TRUE(RunUntil([&] { return !puddle.IsTaken(); }, puddle.LifeSeconds() + 0.5));
    EXPECT_EQ(pools.GetSceneObjectPool<AcidLizardPuddle>().ActiveCount(), 0U);
}

class ShortPuddleTest : public PuddleControllerTest {
protected:
    ShortPuddleTest() : PuddleControllerTest(1.0F) {}
};

TEST_F(ShortPuddleTest, GrowsLiesShrinksAndGoesBackTakingItsItemFromWhoeverStillStandsInIt) {
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 0.0F, {0.0F, 0.0F, 8.0F}, 1000);
    RunSeconds(0.2);
    const auto dot = MakeDot(shared::DamageType::Fire, 100.0F, 1);
    PuddleController& puddle = FirePuddleAt(zombie.GetPosition(), dot);
    // A duration of 1 makes a life of 3 seconds: the duration covers only part of it, and waiting,
    // growing and shrinking take the rest.
    EXPECT_FLOAT_EQ(puddle.LifeSeconds(), 3.0F);

    // The samples fall 0.4, 1.0 and 1.6 seconds after firing: still at zero, about half grown,
    // fully grown.
    RunSeconds(0.4);
    EXPECT_EQ(puddle.GetTransform().LocalScale(), glm::vec3(0.0F)) << "it waits before it grows";
    RunSeconds(0.6);
    EXPECT_NEAR(puddle.GetTransform().LocalScale().x, 0.5F, 0.05F);
    RunSeconds(0.6);
    EXPECT_EQ(puddle.GetTransform().LocalScale(), glm::vec3(1.0F));
    EXPECT_FALSE(zombie.Model()->Dots().empty());

    // Of the 3 seconds 1.6 are gone, so about 1.4 remain and the limit of 2 leaves a margin.
    ASSERT_TRUE(RunUntil([&] { return !puddle.IsTaken(); }, 2.0));
    EXPECT_FALSE(puddle.Owner().ActiveSelf());
    EXPECT_EQ(puddle.GetTransform().LocalScale(), glm::vec3(0.0F));
    // The zombie never moved and its item lasts 100, so neither walking out nor expiry can have
    // emptied the list; the puddle's end did.
    EXPECT_TRUE(zombie.Model()->Dots().empty())
        << "a zombie on the centre of a shrunk puddle gives the item back too";
    EXPECT_EQ(pools.GetSceneObjectPool<FirePuddle>().ActiveCount(), 0U);
}

TEST_F(PuddleControllerTest, APuddleWithoutDamageOverTimeSaysSoAndHandsNothingOver) {
    // The capture has to exist before the puddle is fired, since the error is logged during that
    // call.
    tests::LogCapture log(spdlog::level::err);
    PuddleController& puddle = FirePuddleAt({0.0F, 0.0F, 12.0F}, nullptr);
    EXPECT_NE(log.Text().find("carries no damage over time"), std::string::npos) << log.Text();
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 1.0F, SpawnPoint, 1000);
    RunSeconds(9.0);
    // Nobody inside at the end could also mean that the zombie has already passed through; the
    // untouched 1000 HP is what shows that no tick was dealt.
    EXPECT_EQ(zombie.Model()->HP(), InfInt(1000));
    EXPECT_EQ(puddle.ZombiesInside(), 0U);
}

}  // namespace
}  // namespace gravetap::combat
