// The zombie record on its own: the damage rule, damage over time on the one-second timer (shared
// items included), speed, and the save form. No scene half is linked, so only the arithmetic runs.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/scheduling/Scheduler.h"
#include "game/config/ZombieConfig.h"
#include "game/zombies/Zombie.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::zombies {
namespace {

using bignum::InfInt;
using shared::DamageInfo;
using shared::DamageModifier;
using shared::DamageType;
using shared::DotItem;

// Runs zombie records against a hand-driven clock and compares their health with worked sums.
// Tests build a record and a hit, optionally with a damage-over-time item, apply it, and then step
// the scheduler second by second. An item deals its first tick together with the hit and the rest
// on the record's own timer, which lives as long as the record holds items. Items are shared
// pointers, so several records can use up the same duration. The last tests write records to their
// saved form and load them back, also from damaged forms.
class ZombieTest : public testing::Test {
protected:
    // These two values carry the arithmetic of all tests: a resisted hit does 10 percent, and a
    // boss moves at twice its set speed.
    ZombieTest() {
        config.zombieResistDamagePercent = 10;
        config.physics.bossSpeedMultiplier = 2;
    }

    // Init sets current and maximum health to the same number. The record is built on the
    // fixture's config, factory and scheduler and is released at the end of the test, before them.
    [[nodiscard]] std::unique_ptr<Zombie> MakeZombie(shared::ZombieType type, long long health, bool isBoss = false) {
        auto zombie = std::make_unique<Zombie>(config, damageFactory, scheduler);
        zombie->Init(type, InfInt(health), isBoss);
        return zombie;
    }

    // Without an item this is a plain hit. The item is passed as a shared pointer, so a test can
    // keep its own reference and read the duration later.
    [[nodiscard]] DamageInfo::Handle Hit(DamageType type, long long damage,
                                                  DamageModifier modifier = DamageModifier::None,
                                                  std::shared_ptr<DotItem> dot = nullptr) const {
        return damageFactory.Create({.character = shared::Character::Panda,
                                     .damage = InfInt(damage),
                                     .damageType = type,
                                     .dot = std::move(dot),
                                     .modifier = modifier});
    }

    [[nodiscard]] std::shared_ptr<DotItem> Item(DamageType type, long long dps, float duration = 3.0F) const {
        return dotFactory.Create(type, duration, InfInt(dps));
    }

    /// One frame, one second later: every one-second timer fires once.
    void NextSecond() {
        // Time and frame count move before the scheduler steps, so that the timers see a new frame
        // exactly one second on.
        time.time += 1.0;
        time.unscaledTime += 1.0;
        ++time.frameCount;
        scheduler.FrameStep(time);
    }

