// Area attacks on the real road: every zombie inside the sphere struck once and none outside, the
// buffer's limit in a crowd, the radius reaching the zombies' push, the return and the allocations,
// and deaths under a strike that start the next wave while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/ManualClock.h"
#include "game/combat/AOEShot.h"
#include "game/combat/FireAOE.h"
#include "game/combat/HandElectro.h"
#include "game/combat/HandExplosion.h"
#include "game/combat/IExplosionSound.h"
#include "game/config/GameConfig.h"
#include "game/waves/ZombieManager.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveGeneratorParts.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using zombies::ZombieController;

// Helpers shared with the wave fixture below, which derives from this one. The shots, pools,
// damage factory and spawning come from the rig.
class AOEShotTest : public rig::ProjectileField {
protected:
    /// Stands still where it is put.
    ZombieController& Place(const glm::vec3& position) {
        // No health is passed, so the zombie gets the rig's default; the tests count down from
        // 100.
        return Spawn(shared::ZombieType::Basic, false, 0.0F, position);
    }
    // Waits for the shot to be free again, which comes later than IsStriking() turning false:
    // between the two the shot is still taken for its effect. The limit turns a shot that never
    // comes back into a false result.
    bool RunUntilBack(const AOEShot& aoe, double limitSeconds = 5.0) {
        return RunUntil([&] { return !aoe.IsTaken(); }, limitSeconds);
    }
};

