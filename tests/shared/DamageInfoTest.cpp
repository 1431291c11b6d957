// Hits and damage-over-time items as they are made: what an attacker's hit copies, what a tick
// reads without copying, and the size of the tick an attacker gives a Dot weapon's shot.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/shared/DamageInfo.h"
#include "game/shared/DotItem.h"
#include "game/shared/DotSettings.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::shared {
namespace {

using bignum::InfInt;
using shared::ZombieFX;

const shared::DamageInfo::Factory damageFactory{};
const shared::DotItem::Factory dotFactory{};

TEST(DamageInfo, AttackerHitCopiesItsDamageAndEveryField) {
    InfInt damage(1234);
    const auto dot = dotFactory.Create(shared::DamageType::Fire, 3.0F, InfInt(10));
    const auto hit = damageFactory.Create({.character = shared::Character::Kitty,
                                           .weaponIndex = 2,
                                           .charPosition = {1.0F, 2.0F, 3.0F},
                                           .damage = damage,
                                           .damageType = shared::DamageType::Fire,
                                           .targetPosition = {4.0F, 5.0F, 6.0F},
                                           .tags = shared::WeaponTag::Physics,
                                           .physics = shared::PhysicsType::Knockback,
                                           .dot = dot,
                                           .hitFX = ZombieFX::Fire,
                                           .dieFX = ZombieFX::FireAshDie});
    damage.Set(1);  // the attacker's own number goes on changing
    EXPECT_EQ(hit->GetDamage(), InfInt(1234));
    EXPECT_EQ(hit->Character, shared::Character::Kitty);
    EXPECT_EQ(hit->WeaponIndex, 2);
    EXPECT_EQ(hit->CharPosition, glm::vec3(1.0F, 2.0F, 3.0F));
    EXPECT_EQ(hit->DamageType, shared::DamageType::Fire);
    EXPECT_EQ(hit->TargetPosition, glm::vec3(4.0F, 5.0F, 6.0F));
    EXPECT_TRUE(hit->HasTag(shared::WeaponTag::Physics));
    EXPECT_FALSE(hit->HasTag(shared::WeaponTag::Dot));
    EXPECT_EQ(hit->Dot, dot);
    EXPECT_EQ(hit->Physics, shared::PhysicsType::Knockback);
    EXPECT_EQ(hit->HitFX, ZombieFX::Fire);
    EXPECT_EQ(hit->DieFX, ZombieFX::FireAshDie);
    EXPECT_EQ(hit->ExplosionSphereRadius, 0.0F);
    hit->UpdateInfo(2.5F);
    EXPECT_EQ(hit->ExplosionSphereRadius, 2.5F);
}

// A cold factory has no record to give out yet.
TEST(DamageInfo, AttackerHitAllocatesOnlyTheRecordAndItsDamage) {
    const InfInt damage("123456789012345678901234567890");
    const shared::DamageInfo::Factory coldFactory;
    shared::DamageInfo::Handle hit;
    {
        const tests::AllocationCounter allocations;
        hit = coldFactory.Create({.character = shared::Character::Hand, .damage = damage});
        EXPECT_EQ(allocations.Count(), tests::AllocationCounter::CountsOperatorNew() ? 2U : 1U);
    }
    EXPECT_EQ(hit->GetDamage(), damage);
}

// Hits made, delivered and dropped over and over, a few on their way at once as shots in flight
// are: once the pool holds that many records, nothing is allocated, and each record comes back
// neutral, holding no item alive.
TEST(DamageInfo, SteadyStreamOfHitsAllocatesNothingOnceWarm) {
    const shared::DamageInfo::Factory factory;
    const InfInt damage("123456789012345678901234567890");
    const auto dot = dotFactory.Create(shared::DamageType::Fire, 3.0F, InfInt(10));
    InfInt dealt;
    const auto stream = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            shared::DamageInfo::Handle inFlight[3];
            for (shared::DamageInfo::Handle& hit : inFlight) {
                hit = factory.Create({.character = shared::Character::Kitty,
                                      .weaponIndex = 1,
                                      .charPosition = {1.0F, 0.0F, 0.0F},
                                      .damage = damage,
                                      .damageType = shared::DamageType::Fire,
                                      .targetPosition = {2.0F, 0.0F, 0.0F},
                                      .tags = shared::WeaponTag::Dot,
                                      .dot = dot,
                                      .hitFX = ZombieFX::Fire,
                                      .dieFX = ZombieFX::FireAshDie});
            }
            const shared::DamageInfo::Handle tick = factory.Create(dot, false);
            for (const shared::DamageInfo::Handle& hit : inFlight) {
                dealt.Set(hit->GetDamage()).Add(tick->GetDamage());
            }
        }
    };
    stream(2);
    {
        const tests::AllocationCounter allocations;
        stream(100);
        EXPECT_EQ(allocations.Count(), 0U);
    }
    const shared::DamageInfo::Handle reused = factory.Create(dot, true);
    EXPECT_EQ(&reused->GetDamage(), &InfInt::Zero);
    EXPECT_EQ(reused->Character, shared::Character::All);
    EXPECT_EQ(reused->Tags, shared::WeaponTag::None);
    EXPECT_EQ(reused->HitFX, ZombieFX::Unknown);
    EXPECT_EQ(reused->TargetPosition, glm::vec3(0.0F));
    EXPECT_EQ(dot.use_count(), 2) << "only the new record and this test hold the item";
}