    config::ZombieConfig config;
    const DamageInfo::Factory damageFactory{};
    const DotItem::Factory dotFactory{};
    // Declared before the scheduler because the scheduler is constructed from it; members are
    // built in this order.
    engine::GameTime time;
    engine::Scheduler scheduler{time};
};

// ---- the damage rule ----------------------------------------------------------------------------

TEST_F(ZombieTest, DamageRuleTakesFullMatchingOrResistedDamage) {
    struct Case {
        const char* name;
        shared::ZombieType zombieType;
        DamageType damageType;
        DamageModifier modifier;
        long long damage;
        long long healthLeft;  // of 1000
    };
    // Damage types are bit flags, so one value can carry two of them. The operands go through int
    // to be combined.
    const auto fireAndAcid =
        static_cast<DamageType>(static_cast<int>(DamageType::Fire) | static_cast<int>(DamageType::Acid));
    // Full damage applies to a Basic zombie, to a shared type bit or to the Hand's modifier.
    // Otherwise a tenth counts, rounded down but at least 1: 300 becomes 30 and leaves 970, while
    // 15 becomes 1.5, then 1, and leaves 999.
    const std::vector<Case> cases{
        {"Basic takes all of Fire", shared::ZombieType::Basic, DamageType::Fire, DamageModifier::None, 300, 700},
        {"Basic takes all of None", shared::ZombieType::Basic, DamageType::None, DamageModifier::None, 300, 700},
        {"Fire takes all of Fire", shared::ZombieType::Fire, DamageType::Fire, DamageModifier::None, 300, 700},
        {"Fire resists Acid", shared::ZombieType::Fire, DamageType::Acid, DamageModifier::None, 300, 970},
        {"Fire takes all of the Hand's double damage", shared::ZombieType::Fire, DamageType::Acid,
         DamageModifier::HandDD, 300, 700},
        {"None matches no zombie", shared::ZombieType::Armor, DamageType::None, DamageModifier::None, 300, 970},
        {"one shared bit matches", shared::ZombieType::Acid, fireAndAcid, DamageModifier::None, 300, 700},
        {"10 % of 1000 is 100", shared::ZombieType::Electro, DamageType::Armor, DamageModifier::None, 1000, 900},
        {"10 % of 5 is raised to 1", shared::ZombieType::Electro, DamageType::Armor, DamageModifier::None, 5, 999},
        {"10 % of 15 (1.5) removes exactly 1", shared::ZombieType::Electro, DamageType::Armor, DamageModifier::None,
         15, 999},
        {"a resisted 0 still removes 1", shared::ZombieType::Electro, DamageType::Armor, DamageModifier::None, 0,
         999},
        {"a matching 0 removes nothing", shared::ZombieType::Electro, DamageType::Electro, DamageModifier::None, 0,
         1000},
        {"night kills whatever the damage", shared::ZombieType::Fire, DamageType::Acid, DamageModifier::Night, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh record, so no damage carries over.
        const auto zombie = MakeZombie(c.zombieType, 1000);
        zombie->TakeDamage(*Hit(c.damageType, c.damage, c.modifier));
        EXPECT_EQ(zombie->HP(), InfInt(c.healthLeft));
        EXPECT_EQ(zombie->HealthMax(), InfInt(1000));
    }
}

TEST_F(ZombieTest, NightKillsABossOfAnyHealth) {
    auto boss = std::make_unique<Zombie>(config, damageFactory, scheduler);
    // Given as text because the number is far too large for a built-in integer.
    boss->Init(shared::ZombieType::Armor, InfInt("1000000000000000000000000000000"), true);
    // None does not match Armor, and 1 damage would barely scratch it, so only the modifier can
    // explain the death. Health ends at exactly zero, not below.
    boss->TakeDamage(*Hit(DamageType::None, 1, DamageModifier::Night));
    EXPECT_TRUE(boss->IsDead());
    EXPECT_EQ(boss->HP(), InfInt::Zero);
}

TEST_F(ZombieTest, ResistedHitsReuseTheScratchNumber) {
    const auto zombie = MakeZombie(shared::ZombieType::Fire, 1000000);
    const auto hit = Hit(DamageType::Acid, 1000);
    zombie->TakeDamage(*hit);  // the scratch number takes its size once
    // Counting starts after the first resisted hit, since that one may still allocate.
    const tests::AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) {
        zombie->TakeDamage(*hit);
    }
    EXPECT_EQ(allocations.Count(), 0U);
    // Eleven hits count, the warm-up included: each 1000 is resisted to 100, which leaves 998900.
    EXPECT_EQ(zombie->HP(), InfInt(1000000 - 11 * 100));
}

TEST_F(ZombieTest, HitOnADeadRecordIsIgnored) {
    const auto zombie = MakeZombie(shared::ZombieType::Basic, 10);
    zombie->TakeDamage(*Hit(DamageType::Basic, 25));
    ASSERT_TRUE(zombie->IsDead());
    zombie->TakeDamage(*Hit(DamageType::Basic, 25, DamageModifier::None, Item(DamageType::Fire, 5)));
    // Health is not clamped: 10 - 25 = -15, and the second hit leaves it there.
    EXPECT_EQ(zombie->HP(), InfInt(-15));
    // The item that came with the second hit must not be taken on, or a dead record would start a
    // timer.
    EXPECT_TRUE(zombie->Dots().empty());
    EXPECT_FALSE(zombie->HasDotTimer());
}

// ---- damage over time -------------------------------------------------------------------------

TEST_F(ZombieTest, WeakerAcidIsRefusedAndStrongerAcidReplaces) {
    const auto zombie = MakeZombie(shared::ZombieType::Acid, 10000);
    const auto first = Item(DamageType::Acid, 50);
    zombie->TakeDamage(*Hit(DamageType::Acid, 100, DamageModifier::None, first));
    // The direct 100 and the item's first tick of 50 land together, which leaves 9850.
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 100 - 50));

    zombie->TakeDamage(*Hit(DamageType::Acid, 100, DamageModifier::None, Item(DamageType::Acid, 40)));
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 150 - 100)) << "direct damage only, no first tick";
    zombie->TakeDamage(*Hit(DamageType::Acid, 100, DamageModifier::None, Item(DamageType::Acid, 50)));
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 250 - 100)) << "an equal item is refused too";
    ASSERT_EQ(zombie->Dots().size(), 1U);
    // Compared by pointer: the item held is still the first one, not the equal one that came last.
    EXPECT_EQ(zombie->Dots()[0], first);

    const auto stronger = Item(DamageType::Acid, 60);
    zombie->TakeDamage(*Hit(DamageType::Acid, 100, DamageModifier::None, stronger));
    // From 9650, the direct 100 and the new item's first tick of 60 leave 9490. The old item of 50
    // adds nothing more.
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 350 - 100 - 60));
    ASSERT_EQ(zombie->Dots().size(), 1U);
    EXPECT_EQ(zombie->Dots()[0], stronger);
}

