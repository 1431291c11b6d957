// Zombie effects and their pool: which kinds have an effect, how an effect is placed, its play
// routine (particles, stop, one more second, back to the pool), harmless second returns, and the
// fire-ash death's frozen copy of the body.
#include <gtest/gtest.h>

#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "app/ShippedData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "game/zombies/ZombieAcidFX.h"
#include "game/zombies/ZombieAcidFountainDieFX.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieBodyExplosionDieFX.h"
#include "game/zombies/ZombieElectroFX.h"
#include "game/zombies/ZombieExplosionFX.h"
#include "game/zombies/ZombieFireAshDieFX.h"
#include "game/zombies/ZombieFireFX.h"
#include "game/zombies/ZombieHitPilaFX.h"
#include "game/zombies/ZombieLaserAshDieFX.h"
#include "game/zombies/ZombieStandartDeathFX.h"
#include "game/zombies/ZombieSuperWeaponFX.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/ZombieViewRig.h"

namespace gravetap::zombies {
namespace {

using ZombieFXTest = rig::ZombieViewRig;

bool IsNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4F) {
    return glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3{tolerance}));
}

// Sums over all particle systems of the effect, so 0 means that none of them has a particle left.
std::size_t LivingParticles(const ZombieFXController& fx) {
    std::size_t count = 0;
    for (const engine::ParticleSystem* system : fx.Particles()) {
        count += system->Particles().size();
    }
    return count;
}