// Area attacks, projectiles and puddles hold their hit shared, a few at once; once warm, sharing
// allocates nothing, and the record goes back to its pool when the last holder lets go.
TEST(DamageInfo, SharedHitsAllocateNothingOnceWarmAndGoBackWhenLetGo) {
    const shared::DamageInfo::Factory factory;
    const InfInt damage("123456789012345678901234567890");
    const auto volley = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            std::shared_ptr<shared::DamageInfo> held[3];
            for (auto& strike : held) {
                strike = shared::DamageInfo::Share(factory.Create({.character = shared::Character::Tank, .damage = damage}));
            }
            const std::shared_ptr<shared::DamageInfo> routine = held[0];
            EXPECT_EQ(routine->GetDamage(), damage);
        }
    };
    volley(2);
    {
        const tests::AllocationCounter allocations;
        volley(100);
        EXPECT_EQ(allocations.Count(), 0U);
    }
    const shared::DamageInfo* record = nullptr;
    {
        const auto strike = shared::DamageInfo::Share(factory.Create({.character = shared::Character::Mole, .damage = damage}));
        record = strike.get();
    }
    const auto next = factory.Create({.character = shared::Character::Hand, .damage = damage});
    EXPECT_EQ(next.get(), record) << "the record let go is the first handed out again";
    EXPECT_EQ(next->Character, shared::Character::Hand);
}

// Zombies in the object pools outlive the factory: their records still go back safely.
TEST(DamageInfo, RecordOutlivesItsFactory) {
    shared::DamageInfo::Handle tick;
    {
        const shared::DamageInfo::Factory factory;
        tick = factory.Create(dotFactory.Create(shared::DamageType::Acid, 3.0F, InfInt(9)), false);
    }
    EXPECT_EQ(tick->GetDamage(), InfInt(9));
    tick.reset();
}

// A puddle hands its item over with no damage; a tick deals the item's DPS as it stands, without a
// copy, and keeps the item alive for as long as the record lives.
TEST(DamageInfo, DotRecordsHandOverOrReadTheItem) {
    auto item = dotFactory.Create(shared::DamageType::Acid, 4.0F, InfInt(70));
    const auto enabling = damageFactory.Create(item, true);
    EXPECT_EQ(&enabling->GetDamage(), &InfInt::Zero);
    EXPECT_EQ(enabling->Dot, item);

    const auto tick = damageFactory.Create(item, false);
    EXPECT_EQ(&tick->GetDamage(), &item->DPS);
    EXPECT_EQ(tick->Dot, nullptr);

    for (const shared::DamageInfo* record : {enabling.get(), tick.get()}) {
        EXPECT_EQ(record->DamageType, shared::DamageType::Acid);
        EXPECT_EQ(record->Character, shared::Character::All);
        EXPECT_EQ(record->Tags, shared::WeaponTag::None);
        EXPECT_EQ(record->Modifier, shared::DamageModifier::None);
        EXPECT_EQ(record->Physics, shared::PhysicsType::None);
        EXPECT_EQ(record->HitFX, ZombieFX::Unknown);
        EXPECT_EQ(record->DieFX, ZombieFX::Unknown);
        EXPECT_EQ(record->TargetPosition, glm::vec3(0.0F));
        EXPECT_EQ(record->CharPosition, glm::vec3(0.0F));
        EXPECT_EQ(record->ExplosionSphereRadius, 0.0F);
        EXPECT_EQ(record->WeaponIndex, 0);
    }

    const std::weak_ptr<shared::DotItem> watched = item;
    item.reset();
    ASSERT_FALSE(watched.expired()) << "the tick still reads the item's DPS";
    EXPECT_EQ(tick->GetDamage(), InfInt(70));
}