TEST_F(ZombieTest, ItemsOfOtherTypesStackAndAllTick) {
    const auto zombie = MakeZombie(shared::ZombieType::Fire, 10000);
    // A matching hit of 0 removes nothing, so only the items' ticks show in the health.
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, Item(DamageType::Fire, 30)));
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, Item(DamageType::Fire, 20)));
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 30 - 20));
    // Fire items are kept side by side even when the later one is weaker, unlike Acid.
    EXPECT_EQ(zombie->Dots().size(), 2U);
    NextSecond();
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 2 * 50));
    NextSecond();
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 3 * 50));
}

TEST_F(ZombieTest, TimedTicksAllocateNothingOnceRunning) {
    const auto zombie = MakeZombie(shared::ZombieType::Acid, 1000000);
    // Ten seconds outlast the six timed ticks, so no item is removed while allocations are
    // counted.
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, Item(DamageType::Fire, 100, 10.0F)));
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, Item(DamageType::Fire, 100, 10.0F)));
    NextSecond();  // the first timed tick makes the record all later ticks reuse
    const tests::AllocationCounter allocations;
    for (int i = 0; i < 5; ++i) {
        NextSecond();
    }
    EXPECT_EQ(allocations.Count(), 0U);
    // The Acid zombie resists Fire: each hit of 0 still takes 1, the two first ticks take their
    // full 200, and six seconds of two items take 10 each. That is 2 + 200 + 120 = 322, leaving
    // 999678.
    EXPECT_EQ(zombie->HP(), InfInt(1000000 - 2 - 200 - 6 * 2 * 10));
}

// The first tick comes with the hit and is never resisted; the timed ticks follow the damage rule.
TEST_F(ZombieTest, TimedTicksAreResistedLikeHits) {
    const auto zombie = MakeZombie(shared::ZombieType::Acid, 10000);
    zombie->TakeDamage(*Hit(DamageType::Fire, 1000, DamageModifier::None, Item(DamageType::Fire, 500)));
    // The hit of 1000 is resisted to 100 while the first tick does its full 500, so 9400 remain.
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 100 - 500));
    NextSecond();
    // The same item now does 50, a tenth of 500, which leaves 9350.
    EXPECT_EQ(zombie->HP(), InfInt(10000 - 600 - 50));
}

