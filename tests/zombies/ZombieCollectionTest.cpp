// The registry of zombies on the road, with real zombie objects on a physics road: listing and
// counting, damage by handle, the order of what a death tells, the physics-force timer, and
// the reset that must give every half back exactly once, even while a dead body still sinks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/IAttackAreaZombieListener.h"
#include "game/zombies/IBarricadesZombieListener.h"
#include "game/zombies/ZombieCollection.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/ZombieFieldRig.h"

namespace gravetap::zombies {
namespace {

using bignum::InfInt;

/// Writes what it hears into one shared journal, so that the order across listeners shows.
class Journal {
public:
    void Note(std::string entry) { _entries.push_back(std::move(entry)); }
    [[nodiscard]] const std::vector<std::string>& Entries() const noexcept { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<std::string> _entries;
};

// Notes only that the call came. What matters is where "barricades" falls among the entries of the
// other listeners.
class JournalBarricades final : public IBarricadesZombieListener {
public:
    explicit JournalBarricades(Journal& journal) : _journal(journal) {}
    void OnZombieDied(ZombieController&, Zombie&) override { _journal.Note("barricades"); }

private:
    Journal& _journal;
};

// Heard through mapData, not directly from the collection. It also notes Reset, so a test can tell
// a road reset from a death.
class JournalAttackArea final : public world::IAttackAreaZombieListener {
public:
    explicit JournalAttackArea(Journal& journal) : _journal(journal) {}
    void OnZombieDied(ZombieController&, Zombie&) override { _journal.Note("map"); }
    void Reset() override { _journal.Note("map reset"); }

private:
    Journal& _journal;
};

// Runs a second collection, road, on the rig's own pools, signals and scheduler, so the rig's time
// steps and pool counters apply to it. The fixture also plays the part of the wave generator by
// returning a record as soon as its death is signalled.
class ZombieCollectionTest : public rig::ZombieField {
protected:
    // The members are built before this body runs, so attackArea and road already exist when they
    // are wired together here.
    ZombieCollectionTest() {
        collection.Dispose();  // the rig's own collection stays out of the way
        mapData.AddAttackAreaListener(attackArea);
        road.Initialize();
    }
    // Runs before any member is destroyed, so road lets go while its listeners and the journal
    // still live. Tests that dispose of road themselves make this a second call, which Dispose has
    // to bear.
    ~ZombieCollectionTest() override { road.Dispose(); }

    /// As the spawner does, into the collection under test (the rig's own stays empty).
    ZombieController& SpawnHere(shared::ZombieType type = shared::ZombieType::Basic, long health = 100) {
        Zombie& record = zombiePool.GetZombieModel(type, InfInt(health), false);
        record.SetSpeed(1.0F);
        ZombieController* controller = zombiePool.GetZombieController();
        EXPECT_NE(controller, nullptr);
        // A scene half that comes back from the pool still has its animation queue, so one is
        // created only for a half that has none. Passing road ties the zombie to the collection
        // under test instead of the rig's.
        controller->UpdateInfo(record, SpawnPoint,
                               controller->HasAnimationQueue() ? nullptr : animation.queueFactory.Create(),
                               road);
        // This call puts the zombie on the list and announces the new count; until then the road
        // doesn't know it.
        road.OnGOCreated(*controller);
        return *controller;
    }

    // Carries no weapon tags and no physics type, so it costs health without asking for a push.
    [[nodiscard]] shared::DamageInfo::Handle HandHit(long damage) const {
        return damageFactory.Create({.character = shared::Character::Hand,
                                     .damage = InfInt(damage),
                                     .damageType = shared::DamageType::Basic});
    }
    // Aims by handle, so the hit passes through the road's lookup instead of going straight to the
    // zombie.
    void DealHere(ZombieController& zombie, long damage) {
        road.DealDamageToZombie(zombie.Handle(), *HandHit(damage));
    }
    void Kill(ZombieController& zombie) { DealHere(zombie, 1000000); }