TEST_F(ZombieFXTest, EachKindTakesFromItsOwnPoolAndKindsWithoutAnEffectGiveNone) {
    struct Case {
        shared::ZombieFX type;
        const std::type_info* effect;  // null: no effect
        bool logsError;
        bool removesZombie;
    };
    // Three outcomes are told apart: an effect, a quiet null (Armor, Basic) and a null with a
    // logged error. The casts of 99 and -3 must end like Unknown, so a number without a case of
    // its own is reported instead of giving an effect.
    const Case cases[] = {
        {shared::ZombieFX::Acid, &typeid(ZombieAcidFX), false, false},
        {shared::ZombieFX::Electro, &typeid(ZombieElectroFX), false, false},
        {shared::ZombieFX::Fire, &typeid(ZombieFireFX), false, false},
        {shared::ZombieFX::HitPila, &typeid(ZombieHitPilaFX), false, false},
        {shared::ZombieFX::HitStandartDeath, &typeid(ZombieStandartDeathFX), false, false},
        {shared::ZombieFX::HitSuperWeapon, &typeid(ZombieSuperWeaponFX), false, false},
        {shared::ZombieFX::FireAshDie, &typeid(ZombieFireAshDieFX), false, true},
        {shared::ZombieFX::AcidFountainDie, &typeid(ZombieAcidFountainDieFX), false, true},
        {shared::ZombieFX::BodyExplosionDie, &typeid(ZombieBodyExplosionDieFX), false, true},
        {shared::ZombieFX::LaserAshDie, &typeid(ZombieLaserAshDieFX), false, true},
        {shared::ZombieFX::Armor, nullptr, false, false},
        {shared::ZombieFX::Basic, nullptr, false, false},
        {shared::ZombieFX::Explosion, nullptr, true, false},
        {shared::ZombieFX::Unknown, nullptr, true, false},
        {static_cast<shared::ZombieFX>(99), nullptr, true, false},
        {static_cast<shared::ZombieFX>(-3), nullptr, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        // A new capture for each case keeps the error logged for one kind from counting towards
        // the next.
        const tests::LogCapture log(spdlog::level::warn);
        ZombieFXController* fx = fxPool.GetFX(test.type);
        if (test.effect == nullptr) {
            EXPECT_EQ(fx, nullptr);
        } else {
            // The lines below dereference the pointer, so a null has to end the test here.
            ASSERT_NE(fx, nullptr);
            // typeid of the dereferenced pointer gives the object's real class, so a related
            // effect behind the same base pointer does not pass.
            EXPECT_EQ(typeid(*fx), *test.effect);
            EXPECT_EQ(fx->FXType(), test.type);
            EXPECT_TRUE(fx->IsTaken());
            EXPECT_TRUE(fx->Owner().ActiveSelf());
            EXPECT_EQ(fx->RemovesZombie(), test.removesZombie);
            // Nothing is returned between the cases, so a count of 1 shows that this kind shares
            // its pool with no kind tried before it; in a shared pool the second kind would read
            // 2.
            EXPECT_EQ(fxPool.ActiveCount(test.type), 1U);
        }
        // Compares two booleans, so an unexpected error message fails the case just as a missing
        // one does.
        EXPECT_EQ(log.Text().find(std::string(ZombieFXPool::GetFXDefaultError)) != std::string::npos,
                  test.logsError)
            << log.Text();
    }
    EXPECT_EQ(pools.GetSceneObjectPool<ZombieExplosionFX>().TotalCount(), 1U) << "filled, never drawn from";
}

TEST_F(ZombieFXTest, ThePoolsAreBoundWithTheAuthoredSizesUnderTheEffectContainer) {
    // The ten kinds that give an effect in the test above, plus ZombieExplosionFX, whose pool
    // exists although its kind gives null.
    EXPECT_EQ(pools.Count(), 11U);
    EXPECT_EQ(pools.GetSceneObjectPool<ZombieHitPilaFX>().TotalCount(),
              static_cast<std::size_t>(poolConfig.zombieHitPilaFX.count));
    EXPECT_EQ(pools.GetSceneObjectPool<ZombieFireAshDieFX>().TotalCount(),
              static_cast<std::size_t>(poolConfig.zombieFireAshDieFX.count));
    EXPECT_EQ(pools.GetSceneObjectPool<ZombieAcidFX>().Name(), "ZombieFXPool.ZombieAcidFXPool");
    EXPECT_EQ(pools.GetSceneObjectPool<ZombieAcidFX>().Container(), &containers.ZombieFX());
    // One particle system is built for each entry in the effect's configured particle list.
    EXPECT_EQ(fxConfig.zombieAcidFountainDieFX.particles.size(),
              pools.GetSceneObjectPool<ZombieAcidFountainDieFX>().Get()->Particles().size());
    // The pools are already in this container, as the checks above show, so binding them again
    // must throw.
    EXPECT_THROW(ZombieFXPool::BindPools(pools, poolConfig, containers, fxContext), std::logic_error);
}

TEST_F(ZombieFXTest, AnEffectSitsAtItsParentsOriginOrAtTheTargetScaledForBosses) {
    engine::SceneObject& carrier = scene.CreateObject("Carrier");
    carrier.GetTransform().SetPosition({3.0F, 1.0F, 2.0F});
    // The carrier is moved and turned so that the local checks mean something: an effect that kept
    // its world placement when attached would not end with a zero local position and no local
    // rotation.
    carrier.GetTransform().SetEulerAngles({0.0F, 90.0F, 0.0F});
    engine::SceneObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition({-4.0F, 0.0F, 7.0F});
    target.GetTransform().SetEulerAngles({0.0F, 45.0F, 0.0F});

    ZombieFXController& hit = *fxPool.GetFX(shared::ZombieFX::Fire);
    // With both a parent and a target given, the parent wins: the target's (-4, 0, 7) must not
    // show up in the local position. The first argument selects the boss scale.
    hit.UpdateInfo(true, &carrier.GetTransform(), &target.GetTransform(), nullptr);
    EXPECT_EQ(hit.GetTransform().Parent(), &carrier.GetTransform());
    EXPECT_EQ(hit.GetTransform().LocalPosition(), glm::vec3{0.0F});
    EXPECT_EQ(hit.GetTransform().LocalRotation(), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    EXPECT_EQ(hit.GetTransform().LocalScale(), glm::vec3{config.miscSettings.zombieFxBossScale});

    ZombieFXController& death = *fxPool.GetFX(shared::ZombieFX::LaserAshDie);
    // Without a parent the effect takes the target's position but not its 45 degree turn.
    death.UpdateInfo(false, nullptr, &target.GetTransform(), nullptr);
    EXPECT_EQ(death.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(IsNear(death.GetTransform().Position(), {-4.0F, 0.0F, 7.0F}));
    EXPECT_EQ(death.GetTransform().LocalRotation(), glm::quat(1.0F, 0.0F, 0.0F, 0.0F)) << "no turn";
    EXPECT_EQ(death.GetTransform().LocalScale(), glm::vec3{config.miscSettings.zombieFxScale});

    ZombieFXController& nowhere = *fxPool.GetFX(shared::ZombieFX::Acid);
    // A leftover position is set first; otherwise the check for the origin could pass without
    // UpdateInfo doing anything.
    nowhere.GetTransform().SetPosition({5.0F, 5.0F, 5.0F});
    nowhere.UpdateInfo(false, nullptr, nullptr, nullptr);
    EXPECT_EQ(nowhere.GetTransform().Position(), glm::vec3{0.0F});
}

TEST_F(ZombieFXTest, PlayEmitsThenStopsAfterThePlayTimeAndReturnsOneSecondLater) {
    ZombieFXController& fx = *fxPool.GetFX(shared::ZombieFX::Fire);
    const float playTime = fx.PlayTime();
    ASSERT_EQ(playTime, fxConfig.zombieFireFX._playTime);
    fx.UpdateInfo(false, nullptr, nullptr, nullptr);
    fx.Play();
    EXPECT_TRUE(fx.IsPlaying());
    // No frame has run since Play, so both the start of the system and the first burst must happen
    // inside that call.
    EXPECT_TRUE(fx.Particles()[0]->IsPlaying());
    EXPECT_GT(LivingParticles(fx), 0U) << "the burst";

    RunSeconds(playTime * 0.5F);
    EXPECT_TRUE(fx.Particles()[0]->IsPlaying());
    // The two extra frames take the clock safely past the end of the play time, whatever the
    // rounding of the two halves.
    RunSeconds(playTime * 0.5F + 2.0F * Frame);
    EXPECT_FALSE(fx.Particles()[0]->IsPlaying()) << "stopped once the play time is over";
    EXPECT_TRUE(fx.IsTaken()) << "the last particles fade for a second";
    // Stopping ends the emission but leaves the living particles to run out, which is what the
    // extra second before the return is for.
    EXPECT_GT(LivingParticles(fx), 0U);

    // The total is now the play time plus one second plus the two spare frames, just past the
    // moment of return.
    RunSeconds(1.0F);
    EXPECT_FALSE(fx.IsTaken());
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_FALSE(fx.Owner().ActiveSelf());
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::Fire), 0U);
    // The return also restores the pool's container as parent and the normal scale, so the next
    // user does not inherit the last placement.
    EXPECT_EQ(fx.GetTransform().Parent(), &containers.ZombieFX());
    EXPECT_EQ(fx.GetTransform().LocalScale(), glm::vec3{config.miscSettings.zombieFxScale});
    EXPECT_EQ(LivingParticles(fx), 0U) << "put away with nothing left over";
}

TEST_F(ZombieFXTest, ReturningTwiceIsHarmlessAndAReturnedEffectNeverComesBackByItself) {
    ZombieFXController& fx = *fxPool.GetFX(shared::ZombieFX::HitPila);
    // Playing first leaves a routine pending when the effect goes back; the second half of the
    // test depends on that.
    fx.Play();
    const tests::LogCapture log(spdlog::level::warn);
    fx.ReturnToPool();
    fx.ReturnToPool();
    fxPool.ReturnFX(fx);
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitPila), 0U);
    // Equal counts show that the three returns put the effect on the free list once. A duplicate
    // entry could hand the same effect to two users.
    EXPECT_EQ(pools.GetSceneObjectPool<ZombieHitPilaFX>().InactiveCount(),
              pools.GetSceneObjectPool<ZombieHitPilaFX>().TotalCount());
    EXPECT_TRUE(log.Text().empty()) << log.Text();

    // Taken again by someone else: the routine of its first use must not send it back.
    ZombieFXController& again = *fxPool.GetFX(shared::ZombieFX::HitPila);
    // The first use would have sent the effect back one second after its play time. Waiting 1.5
    // seconds passes that point, and since the new user has not called Play, any return would come
    // from the old routine.
    RunSeconds(fx.PlayTime() + 1.5F);
    EXPECT_TRUE(again.IsTaken());
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitPila), 1U);
}