TEST_F(ZombieTest, ItemOfThreeSecondsTicksOnceAtOnceAndThreeTimesMore) {
    const auto zombie = MakeZombie(shared::ZombieType::Fire, 1000);
    const auto item = Item(DamageType::Fire, 10, 3.0F);
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, item));
    EXPECT_EQ(zombie->HP(), InfInt(990));
    EXPECT_TRUE(zombie->HasDotTimer());
    // The first tick does not use up any duration. It goes from 3 to 2, 1 and 0 on the timed
    // ticks, and the item leaves on reaching 0.
    for (const long long expected : {980, 970, 960}) {
        NextSecond();
        EXPECT_EQ(zombie->HP(), InfInt(expected));
    }
    EXPECT_TRUE(zombie->Dots().empty());
    EXPECT_FALSE(zombie->HasDotTimer()) << "the timer ends with the last item";
    // One more second shows that no tick follows once the item is gone.
    NextSecond();
    EXPECT_EQ(zombie->HP(), InfInt(960));
}

// One item, three holders whose timers fire A, B, C, then A, B: the shared Duration reaches 0 on
// C's first timed tick, and on A's and B's second. Every one of those ticks still deals damage.
TEST_F(ZombieTest, SharedItemRunsOutSoonerForEveryHolder) {
    const auto a = MakeZombie(shared::ZombieType::Fire, 1000);
    const auto b = MakeZombie(shared::ZombieType::Fire, 1000);
    const auto c = MakeZombie(shared::ZombieType::Fire, 1000);
    const auto item = Item(DamageType::Fire, 10, 3.0F);
    // The order of the hits matters: each hit starts that record's timer, and the timers fire in
    // the order they were started.
    for (Zombie* zombie : {a.get(), b.get(), c.get()}) {
        zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, item));
    }
    NextSecond();  // A to 2, B to 1, C to 0
    EXPECT_EQ(item->Duration, 0.0F);
    EXPECT_EQ(a->Dots().size(), 1U);
    EXPECT_EQ(b->Dots().size(), 1U);
    EXPECT_TRUE(c->Dots().empty());
    // The duration is already 0 here, yet both holders still deal this tick before they drop the
    // item, so an item leaves only after its tick.
    NextSecond();  // A to -1, B to -2
    EXPECT_TRUE(a->Dots().empty());
    EXPECT_TRUE(b->Dots().empty());
    NextSecond();
    // The first two holders lose three ticks each and end at 970, the third only two and ends at
    // 980.
    EXPECT_EQ(a->HP(), InfInt(1000 - 10 - 2 * 10));
    EXPECT_EQ(b->HP(), InfInt(1000 - 10 - 2 * 10));
    EXPECT_EQ(c->HP(), InfInt(1000 - 10 - 10));
}

TEST_F(ZombieTest, KillingTickEmptiesTheListAndStopsTheTimer) {
    // Worked so that death falls between two items: 25 - 10 - 1 = 14 after the hits, 3 after one
    // second, then -7 from the first item alone.
    const auto zombie = MakeZombie(shared::ZombieType::Fire, 25);
    const auto fire = Item(DamageType::Fire, 10, 5.0F);
    const auto second = Item(DamageType::Fire, 1, 5.0F);
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, fire));
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, second));
    EXPECT_EQ(zombie->HP(), InfInt(14));
    NextSecond();  // 14 - 10 - 1
    NextSecond();  // the first item's tick kills: the second does not tick
    EXPECT_EQ(zombie->HP(), InfInt(-7));
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_TRUE(zombie->Dots().empty());
    EXPECT_FALSE(zombie->HasDotTimer());
    // The durations show who ticked: the first item went from 5 to 3 over two ticks, while the
    // second stopped at 4 because the killing second never reached it.
    EXPECT_EQ(fire->Duration, 3.0F);
    EXPECT_EQ(second->Duration, 4.0F);
}