    // The wave generator's part: a dead zombie's record goes back to its pool at once.
    void OnZombieDied(ZombieController&, Zombie& record) {
        // Reads the count while the signal is being delivered, so the entry records whether the
        // dying zombie is still counted at that moment.
        journal.Note("signal, alive " + std::to_string(road.AliveCount()));
        // From here on the pool may lend this record to the next spawn while the old body still
        // lies on the road.
        zombiePool.ReturnZombieModel(record);
    }
    void OnObjectsCount(int count) { journal.Note("count " + std::to_string(count)); }

    // Declared before the listeners, the road and the connections, and so destroyed after them:
    // they write into it by reference.
    Journal journal;
    JournalBarricades barricades{journal};
    JournalAttackArea attackArea{journal};
    ZombieCollection road{{.signals = *signals,
                           .scheduler = scheduler,
                           .mapData = mapData,
                           .pool = zombiePool,
                           .barricades = &barricades}};
    // Held as a member so that the subscription lasts as long as the test.
    engine::Connection died =
        signals->Get<shared::ZombieDiedSignal>().Connect<&ZombieCollectionTest::OnZombieDied>(*this);
    engine::Connection counted =
        signals->Get<shared::UpdateZombieObjectsCountSignal>().Connect<&ZombieCollectionTest::OnObjectsCount>(
            *this);
};

TEST_F(ZombieCollectionTest, SpawnedZombiesAreListedCountedAndAnnounced) {
    ZombieController& first = SpawnHere();
    ZombieController& second = SpawnHere();
    EXPECT_EQ(road.Count(), 2);
    EXPECT_EQ(road.AliveCount(), 2);
    // Compares whole vectors, so the order of spawning is checked along with the membership.
    EXPECT_EQ(road.Zombies(), (std::vector<ZombieController*>{&first, &second}));
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"count 1", "count 2"}));
    EXPECT_EQ(first.CurrentAction(), ZombieAction::MovingToBarricades) << "started walking";
}

TEST_F(ZombieCollectionTest, DamageGoesToTheZombieOfThatHandleOnly) {
    ZombieController& first = SpawnHere();
    ZombieController& second = SpawnHere();
    DealHere(second, 30);
    EXPECT_EQ(first.Model()->HP(), InfInt(100));
    EXPECT_EQ(second.Model()->HP(), InfInt(70));
    EXPECT_EQ(second.CurrentAction(), ZombieAction::HitAndAliveOnGround) << "the record told its body";
    EXPECT_EQ(first.CurrentAction(), ZombieAction::MovingToBarricades);

    // The ground's collider belongs to no zombie, so the handle made from it must lead nowhere:
    // the hit passes without a crash and both health values stay as they were.
    road.DealDamageToZombie(ZombieCollection::HandleOf(*ground.GetComponent<engine::PlaneCollider>()), *HandHit(30));
    EXPECT_EQ(first.Model()->HP(), InfInt(100));
    EXPECT_EQ(second.Model()->HP(), InfInt(70));
}

// A handle names one life of one scene half: once the zombie has left the road, a hit aimed with it
// misses, even when the same scene half walks again as another zombie.
TEST_F(ZombieCollectionTest, AHandleGoesStaleWhenItsZombieLeavesTheRoadAndMissesTheNextZombieInItsSlot) {
    ZombieController& zombie = SpawnHere();
    const ZombieHandle first = zombie.Handle();
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(road.Find(first), &zombie);
    EXPECT_EQ(ZombieCollection::HandleOf(zombie.ActiveCollider()), first) << "its collider leads to it";

    // Taken straight off the road without dying, which shows that leaving is enough to end a
    // handle.
    road.ReturnToPool(zombie);
    EXPECT_EQ(road.Find(first), nullptr);
    ZombieController& again = SpawnHere();
    ASSERT_EQ(&again, &zombie) << "the pool lends the last scene half it got back";
    const ZombieHandle second = again.Handle();
    // The index names the slot and the generation the life in it. As the index is the same for
    // both lives, only the changed generation can make the old handle miss.
    EXPECT_EQ(second.index, first.index) << "its slot is kept";
    EXPECT_NE(second.generation, first.generation);

    road.DealDamageToZombie(first, *HandHit(30));
    EXPECT_EQ(again.Model()->HP(), InfInt(100)) << "the stale handle missed";
    road.DealDamageToZombie(second, *HandHit(30));
    EXPECT_EQ(again.Model()->HP(), InfInt(70));

    road.OnBarricadesBroken();
    EXPECT_EQ(road.Find(second), nullptr) << "a reset ends every life on the road";
}