TEST_F(ZombieFXTest, InitStartsFromScaleOneWithNoRoutineOfALastUse) {
    ZombieFXController& fx = *fxPool.GetFX(shared::ZombieFX::Electro);
    fx.GetTransform().SetLocalScale(glm::vec3{3.0F});
    fx.Play();
    // Init is called here on an effect that is still taken and playing: it must cancel the routine
    // and reset the scale of 3 to 1, yet leave the effect taken.
    fx.Init(fxPool, shared::ZombieFX::Electro);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(fx.GetTransform().LocalScale(), glm::vec3{1.0F});
    RunSeconds(fx.PlayTime() + 1.5F);
    EXPECT_TRUE(fx.IsTaken()) << "the cancelled routine returned nothing";
}

TEST_F(ZombieFXTest, TakingPlayingAndReturningHitEffectsAllocatesNothingOnceWarm) {
    engine::SceneObject& carrier = scene.CreateObject("Carrier");
    const auto cycle = [&] {
        // Three effects are out at once, so the warm-up cycle prepares the pool for the same load
        // that is measured afterwards.
        for (int round = 0; round < 3; ++round) {
            ZombieFXController* fx = fxPool.GetFX(shared::ZombieFX::Acid);
            fx->UpdateInfo(false, &carrier.GetTransform(), nullptr, nullptr);
            fx->Play();
        }
        // Going 1.1 seconds beyond the play time covers the one-second fade, so all three are back
        // before the next cycle draws again. A shorter wait would make the second cycle ask for
        // further effects.
        RunSeconds(fxConfig.zombieAcidFX._playTime + 1.1F);
    };
    cycle();
    // Created after the first cycle, so that growth during warm-up is not counted.
    const tests::AllocationCounter allocations;
    cycle();
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::Acid), 0U);
    EXPECT_EQ(allocations.Count(), 0U);
}