// A zombie deals all its ticks with one record, pointed at each item in turn and at none between.
TEST(DamageInfo, TickRecordIsRefilledWithoutHoldingItsLastItem) {
    const auto fire = dotFactory.Create(shared::DamageType::Fire, 3.0F, InfInt(5));
    auto acid = dotFactory.Create(shared::DamageType::Acid, 3.0F, InfInt(9));
    const auto tick = damageFactory.Create(fire, false);
    damageFactory.Refill(*tick, acid);
    EXPECT_EQ(&tick->GetDamage(), &acid->DPS);
    EXPECT_EQ(tick->DamageType, shared::DamageType::Acid);

    const std::weak_ptr<shared::DotItem> watched = acid;
    acid.reset();
    EXPECT_FALSE(watched.expired());
    damageFactory.Refill(*tick, nullptr);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(&tick->GetDamage(), &InfInt::Zero);
}

TEST(DotItem, DurationCountsDownInWholeSeconds) {
    shared::DotItem item(shared::DamageType::Fire, 2.5F, InfInt(5));
    item.DecreaseDuration();
    EXPECT_EQ(item.Duration, 1.5F);
    item.DecreaseDuration();
    item.DecreaseDuration();
    EXPECT_EQ(item.Duration, -0.5F);
}

// The attacker's tick: damagePercent of the hit, raised to 1 when the share is below it.
TEST(DotItem, TickOfAShotIsItsShareAndAtLeastOne) {
    const shared::DotSettings settings{20, 3.0F, 4.0F};
    struct Case {
        const char* damage;
        int percent;
        long long tick;
    };
    const std::vector<Case> cases{
        {"1000", 20, 200}, {"12345678901234567890", 20, 2469135780246913578LL},
        {"4", 20, 1},      {"0", 20, 1},
        {"7", 0, 1},       {"5", 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " at " << c.percent << " %");
        shared::DotSettings caseSettings = settings;
        caseSettings.damagePercent = c.percent;
        const InfInt damage{std::string_view(c.damage)};
        const auto item = dotFactory.CreateForHit(shared::DamageType::Acid, damage, caseSettings);
        EXPECT_EQ(item->DPS, InfInt(c.tick));
        EXPECT_EQ(item->Duration, 3.0F);
        EXPECT_EQ(item->DamageType, shared::DamageType::Acid);
        EXPECT_EQ(damage, InfInt(std::string_view(c.damage))) << "the hit keeps its damage";
    }
}

// Burning shots in a steady fight: each item is held by a few zombies at once and ticks until the
// last one lets go. Once the factory holds as many items as burn at once, nothing is allocated, and
// a reused item is the new shot's, not the old one's.
TEST(DotItem, SteadyStreamOfBurningShotsAllocatesNothingOnceWarm) {
    const shared::DotItem::Factory factory;
    const shared::DotSettings settings{20, 3.0F, 4.0F};
    const InfInt damage("123456789012345678901234567890");
    const auto burn = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            std::shared_ptr<shared::DotItem> holders[4][3];
            for (auto& zombies : holders) {
                zombies[0] = factory.CreateForHit(shared::DamageType::Fire, damage, settings);
                zombies[1] = zombies[0];
                zombies[2] = zombies[0];
            }
            for (auto& zombies : holders) {
                zombies[0]->DecreaseDuration();
                zombies[1].reset();
            }
        }
    };
    burn(2);
    {
        const tests::AllocationCounter allocations;
        burn(100);
        EXPECT_EQ(allocations.Count(), 0U);
    }
    const auto reused = factory.Create(shared::DamageType::Acid, 2.0F, InfInt(7));
    EXPECT_EQ(reused->DamageType, shared::DamageType::Acid);
    EXPECT_EQ(reused->Duration, 2.0F);
    EXPECT_EQ(reused->DPS, InfInt(7));
}

// Zombies in the object pools outlive the factory: the items they hold still go back safely.
TEST(DotItem, ItemOutlivesItsFactory) {
    std::shared_ptr<shared::DotItem> item;
    {
        const shared::DotItem::Factory factory;
        item = factory.Create(shared::DamageType::Acid, 3.0F, InfInt(9));
    }
    EXPECT_EQ(item->DPS, InfInt(9));
    const std::weak_ptr<shared::DotItem> watched = item;
    item.reset();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace gravetap::shared
