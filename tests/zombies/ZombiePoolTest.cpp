// Both zombie pools with real zombie objects: a fixed number of scene halves that come out and go
// back reset, and records that grow on demand, load from a save or fail without being lost, and go
// back without their damage over time, and halves held back while a hit runs.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "game/zombies/ZombiePool.h"
#include "tests/zombies/ZombieFieldRig.h"

namespace gravetap::zombies {
namespace {

using bignum::InfInt;
using zombies::Zombie;
using zombies::ZombieAction;
using zombies::ZombieController;
using shared::ZombieType;

// Drives the two halves of a zombie, controller and record, through their pools and compares the
// active, inactive and total counts and the object addresses. Controllers go home through the
// collection or straight to the pool, while records are asked for by type and health or from a
// saved form. The later tests open holds, during which returned halves are reset at once but still
// count as active until the outermost hold ends. Several tests rely on the pool lending the most
// recently returned record first.
class ZombiePoolTest : public zombies::rig::ZombieField {};

TEST_F(ZombiePoolTest, ControllersAreFixedInNumberAndComeAndGoReset) {
    ZombieController& walking = Spawn();
    // One and a half seconds let the one-second state timer tick once, so there is an action and a
    // timer value of 1 for the return to clear.
    RunSeconds(1.5);
    ASSERT_EQ(walking.CurrentAction(), ZombieAction::MovingToBarricades);
    ASSERT_EQ(walking.StateTimer(), 1);
    collection.ReturnToPool(walking);
    EXPECT_EQ(walking.CurrentAction(), ZombieAction::None);
    EXPECT_EQ(walking.StateTimer(), 0);
    EXPECT_TRUE(IsPooled(walking));

    std::vector<ZombieController*> taken;
    // The pool answers null when it is empty, which ends the loop; the size assertion inside stops
    // a pool that grows without limit.
    while (ZombieController* controller = zombiePool.GetZombieController()) {
        EXPECT_EQ(controller->CurrentAction(), ZombieAction::None);
        taken.push_back(controller);
        ASSERT_LE(taken.size(), static_cast<std::size_t>(ControllerCount));
    }
    // The full count is reached only because the walking zombie's controller went back first.
    EXPECT_EQ(taken.size(), static_cast<std::size_t>(ControllerCount));
    EXPECT_EQ(zombiePool.ControllersTotal(), ControllerCount);
    EXPECT_EQ(zombiePool.ControllersActive(), ControllerCount);
    EXPECT_EQ(zombiePool.ControllersInactive(), 0);
    zombiePool.ReturnZombieController(*taken.back());
    EXPECT_EQ(zombiePool.ControllersActive(), ControllerCount - 1);
    EXPECT_EQ(zombiePool.ControllersInactive(), 1);
}

TEST_F(ZombiePoolTest, RecordsGrowOnDemandAndComeOutFilled) {
    const int prewarmed = zombiePool.ModelsTotal();
    std::vector<Zombie*> taken;
    // Two more than the prewarmed number forces growth. Addresses taken before the growth are used
    // again below, so records must stay where they are.
    for (int i = 0; i < prewarmed + 2; ++i) {
        Zombie& record = zombiePool.GetZombieModel(ZombieType::Acid, InfInt(100 + i), i == 0);
        EXPECT_EQ(record.Type(), ZombieType::Acid);
        EXPECT_EQ(record.HP(), InfInt(100 + i));
        EXPECT_EQ(record.HealthMax(), InfInt(100 + i));
        EXPECT_EQ(record.IsBoss(), i == 0);
        taken.push_back(&record);
    }
    EXPECT_EQ(zombiePool.ModelsTotal(), prewarmed + 2);
    EXPECT_EQ(zombiePool.ModelsActive(), prewarmed + 2);
    EXPECT_EQ(zombiePool.ModelsInactive(), 0);
    for (Zombie* record : taken) {
        zombiePool.ReturnZombieModel(*record);
    }
    EXPECT_EQ(zombiePool.ModelsInactive(), prewarmed + 2);
}

TEST_F(ZombiePoolTest, SavedRecordLoadsOrGoesStraightBack) {
    Zombie& original = zombiePool.GetZombieModel(ZombieType::Armor, InfInt(900), true);
    original.SetSpeed(2.0F);
    const nlohmann::json saved = original.Serialize();
    zombiePool.ReturnZombieModel(original);

    Zombie& loaded = zombiePool.GetZombieModel(saved);
    EXPECT_EQ(loaded.Type(), ZombieType::Armor);
    EXPECT_TRUE(loaded.IsBoss());
    EXPECT_EQ(loaded.HP(), InfInt(900));
    // The speed set before saving is not part of what is loaded.
    EXPECT_EQ(loaded.Speed(), 0.0F);
    const int activeBefore = zombiePool.ModelsActive();

    nlohmann::json broken = saved;
    // Health written as text is the wrong type, so loading throws after a record has already been
    // requested.
    broken["health"] = "900";
    EXPECT_ANY_THROW((void)zombiePool.GetZombieModel(broken));
    EXPECT_EQ(zombiePool.ModelsActive(), activeBefore) << "the record that failed to load is back";
}

TEST_F(ZombiePoolTest, RecordGoesBackWithoutItsDamageOverTime) {
    Zombie& record = zombiePool.GetZombieModel(ZombieType::Fire, InfInt(1000), false);
    const shared::DotItem::Factory dots;
    record.TakeDamage(*damageFactory.Create(dots.Create(shared::DamageType::Fire, 5.0F, InfInt(10)), true));
    ASSERT_TRUE(record.HasDotTimer());
    zombiePool.ReturnZombieModel(record);
    EXPECT_TRUE(record.Dots().empty());
    EXPECT_FALSE(record.HasDotTimer());

    Zombie& again = zombiePool.GetZombieModel(ZombieType::Basic, InfInt(50), false);
    // Must be the same record, or the unchanged health below would say nothing about a leftover
    // timer.
    ASSERT_EQ(&again, &record);
    RunSeconds(2.0);
    EXPECT_EQ(again.HP(), InfInt(50));
}

// ---- returns held for a hit ---------------------------------------------------------------------

TEST_F(ZombiePoolTest, UnderAHoldBothHalvesAreCleanedAtOnceAndLentAgainOnlyWhenTheOutermostEnds) {
    ZombieController& body = Spawn(ZombieType::Fire);
    // Taken while the body still has its model, because both halves are returned separately below.
    Zombie& record = *body.Model();
    const shared::DotItem::Factory dots;
    record.TakeDamage(*damageFactory.Create(dots.Create(shared::DamageType::Fire, 5.0F, InfInt(10)), true));
    // Both counts are noted with the zombie out, as the baseline for during and after the hold.
    const int recordsOut = zombiePool.ModelsActive();
    const int bodiesOut = zombiePool.ControllersActive();
    {
        const ZombiePool::HeldReturns outer(&zombiePool);
        {
            const ZombiePool::HeldReturns inner(&zombiePool);
            collection.ReturnToPool(body);
            zombiePool.ReturnZombieModel(record);
        }
        EXPECT_FALSE(record.HasDotTimer()) << "it stops burning when it is returned";
        EXPECT_EQ(body.CurrentAction(), ZombieAction::None) << "reset when it is returned";
        EXPECT_EQ(collection.Count(), 0);
        // One controller and one record wait here.
        EXPECT_EQ(zombiePool.HeldCount(), 2U) << "the inner hold's end lends nothing";
        EXPECT_EQ(zombiePool.ModelsActive(), recordsOut);
        EXPECT_EQ(zombiePool.ControllersActive(), bodiesOut);
        // A request during the hold must be served by another record, as the held one may still be
        // in use by the hit.
        EXPECT_NE(&zombiePool.GetZombieModel(ZombieType::Basic, InfInt(1), false), &record);
    }
    EXPECT_EQ(zombiePool.HeldCount(), 0U);
    EXPECT_TRUE(IsPooled(body));
    EXPECT_EQ(zombiePool.ControllersActive(), bodiesOut - 1);
    EXPECT_EQ(&zombiePool.GetZombieModel(ZombieType::Basic, InfInt(1), false), &record)
        << "back once the hold is over, as the last one returned";
}

TEST_F(ZombiePoolTest, HeldHalvesGoBackInTheOrderTheyCame) {
    // Both records are out at the same time, so they are certainly two different ones.
    Zombie& first = zombiePool.GetZombieModel(ZombieType::Basic, InfInt(1), false);
    Zombie& second = zombiePool.GetZombieModel(ZombieType::Basic, InfInt(1), false);
    {
        const ZombiePool::HeldReturns held(&zombiePool);
        zombiePool.ReturnZombieModel(first);
        zombiePool.ReturnZombieModel(second);
    }
    // As if they had come back at once: the pool lends the last one first.
    EXPECT_EQ(&zombiePool.GetZombieModel(ZombieType::Basic, InfInt(1), false), &second);
    EXPECT_EQ(&zombiePool.GetZombieModel(ZombieType::Basic, InfInt(1), false), &first);
}

TEST_F(ZombiePoolTest, AHoldOfNoPoolHoldsNothing) {
    Zombie& record = zombiePool.GetZombieModel(ZombieType::Basic, InfInt(1), false);
    const int recordsOut = zombiePool.ModelsActive();
    // A null pool is allowed: the return below takes effect while this hold is still alive.
    const ZombiePool::HeldReturns none(nullptr);
    zombiePool.ReturnZombieModel(record);
    EXPECT_EQ(zombiePool.ModelsActive(), recordsOut - 1);
}

}  // namespace
}  // namespace gravetap::zombies