class FireAshTest : public rig::ZombieViewRig {
protected:
    // Puts the zombie away from the origin, turned, and 0.3 seconds into its walk clip, so that
    // position, rotation and pose all differ from their defaults and a copy that was skipped is
    // noticed.
    FireAshTest() {
        zombie.GetTransform().SetPosition({2.0F, 0.0F, 9.0F});
        zombie.GetTransform().SetEulerAngles({0.0F, 150.0F, 0.0F});
        runner.Play("Walk2");
        runner.Advance(0.3F);
    }

    const config::ZombieSettings& settings = *config.GetZombieSettings(shared::ZombieType::Fire, true);
    engine::SceneObject& zombie = scene.CreateObject("Zombie");
    engine::ClipPlayer& runner = zombie.AddComponent<engine::ClipPlayer>(clips, time);
};

TEST_F(FireAshTest, TheAshBodyCopiesTheZombiesPoseShapeAndPlaceAndStaysFrozen) {
    // The cast to a reference throws std::bad_cast if the pool gives another class, which fails
    // the test at once.
    auto& ash = dynamic_cast<ZombieFireAshDieFX&>(*fxPool.GetFX(shared::ZombieFX::FireAshDie));
    EXPECT_FALSE(ash.IsAshShown());
    const ZombiePose running = ZombiePose::Of(runner);
    const ZombieFXExtra extra{running, settings};
    ash.UpdateInfo(true, nullptr, &zombie.GetTransform(), &extra);

    EXPECT_TRUE(IsNear(ash.GetTransform().Position(), {2.0F, 0.0F, 9.0F}));
    // This death takes over the zombie's turn, unlike the laser death above. The tolerance is
    // wider than the default because the angles are read back from the stored rotation.
    EXPECT_TRUE(IsNear(ash.GetTransform().EulerAngles(), {0.0F, 150.0F, 0.0F}, 1e-3F));
    // The size comes from the zombie's own settings, although the boss flag passed to UpdateInfo
    // is true.
    EXPECT_EQ(ash.GetTransform().LocalScale(), settings.scale);
    ASSERT_TRUE(ash.IsAshShown());
    // Guards the next check: if the zombie stood in the default pose, an ash body that copied
    // nothing would pass as well.
    EXPECT_NE(running, ZombiePose{}) << "mid-stride, not standing";
    EXPECT_EQ(ash.AshBody().Pose(), running);
    EXPECT_EQ(ash.AshBody().Colour(), settings.ashDieMaterial);
    EXPECT_EQ(ash.AshBody().Shape().height, settings.mesh.height);

    ash.Play();
    // Moves the zombie's own player on, so an ash body still following it would show a different
    // pose.
    runner.Advance(0.4F);
    RunSeconds(ash.PlayTime() * 0.5F);
    EXPECT_EQ(ash.AshBody().Pose(), running) << "frozen while the zombie's player goes on";
}