TEST_F(ZombieCollectionTest, DeathTellsBarricadesThenMapThenSignalThenCount) {
    ZombieController& zombie = SpawnHere();
    // A second zombie that stays alive, so that the counts read 2 and then 1 instead of ending at
    // an empty road.
    SpawnHere();
    // Drops the two counts announced by the spawns, leaving only what the death tells.
    journal.Clear();
    Kill(zombie);
    // "alive 2" shows that the signal goes out before the dead zombie is taken off the living
    // count; the count announced afterwards is already 1.
    EXPECT_EQ(journal.Entries(),
              (std::vector<std::string>{"barricades", "map", "signal, alive 2", "count 1"}));
    EXPECT_EQ(road.AliveCount(), 1);
    EXPECT_EQ(road.Count(), 2) << "the body stays listed until it has sunk";
    // Either outcome will do: the body has no record left, or the record names another controller.
    // The null test comes first so that Controller() isn't called on nothing.
    EXPECT_EQ(zombie.Model() == nullptr || zombie.Model()->Controller() != &zombie, true)
        << "the record no longer shows on the dead body";
}

// The killing tick's damage is the item's own DPS, and the zombie was the item's last holder: the
// death and its gold still read it.
TEST_F(ZombieCollectionTest, KillingTickOfAnItemOnlyTheZombieHeldPaysItsGold) {
    ZombieController& zombie = SpawnHere(shared::ZombieType::Basic, 100);
    {
        // The factory and the hit live only in this block. When it closes, their hold on the item
        // is gone and the zombie's record is the last one keeping it.
        const shared::DotItem::Factory dots;
        const auto hit =
            damageFactory.Create({.character = shared::Character::Lizard,
                                  .damage = InfInt(0),
                                  .damageType = shared::DamageType::Fire,
                                  .tags = shared::WeaponTag::Dot,
                                  .dot = dots.Create(shared::DamageType::Fire, 5.0F, InfInt(60))});
        road.DealDamageToZombie(zombie.Handle(), *hit);
    }
    // The item's first tick lands with the hand-over: 100 - 60 = 40.
    ASSERT_EQ(zombie.Model()->HP(), InfInt(40));
    journal.Clear();
    // Long enough for one more tick, which takes 60 from the remaining 40 and kills.
    RunSeconds(1.1);
    EXPECT_EQ(journal.Entries(),
              (std::vector<std::string>{"barricades", "map", "signal, alive 1", "count 0"}));
    // The tick pays its full 60, not just the 40 health that was left.
    EXPECT_EQ(gold.Total(), InfInt(60));
    EXPECT_EQ(gold.Payments(), 2) << "the hand-over pays its 0, the tick its 60";
}

TEST_F(ZombieCollectionTest, DeadBodyLeavesTheListOnceItHasSunk) {
    ZombieController& zombie = SpawnHere();
    Kill(zombie);
    // Fifteen seconds is only a ceiling; the run stops as soon as the body is back in its pool.
    ASSERT_TRUE(RunUntil([&] { return IsPooled(zombie); }, 15.0));
    EXPECT_EQ(road.Count(), 0);
    EXPECT_EQ(zombiePool.ControllersActive(), 0);
    // The two halves return by different ways: the record from this fixture's death handler, the
    // scene half when the sinking ends.
    EXPECT_EQ(zombiePool.ModelsActive(), 0);
}