// A puddle: the hand-over has damage 0 (a resisted zombie loses 1) and deals the first tick; leaving
// the puddle removes only its item, and the timer stops with the last one.
TEST_F(ZombieTest, PuddleItemComesAndGoesAlone) {
    const auto zombie = MakeZombie(shared::ZombieType::Armor, 1000);
    const auto puddle = Item(DamageType::Acid, 200, 4.0F);
    const auto burn = Item(DamageType::Fire, 100, 2.0F);
    // This form of creation takes only the item and carries no direct damage, but a resisted 0
    // still costs 1. With the unresisted first tick of 200 that leaves 799.
    zombie->TakeDamage(*damageFactory.Create(puddle, true));
    EXPECT_EQ(zombie->HP(), InfInt(1000 - 1 - 200));
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, burn));
    EXPECT_EQ(zombie->HP(), InfInt(799 - 1 - 100));

    // Removal goes by the item itself, so the burn beside it stays and keeps the timer running.
    zombie->DisableDot(*puddle);
    ASSERT_EQ(zombie->Dots().size(), 1U);
    EXPECT_TRUE(zombie->HasDotTimer());
    NextSecond();
    // Only the burn ticks now, and Armor resists its 100 down to 10.
    EXPECT_EQ(zombie->HP(), InfInt(698 - 10));
    // Taken away by hand with duration left, so it is this call and not a run-out item that must
    // stop the timer.
    zombie->DisableDot(*burn);
    EXPECT_FALSE(zombie->HasDotTimer());
    zombie->DisableDot(*burn);  // not held: nothing happens
    NextSecond();
    EXPECT_EQ(zombie->HP(), InfInt(688));
}

TEST_F(ZombieTest, RecordBackInThePoolNeitherTicksNorKeepsItsItems) {
    const auto zombie = MakeZombie(shared::ZombieType::Fire, 1000);
    zombie->TakeDamage(*Hit(DamageType::Fire, 0, DamageModifier::None, Item(DamageType::Fire, 10)));
    zombie->OnReturnToPool();
    EXPECT_TRUE(zombie->Dots().empty());
    EXPECT_FALSE(zombie->HasDotTimer());
    // The record is used again at once, as the pool would do. A timer that survived the return
    // would take health from this new zombie.
    zombie->Init(shared::ZombieType::Basic, InfInt(50), false);
    NextSecond();
    EXPECT_EQ(zombie->HP(), InfInt(50));
    EXPECT_EQ(zombie->Controller(), nullptr);
}

// ---- speed ------------------------------------------------------------------------------------

TEST_F(ZombieTest, BossWalksBossSpeedMultiplierTimesItsDrawnSpeed) {
    const auto boss = MakeZombie(shared::ZombieType::Fire, 100, true);
    const auto ordinary = MakeZombie(shared::ZombieType::Fire, 100, false);
    // Speed stays 0 until it is set; Init does not choose one.
    EXPECT_EQ(boss->Speed(), 0.0F);
    boss->SetSpeed(1.5F);
    ordinary->SetSpeed(1.5F);
    // The multiplier is applied while setting: 1.5 * 2 = 3.
    EXPECT_FLOAT_EQ(boss->Speed(), 3.0F);
    EXPECT_FLOAT_EQ(ordinary->Speed(), 1.5F);
}

// ---- save form --------------------------------------------------------------------------------