TEST_F(FireAshTest, TheAshCrumblesIntoTheGroundInItsLastSecondAndIsHiddenWhenTakenAgain) {
    auto& ash = dynamic_cast<ZombieFireAshDieFX&>(*fxPool.GetFX(shared::ZombieFX::FireAshDie));
    const ZombiePose running = ZombiePose::Of(runner);
    const ZombieFXExtra extra{running, settings};
    ash.UpdateInfo(false, nullptr, &zombie.GetTransform(), &extra);
    // Read after placing and before Play, as the reference for how far the body sinks.
    const float standingHeight = ash.AshBody().GetTransform().LocalPosition().y;
    ash.Play();
    // Half a second past the play time is the middle of the last second. By then the body must
    // have sunk by more than 0.3 of its height, so more than 0.6 for a mesh 2 high, and its red
    // must have darkened.
    RunSeconds(ash.PlayTime() + 0.5F);
    EXPECT_LT(ash.AshBody().GetTransform().LocalPosition().y, standingHeight - 0.3F * settings.mesh.height);
    EXPECT_LT(ash.AshBody().Colour().r, settings.ashDieMaterial.r);
    // Together with the half second above this makes 1.1 seconds after the play time, enough for
    // the effect to be back in its pool.
    RunSeconds(0.6F);
    EXPECT_FALSE(ash.IsTaken());

    // The pool hands out its free effects last in, first out: the same one comes back.
    auto& next = dynamic_cast<ZombieFireAshDieFX&>(*fxPool.GetFX(shared::ZombieFX::FireAshDie));
    // Only the same object can show traces of its last use, so the check below would prove nothing
    // with another one.
    ASSERT_EQ(&next, &ash);
    EXPECT_FALSE(next.IsAshShown()) << "nothing of the last use shows before it is placed";
}

TEST(ZombieFXConfig, TheShippedFileReadsAndAMissingKindOrBadLookNamesTheField) {
    const config::ZombieFXConfig shipped = config::ZombieFXConfig::Load(app::ShippedDataDir() / "config");
    // Each field pairs a name with a pointer to a member of the config, so one loop reaches the
    // settings of every listed kind.
    for (const config::ZombieFXConfig::Field& field : config::ZombieFXConfig::Fields) {
        EXPECT_FALSE((shipped.*field.settings).particles.empty()) << field.name;
    }
    EXPECT_TRUE(shipped.zombieFireAshDieFX._removeZombie);
    EXPECT_FALSE(shipped.zombieHitPilaFX._removeZombie);

    nlohmann::json document = nlohmann::json::parse(
        std::ifstream(app::ShippedDataDir() / "config" / config::ZombieFXConfig::FileName));
    // Gives the path of the field the error names, or "no error" when the text is accepted, so a
    // fault that slips through shows up as a plain mismatch. Exceptions of other types are not
    // caught and fail the test.
    const auto failure = [](const nlohmann::json& broken) -> std::string {
        try {
            static_cast<void>(
                config::ZombieFXConfig::Read(engine::ConfigReader::FromText(broken.dump(), "zombiefx.json")));
        } catch (const engine::ConfigError& error) {
            return error.Field();
        }
        return "no error";
    };
    // Each case breaks its own copy of the shipped document, so the reader meets exactly one fault
    // at a time.
    nlohmann::json missing = document;
    missing.erase("zombieLaserAshDieFX");
    EXPECT_EQ(failure(missing), "zombieLaserAshDieFX");
    nlohmann::json negative = document;
    negative["zombieFireFX"]["_playTime"] = -1;
    EXPECT_EQ(failure(negative), "zombieFireFX._playTime");
    nlohmann::json badLook = document;
    // A lifetime of 0 is refused like a negative play time, and the reported path includes the
    // index of the entry within the list.
    badLook["zombieAcidFX"]["particles"][0]["lifetime"] = 0;
    EXPECT_EQ(failure(badLook), "zombieAcidFX.particles[0].lifetime");
}

}  // namespace
}  // namespace gravetap::zombies