// A body still sinking when the road is reset: its record went back at its death and now shows on
// another zombie. Every half goes back exactly once.
TEST_F(ZombieCollectionTest, ResetReturnsEveryHalfOnceEvenWhileADeadBodySinks) {
    ZombieController& dead = SpawnHere();
    // Kept now, because after the death the body no longer leads to its record.
    Zombie* deadRecord = dead.Model();
    SpawnHere();
    Kill(dead);
    // Far enough into the death for the record to be back, too early for the body to have sunk.
    RunSeconds(0.5);
    ASSERT_FALSE(IsPooled(dead));
    ZombieController& reused = SpawnHere();
    ASSERT_EQ(reused.Model(), deadRecord) << "the pool lends the last record it got back";
    // Three spawns used two records, since the third took over the dead zombie's, but three scene
    // halves, since the dead body still holds its own.
    ASSERT_EQ(zombiePool.ModelsActive(), 2);
    ASSERT_EQ(zombiePool.ControllersActive(), 3);

    const tests::LogCapture log;
    journal.Clear();
    road.OnBarricadesBroken();
    // Relies on a double return being logged with the word "twice".
    EXPECT_EQ(log.Text().find("twice"), std::string::npos) << log.Text();
    EXPECT_EQ(zombiePool.ModelsActive(), 0);
    EXPECT_EQ(zombiePool.ControllersActive(), 0);
    EXPECT_EQ(road.Count(), 0);
    EXPECT_EQ(road.AliveCount(), 0);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"map reset"})) << "no count until the next spawn";
    EXPECT_TRUE(road.IsPhysicsForceTimerRunning());

    RunSeconds(5.0);  // the sink that was under way must not hand anything back again
    EXPECT_EQ(zombiePool.ControllersActive(), 0);
    EXPECT_EQ(zombiePool.ModelsActive(), 0);
}

TEST_F(ZombieCollectionTest, EveryResetCauseEmptiesTheRoad) {
    // These five entry points share one signature, so a single loop can call them through member
    // pointers.
    const std::vector<void (ZombieCollection::*)()> causes{
        &ZombieCollection::ResetOnNight, &ZombieCollection::OnBarricadesBroken,
        &ZombieCollection::OnTimeTravel, &ZombieCollection::DebugRemoveAllZombies,
        &ZombieCollection::OnResetProgress};
    // The same road is used throughout, so every cause after the first also shows that zombies can
    // spawn again after a reset.
    for (const auto cause : causes) {
        SpawnHere();
        SpawnHere();
        (road.*cause)();
        EXPECT_EQ(road.Count(), 0);
        EXPECT_EQ(zombiePool.ModelsActive(), 0);
        EXPECT_EQ(zombiePool.ControllersActive(), 0);
    }
}

TEST_F(ZombieCollectionTest, ReturnOfAZombieNotOnTheRoadIsIgnored) {
    ZombieController& zombie = SpawnHere();
    road.ReturnToPool(zombie);
    ASSERT_EQ(zombiePool.ControllersActive(), 0);
    // Opened after the first return, so the captured text can only come from the second.
    const tests::LogCapture log;
    road.ReturnToPool(zombie);
    EXPECT_EQ(zombiePool.ControllersActive(), 0);
    // The full pool size, no more: the ignored return didn't list the scene half twice.
    EXPECT_EQ(zombiePool.ControllersInactive(), ControllerCount);
    EXPECT_NE(log.Text().find("not on the road"), std::string::npos) << log.Text();
}

TEST_F(ZombieCollectionTest, PhysicsForceTimerTicksEveryZombieEverySecond) {
    ZombieController& first = SpawnHere();
    ZombieController& second = SpawnHere();
    // Ticks fall at one and two seconds; the extra half second keeps the check well clear of the
    // third.
    RunSeconds(2.5);
    EXPECT_EQ(first.StateTimer(), 2);
    EXPECT_EQ(second.StateTimer(), 2);

    road.Dispose();
    EXPECT_FALSE(road.IsPhysicsForceTimerRunning());
}

TEST_F(ZombieCollectionTest, LanguageChangeAnnouncesTheCountAgain) {
    SpawnHere();
    journal.Clear();
    signals->Get<shared::LanguageChangedSignal>().Fire();
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"count 1"}));
    // Once disposed, the road must no longer answer the language signal, so the journal keeps its
    // single entry.
    road.Dispose();
    signals->Get<shared::LanguageChangedSignal>().Fire();
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"count 1"}));
}

}  // namespace
}  // namespace gravetap::zombies