TEST_F(ZombieTest, SavedRecordLoadsItsHealthNotItsMaximumAndNoSpeed) {
    const auto saved = MakeZombie(shared::ZombieType::Electro, 5000, true);
    saved->SetSpeed(2.0F);
    // Brings health down to 3766, so that health and maximum differ and a mix-up of the two would
    // show.
    saved->TakeDamage(*Hit(DamageType::Electro, 1234));
    const nlohmann::json form = saved->Serialize();
    EXPECT_EQ(form["type"], "Electro");
    EXPECT_EQ(form["isBoss"], true);

    // The target starts with another type, rank, health and speed, so that each value found
    // afterwards must come from loading.
    const auto loaded = MakeZombie(shared::ZombieType::Basic, 1);
    loaded->SetSpeed(2.0F);
    loaded->Deserialize(form);
    EXPECT_EQ(loaded->Type(), shared::ZombieType::Electro);
    EXPECT_TRUE(loaded->IsBoss());
    EXPECT_EQ(loaded->HP(), InfInt(5000 - 1234));
    EXPECT_EQ(loaded->HealthMax(), InfInt(5000));
    // Loading puts the speed of 2 back to 0, so it has to be set again afterwards.
    EXPECT_EQ(loaded->Speed(), 0.0F);
    // Saving the loaded record gives the same form, so repeated saves do not drift.
    EXPECT_EQ(loaded->Serialize(), form);
}

TEST_F(ZombieTest, SavedTypeNamesIgnoreCaseAndUnknownOnesLoadAsUnknown) {
    struct Case {
        const char* name;
        shared::ZombieType type;
    };
    // Numbers in text are read as type values: 16 is accepted as Electro, while 7 is no single
    // type and loads as unknown.
    const std::vector<Case> cases{
        {"fIrE", shared::ZombieType::Fire}, {"armor", shared::ZombieType::Armor}, {"Zombie", shared::ZombieType::Unknown},
        {"", shared::ZombieType::Unknown},  {"7", shared::ZombieType::Unknown},   {"16", shared::ZombieType::Electro},
    };
    const tests::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a valid form and changes only the type, so nothing else can affect the
        // result.
        nlohmann::json form = MakeZombie(shared::ZombieType::Basic, 10)->Serialize();
        form["type"] = c.name;
        const auto loaded = MakeZombie(shared::ZombieType::Basic, 1);
        loaded->Deserialize(form);
        EXPECT_EQ(loaded->Type(), c.type);
    }
    // An unknown name does not throw, so the log is the only trace of it and must quote the name
    // as it was written.
    EXPECT_NE(log.Text().find("unknown type \"Zombie\""), std::string::npos) << log.Text();
}

// A damaged save item is an error of that record and changes nothing of it.
TEST_F(ZombieTest, WronglyTypedSaveIsAnErrorAndKeepsTheRecord) {
    struct Case {
        const char* name;
        nlohmann::json form;
    };
    const nlohmann::json good = MakeZombie(shared::ZombieType::Acid, 700)->Serialize();
    // Copies the good form for each case, so that every entry has exactly one fault.
    auto with = [&good](const char* key, nlohmann::json value) {
        nlohmann::json form = good;
        form[key] = std::move(value);
        return form;
    };
    // Built apart because the helper can only set a key, not remove one.
    nlohmann::json noMaximum = good;
    noMaximum.erase("healthMax");
    const std::vector<Case> cases{
        {"type as a number", with("type", 32)},
        {"boss flag as text", with("isBoss", "yes")},
        {"health as text", with("health", "700")},
        {"health of a wrong shape", with("health", nlohmann::json{{"value", 700}, {"modulo", 0}})},
        {"maximum missing", noMaximum},
        {"not an object", nlohmann::json::array({1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Differs from the good form in type, boss flag, health and maximum, so even a partly
        // applied load would be noticed.
        const auto record = MakeZombie(shared::ZombieType::Fire, 300, true);
        // Leaves 200 of 300, which tells current health and maximum apart in the comparisons
        // below.
        record->TakeDamage(*Hit(DamageType::Fire, 100));
        // The cases with a faulty last value matter most: the fields before it are valid, so they
        // must not be stored until the whole form has been read.
        EXPECT_ANY_THROW(record->Deserialize(c.form));
        EXPECT_EQ(record->Type(), shared::ZombieType::Fire);
        EXPECT_TRUE(record->IsBoss());
        EXPECT_EQ(record->HP(), InfInt(200));
        EXPECT_EQ(record->HealthMax(), InfInt(300));
    }
}

}  // namespace
}  // namespace gravetap::zombies