TEST_F(AOEShotTest, StrikesEveryZombieInsideItsSphereOnceAfterItsDelayAndNoneOutside) {
    const glm::vec3 centre{0.0F, 0.0F, 10.0F};
    // Read from the loaded looks, so the positions below stay just inside and just outside the
    // sphere if the configured radius changes.
    const float radius = looks.fireAOE._radius;
    ZombieController& atCentre = Place(centre + glm::vec3{0.5F, 0.0F, 0.0F});
    ZombieController& nearEdge = Place(centre + glm::vec3{0.0F, 0.0F, radius - 0.4F});
    ZombieController& outside = Place(centre + glm::vec3{-(radius + 1.5F), 0.0F, 0.0F});
    RunSeconds(0.2);

    // The target is 3 above the ground, so the position check below would fail if the shot kept
    // the target's own height.
    const auto hit = MakeHit({.damage = 10, .target = centre + glm::vec3{0.0F, 3.0F, 0.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    aoe.Fire(hit);
    // On the ground under the target.
    EXPECT_EQ(aoe.GetTransform().Position(), centre);
    // Still full health right after Fire: the damage comes with the delayed strike, not with the
    // call.
    EXPECT_EQ(atCentre.Model()->HP(), InfInt(100));

    ASSERT_TRUE(RunUntil([&] { return !aoe.IsStriking(); }, 1.0));
    EXPECT_EQ(atCentre.Model()->HP(), InfInt(90));
    EXPECT_EQ(nearEdge.Model()->HP(), InfInt(90));
    EXPECT_EQ(outside.Model()->HP(), InfInt(100));
    // The strike writes its radius into the hit it carries, which makes this field a sign that a
    // given hit was really used.
    EXPECT_EQ(hit->ExplosionSphereRadius, radius);
    EXPECT_TRUE(aoe.IsTaken()) << "it stays for its effect after the strike";

    ASSERT_TRUE(RunUntilBack(aoe));
    EXPECT_FALSE(aoe.Owner().ActiveSelf());
    // A second strike during the effect would leave 80 here.
    EXPECT_EQ(atCentre.Model()->HP(), InfInt(90)) << "one strike, one hit";
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 0U);
}

TEST_F(AOEShotTest, LivesForItsTwoDelaysThenGoesBackToThePoolOfItsHit) {
    // This combination of character, damage type and physics selects the HandExplosion pool, whose
    // active count is checked at the end.
    const auto hit = MakeHit({.character = shared::Character::Hand,
                              .damageType = shared::DamageType::Fire,
                              .physics = shared::PhysicsType::HandExplosion,
                              .target = {2.0F, 0.0F, 5.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    aoe.Fire(hit);
    // The two delays run one after the other. The checks bracket their sum: 0.1 seconds before it
    // the shot is still taken, 0.1 seconds after it the shot is back.
    const double life = aoe.InvokeDelay() + aoe.ReturnDelay();
    RunSeconds(life - 0.1);
    EXPECT_TRUE(aoe.IsTaken());
    RunSeconds(0.2);
    EXPECT_FALSE(aoe.IsTaken());
    EXPECT_EQ(pools.GetSceneObjectPool<HandExplosion>().ActiveCount(), 0U);
}

TEST_F(AOEShotTest, FiredAgainBeforeItStrikesItStrikesOnceWithTheNewHit) {
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});
    RunSeconds(0.2);
    const auto first = MakeHit({.damage = 10, .target = {0.0F, 0.0F, 10.0F}});
    // The damages differ so that the final health tells which hit landed: 75 for the second alone,
    // 90 for the first alone, 65 for both.
    const auto second = MakeHit({.damage = 25, .target = {0.0F, 0.0F, 10.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*first);
    aoe.Fire(first);
    // The same shot is fired again without going back to the pool, while its first strike is still
    // pending.
    aoe.Fire(second);
    ASSERT_TRUE(RunUntilBack(aoe));
    EXPECT_EQ(zombie.Model()->HP(), InfInt(75));
    // Still zero, so no strike ever wrote its radius into the replaced hit.
    EXPECT_EQ(first->ExplosionSphereRadius, 0.0F);
}

TEST_F(AOEShotTest, TheStrikesRadiusReachesTheZombiesPush) {
    const glm::vec3 centre{0.0F, 0.0F, 10.0F};
    ZombieController& near = Place(centre + glm::vec3{0.0F, 0.0F, 0.5F});
    ZombieController& far = Place(centre + glm::vec3{0.0F, 0.0F, 1.8F});
    RunSeconds(0.2);
    // One point of damage keeps both zombies alive, so the velocities read later belong to living
    // bodies pushed by the strike.
    const auto hit = MakeHit({.character = shared::Character::Hand,
                              .damage = 1,
                              .damageType = shared::DamageType::Fire,
                              .tags = shared::WeaponTag::Physics,
                              .physics = shared::PhysicsType::HandExplosion,
                              .target = centre});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    // Guards the setup: the farther zombie stands 1.8 from the centre and must be within the
    // radius, or the comparison of the two pushes would mean nothing.
    ASSERT_GT(aoe.Radius(), 1.8F);
    aoe.Fire(hit);
    // Stops as soon as the strike is done, so the velocities are read close to the push and not
    // after the bodies have slowed down.
    ASSERT_TRUE(RunUntil([&] { return !aoe.IsStriking(); }, 1.0));

    // Pushed up and away, the nearer one harder: the push falls off towards the strike's radius.
    const glm::vec3 nearVelocity = near.Body().Velocity();
    const glm::vec3 farVelocity = far.Body().Velocity();
    EXPECT_GT(nearVelocity.y, 0.5F);
    EXPECT_GT(farVelocity.y, 0.0F);
    EXPECT_GT(glm::length(nearVelocity), glm::length(farVelocity));
    EXPECT_GT(farVelocity.z, 0.0F) << "away from the centre";
}

TEST_F(AOEShotTest, TheHandsGroundTouchIsFiredByThePoolWhichKeepsTheHitUntilTheStrikeIsBack) {
    ZombieController& zombie = Place({1.0F, 0.0F, 6.0F});
    RunSeconds(0.2);
    IHandAreaAttacks& handAttacks = *projectilePool;
    // The hit is a temporary and the test keeps no pointer to it. It has to stay alive through the
    // strike's delay on the pool's side alone, and the damage checked below shows that it did.
    handAttacks.FireCharacterAOE(damageFactory.Create({.character = shared::Character::Hand,
                                                       .weaponIndex = 4,
                                                       .damage = InfInt(15),
                                                       .damageType = shared::DamageType::Electro,
                                                       .targetPosition = glm::vec3{1.0F, 0.0F, 6.0F},
                                                       .tags = shared::WeaponTag::InstantAOE}));
    EXPECT_EQ(pools.GetSceneObjectPool<HandElectro>().ActiveCount(), 1U);
    // Long enough for both the strike and the return, since the checks below need the damage dealt
    // and the pool empty again.
    RunSeconds(1.5);
    EXPECT_EQ(zombie.Model()->HP(), InfInt(85));
    EXPECT_EQ(pools.GetSceneObjectPool<HandElectro>().ActiveCount(), 0U);
}

/// Notes the sounds asked for: the edge of the sound platform.
class RecordingExplosionSound final : public IExplosionSound {
public:
    void PlayExplosionSound(shared::Character character, int weaponIndex) override {
        played.emplace_back(character, weaponIndex);
    }
    std::vector<std::pair<shared::Character, int>> played;
};

TEST_F(AOEShotTest, TheStrikePlaysTheExplosionSoundOfItsAttackerAndWeapon) {
    RecordingExplosionSound sound;
    // A copy of the rig's services with only the sound replaced, so the rig's own pools stay as
    // they were. The sound is declared before the pools that use it and therefore outlives them.
    ProjectileServices loud = context;
    loud.explosionSound = &sound;
    shared::PoolContainer loudPools;
    // The sound reaches a shot through the services its pool was bound with, so a second container
    // is bound here instead of changing the rig's.
    ProjectilePool::BindPools(loudPools, poolConfig, poolContainers, loud);
    ProjectilePool loudPool(loudPools);
    std::shared_ptr<shared::DamageInfo> hit =
        damageFactory.Create({.character = shared::Character::Mole,
                              .weaponIndex = 1,
                              .damage = InfInt(5),
                              .damageType = shared::DamageType::Basic,
                              .targetPosition = glm::vec3{0.0F, 0.0F, 6.0F},
                              .tags = shared::WeaponTag::InstantAOE});
    AOEShot& aoe = loudPool.GetCharacterAOE(*hit);
    aoe.Fire(hit);
    EXPECT_TRUE(sound.played.empty()) << "only at the strike";
    ASSERT_TRUE(RunUntilBack(aoe));
    // Must be an ASSERT: front() on an empty vector is undefined, so the test has to stop here if
    // nothing was played.
    ASSERT_EQ(sound.played.size(), 1U);
    EXPECT_EQ(sound.played.front(), std::make_pair(shared::Character::Mole, 1));
}

TEST_F(AOEShotTest, AStrikeAllocatesNothingOnceWarm) {
    const glm::vec3 centre{0.0F, 0.0F, 10.0F};
    Place(centre);
    Place(centre + glm::vec3{1.0F, 0.0F, 0.0F});
    RunSeconds(0.2);
    const auto hit = MakeHit({.damage = 1, .target = centre});
    // One full round: taken from the pool, fired, struck and returned. The same hit is used each
    // time, so making a hit is not part of the count. At 1 damage a round, both zombies live
    // through all three.
    const auto strikeOnce = [&] {
        AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
        aoe.Fire(hit);
        RunUntilBack(aoe);
    };
    // The first rounds may allocate while pools and buffers grow to their working size; only the
    // third is measured.
    strikeOnce();
    strikeOnce();
    const tests::AllocationCounter allocations;
    strikeOnce();
    EXPECT_EQ(allocations.Count(), 0U);
}

// A crowd larger than the strike's buffer: the rig's three zombie objects are too few, so this road
// builds its own, standing on a grid, all inside one wide strike.
class AOEShotCrowdTest : public rig::ProjectileField {
protected:
    // 8 by 8 gives 64 zombies, more than the fifty places in the buffer.
    static constexpr int Side = 8;

    AOEShotCrowdTest() : rig::ProjectileField(WideFireStrike()) {}

    // Static because its result is passed to the base constructor, before this fixture's own
    // members exist.
    static config::ProjectilesConfig WideFireStrike() {
        config::ProjectilesConfig wide = LoadLooks();
        // The grid's corners lie 3.5 off the strike's centre on both axes, about 4.95 away, so a
        // radius of 8 covers the whole crowd and only the buffer can spare a zombie.
        wide.fireAOE._radius = 8.0F;
        return wide;
    }

    void SetUp() override {
        for (int row = 0; row < Side; ++row) {
            for (int column = 0; column < Side; ++column) {
                ZombieController& zombie = builder.Build(&container.GetTransform());
                zombies::Zombie& record =
                    zombiePool.GetZombieModel(shared::ZombieType::Basic, InfInt(100), false);
                // Columns run from x -3.5 to 3.5 and rows from z 6.5 to 13.5, which centres the
                // grid on the target at z 10.
                const glm::vec3 position{static_cast<float>(column) - 3.5F, 0.0F,
                                         static_cast<float>(row) + 6.5F};
                // The record, position and animation queue are set before the collection is told
                // of the zombie, the same order as in PlaceRecord.
                zombie.UpdateInfo(record, position, animation.queueFactory.Create(), collection);
                collection.OnGOCreated(zombie);
                crowd.push_back(&zombie);
            }
        }
        RunSeconds(0.2);
    }

    std::vector<ZombieController*> crowd;
};

TEST_F(AOEShotCrowdTest, OnlyTheFirstFiftyCollidersFoundAreStruck) {
    const auto hit = MakeHit({.damage = 10, .target = {0.0F, 0.0F, 10.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    aoe.Fire(hit);
    ASSERT_TRUE(RunUntil([&] { return !aoe.IsStriking(); }, 1.0));

    std::vector<int> struck;
    std::vector<int> spared;
    // Sorted by health alone: 100 - 10 = 90 marks a struck zombie, and anything else counts as
    // spared.
    for (const ZombieController* zombie : crowd) {
        (zombie->Model()->HP() == InfInt(90) ? struck : spared).push_back(zombie->GetInstanceID());
    }
    // The query finds the lowest instance ids first, and the ground is older than every zombie here:
    // it takes one of the fifty places.
    EXPECT_EQ(struck.size(), AOEShot::ColliderBufferSize - 1);
    // 49 struck leave 15 of the 64 spared.
    EXPECT_EQ(spared.size(), crowd.size() - struck.size());
    // The highest struck id lies below the lowest spared one, so the struck zombies are exactly
    // the oldest, with no gap among them.
    EXPECT_LT(*std::max_element(struck.begin(), struck.end()),
              *std::min_element(spared.begin(), spared.end()));
}

// ---- deaths under a hit ----------------------------------------------------------------------------

/// The real wave generator over the rig's pools: a wave of four records, placed by hand (the rig's map
/// has no spawn points), and the next wave as soon as two are dead.
class AOEShotWaveTest : public AOEShotTest {
protected:
    static constexpr int WaveSize = 4;
    static constexpr glm::vec3 Centre{0.0F, 0.0F, 10.0F};

    AOEShotWaveTest() {
        // The generator and manager members are already built when this body runs, so the settings
        // have to be changed before Initialize and Start below.
        config::WaveSetting& waves = gameConfig.waveSettings;
        waves.startWave = 0;
        // 40 is below the 100 damage used in the tests, so one hit kills any zombie of the wave.
        waves.firstWaveHP = 40;
        waves.startZombieCount = WaveSize;
        waves.zombieCountStep = 0;
        // 4 - 2 = 2: the second death leaves two alive, and that starts the next wave.
        waves.zombiesToStartNewWave = WaveSize - 2;
        // Before the generator: the record as the death finds it.
        dying = signals->Get<shared::ZombieDiedSignal>().Connect<&AOEShotWaveTest::OnZombieDying>(*this);
        manager.Initialize();
        manager.Start();
        // Which zombie dies is up to the strike: every wave record stands inside it.
        const std::vector<zombies::Zombie*> wave(manager.LiveZombies().begin(), manager.LiveZombies().end());
        // Puts the four records at x -1.5, -0.5, 0.5 and 1.5 around the centre. Both vectors are
        // filled together, so an index names the same zombie in each.
        for (std::size_t index = 0; index < wave.size(); ++index) {
            const glm::vec3 offset{static_cast<float>(index) - 1.5F, 0.0F, 0.0F};
            waveZombies.push_back(&PlaceRecord(*wave[index], Centre + offset));
            waveRecords.push_back(wave[index]);
        }
        // Stands inside the strike too, but its 1000 health outlasts it. It is not one of the
        // manager's zombies, so the pool counts below add it separately.
        survivor = &Spawn(shared::ZombieType::Basic, false, 0.0F, Centre + glm::vec3{0.0F, 0.0F, 1.0F}, 1000);
        RunSeconds(0.2);
        // Connected after Start, so the first wave is not counted and wavesStarted begins at 0.
        waveStarted = signals->Get<shared::WaveStartedSignal>().Connect<&AOEShotWaveTest::OnWaveStarted>(*this);
        // After the generator: what it did in the signal shows here.
        died = signals->Get<shared::ZombieDiedSignal>().Connect<&AOEShotWaveTest::OnZombieDied>(*this);
    }
    // Disposed in the destructor's body, while the generator's parts and the rig's pools and
    // signals still exist.
    ~AOEShotWaveTest() override { manager.Dispose(); }

    // Gives a wave record the body that a spawn point would otherwise have given it, taken from
    // the rig's pool and standing still.
    ZombieController& PlaceRecord(zombies::Zombie& record, const glm::vec3& position) {
        record.SetSpeed(0.0F);
        ZombieController* controller = zombiePool.GetZombieController();
        // An EXPECT, because a fatal gtest assertion cannot be used in a function that returns a
        // value.
        EXPECT_NE(controller, nullptr);
        controller->UpdateInfo(record, position,
                               controller->HasAnimationQueue() ? nullptr : animation.queueFactory.Create(),
                               collection);
        collection.OnGOCreated(*controller);
        return *controller;
    }

    [[nodiscard]] bool IsWaveRecord(const zombies::Zombie* record) const {
        return std::find(waveRecords.begin(), waveRecords.end(), record) != waveRecords.end();
    }

    void OnZombieDying(ZombieController& /*controller*/, zombies::Zombie& record) {
        killedByTheHit.push_back(&record);
    }
    // Runs inside the death that triggers the wave, so killedByTheHit holds the dead up to that
    // moment. Records are compared by address: a dead one refilled for the new wave would appear
    // among the live zombies and be counted.
    void OnWaveStarted(int /*wave*/, const InfInt& /*health*/, shared::ZombieType /*type*/) {
        ++wavesStarted;
        for (const zombies::Zombie* record : manager.LiveZombies()) {
            const bool killed =
                std::find(killedByTheHit.begin(), killedByTheHit.end(), record) != killedByTheHit.end();
            reusedDuringTheHit += killed ? 1 : 0;
        }
    }
    void OnZombieDied(ZombieController& /*controller*/, zombies::Zombie& record) {
        // The record a listener is handed is the dead zombie's, not one the next wave refilled.
        deadAsHanded += record.IsDead() && IsWaveRecord(&record) ? 1 : 0;
    }

    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 12, 23, 10, 30)};
    // The fixture's own copy, which the constructor adjusts before the manager starts.
    config::GameConfig gameConfig = config::GameConfig::Load(ConfigFolder());
    // Shares the rig's zombie pool, collection and signals, so a death caused by a projectile
    // reaches the manager and the new wave draws on the same records. Members are built in order
    // of declaration, so everything named here has to stand above it.
    tests::WaveGeneratorParts generator{{.gameConfig = gameConfig,
                                         .zombieConfig = config,
                                         .mapData = mapData,
                                         .zombiePool = zombiePool,
                                         .queueFactory = animation.queueFactory,
                                         .collection = collection,
                                         .signals = *signals,
                                         .clock = clock,
                                         .random = random,
                                         .storage = storage}};
    waves::ZombieManager manager{generator.ManagerServices()};
    std::vector<ZombieController*> waveZombies;
    std::vector<zombies::Zombie*> waveRecords;
    /// The records of the zombies the running hit has killed so far.
    std::vector<const zombies::Zombie*> killedByTheHit;
    ZombieController* survivor = nullptr;
    int wavesStarted = 0;
    int reusedDuringTheHit = 0;
    int deadAsHanded = 0;
    engine::Connection dying;
    engine::Connection waveStarted;
    engine::Connection died;
};

TEST_F(AOEShotWaveTest, AStrikeThatKillsFourOfFiveStartsTheNextWaveWithoutReusingTheirRecordsMeanwhile) {
    ASSERT_EQ(waveZombies.size(), static_cast<std::size_t>(WaveSize));
    // Opened before the strike, so that a complaint about a record returned twice is caught.
    const tests::LogCapture log;
    const auto hit = MakeHit({.damage = 100, .target = Centre});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    aoe.Fire(hit);
    ASSERT_TRUE(RunUntil([&] { return !aoe.IsStriking(); }, 1.0));

    for (const ZombieController* zombie : waveZombies) {
        EXPECT_EQ(zombie->LifeState(), zombies::ZombieLifeState::Dead);
    }
    // 1000 - 100: the survivor was struck once like the others, although the wave changed during
    // the strike.
    EXPECT_EQ(survivor->Model()->HP(), InfInt(900));
    // The third and fourth deaths start nothing more, because the new wave's zombies have raised
    // the number alive above the limit of two.
    EXPECT_EQ(wavesStarted, 1) << "the second death started the next wave, under the strike";
    EXPECT_EQ(reusedDuringTheHit, 0) << "no record of the strike's dead was handed out while it ran";
    EXPECT_EQ(deadAsHanded, WaveSize);
    // Every dead record went back exactly once: the pool lends the next wave's and the survivor's only.
    EXPECT_EQ(log.Text().find("twice"), std::string::npos) << log.Text();
    // The one added is the survivor's record, which is borrowed from the pool but missing from the
    // manager's list.
    EXPECT_EQ(zombiePool.ModelsActive(), static_cast<int>(manager.LiveZombies().size()) + 1);
    // Records of the dead are held back while a hit runs and released when it ends; none may be
    // left over.
    EXPECT_EQ(zombiePool.HeldCount(), 0U);
    for (const zombies::Zombie* record : waveRecords) {
        EXPECT_EQ(record->Controller(), nullptr);
    }
}

// The Hand's touch is one zombie, one hit: the death that starts the next wave does so inside it.
TEST_F(AOEShotWaveTest, AHitWhoseDeathStartsTheNextWaveHandsTheDeadRecordBackOnlyAfterIt) {
    const auto hit = MakeHit({.character = shared::Character::Hand, .damage = 100});
    // Deals the damage directly through the collection, without a shot, so each call is a complete
    // hit of its own.
    collection.DealDamageToZombie(waveZombies[0]->Handle(), *hit);
    // Three zombies are left, one more than the limit of two.
    ASSERT_EQ(wavesStarted, 0);
    EXPECT_EQ(zombiePool.HeldCount(), 0U) << "settled as the hit ended";
    const int activeBefore = zombiePool.ModelsActive();

    // The first zombie's record was released when its hit ended, so the next wave may rightly use
    // it. Left in the list, it would be counted as reused during the second hit.
    killedByTheHit.clear();
    collection.DealDamageToZombie(waveZombies[1]->Handle(), *hit);
    EXPECT_EQ(wavesStarted, 1);
    EXPECT_EQ(reusedDuringTheHit, 0);
    // Both hits together, since this counter is not cleared between them.
    EXPECT_EQ(deadAsHanded, 2);
    // Before the second hit 4 records are out: three of the wave and the survivor's. The death
    // takes one back, and the live list then holds two old zombies and four new ones, so 4 - 1 + 6
    // - 2 = 7. The last 2 removes the old pair, which activeBefore already includes.
    EXPECT_EQ(zombiePool.ModelsActive(), activeBefore - 1 + static_cast<int>(manager.LiveZombies().size()) - 2)
        << "the dead record is back, the new wave's are out";
}

}  // namespace
}  // namespace gravetap::combat
