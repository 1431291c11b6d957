// The steps the pool makes: the zombie and defender tables, the sequences that steps build for
// themselves played on real transforms, the error for kinds without a step, and steps going back
// to the pool and coming out again clean.
#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/random/Random.h"
#include "game/zombies/AnimationObjectPool.h"
#include "tests/zombies/AnimationTestRig.h"

namespace gravetap::zombies {
namespace {

using shared::DamageType;
using Kind = AnimationObjectType;
using rig::AnimationRig;

// Asks the pool for steps by kind and parameters, checks the fields each step comes out with, then
// plays the sequences on real transforms frame by frame. The rig's stepPool lends the step
// objects, and its counters show whether a request took one, gave it back or made a new one. The
// rig's random is scripted, so a walk that would be drawn by chance is known beforehand. A
// sequence moves nothing until the test calls Play on it and then runs frames through RunSeconds.
// A step belongs to the pool from Return onwards, so a handle or result that is needed later is
// read before that.
class AnimationObjectPoolTest : public AnimationRig {};

// Compares axis by axis, so a failure says which of x, y and z is off. The default tolerance suits
// positions and unit vectors; angles in degrees are passed a wider one.
void ExpectNear(const glm::vec3& expected, const glm::vec3& actual, float tolerance = 1e-3F) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// ---- the zombie table ---------------------------------------------------------------------------

struct ZombieCase {
    // Goes into SCOPED_TRACE, so a failing check names its row.
    const char* name;
    Kind kind;
    // Holds what sets the row apart, such as the damage type. The transform, the target and the
    // sequence are filled in by the loop, because they come from the fixture.
    AnimationParameters parameters;
    bool givenSequence;  // the case passes a sequence of its own
    ZombieAnimation animation;
    shared::ZombieFX fx;
    // True for kinds that are handed a sequence and also for those that build one: death finish,
    // after jump and rotate to target.
    bool hasSequence;
    // Whether starting this step cuts off the sequence of the step before it. In this table only
    // the two deaths in flight do so, since they have to stop a body that is still moving.
    bool killPrevSequence;
    // Whether the end of the step's own animation lets the queue move on. Only the insta kill row
    // expects it.
    bool autoPlayNext;
};

// Each row is one request and the whole step expected from it. All rows get a transform and a
// target, needed or not, so a walk or a hit that built a sequence just because a transform was
// there would fail on hasSequence.
TEST_F(AnimationObjectPoolTest, ZombieStepsFollowTheirKind) {
    // The random walk draws are scripted to Walk3 (index 2).
    const std::vector<ZombieCase> cases{
        {"boss walk",
         Kind::ZombieWalk,
         {.isBoss = true},
         false,
         ZombieAnimation::ZombieBossWalk,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"ordinary walk",
         Kind::ZombieWalk,
         {.isBoss = false},
         false,
         ZombieAnimation::Walk3,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"hit by armour",
         Kind::ZombieHit,
         {.damageType = DamageType::Armor},
         false,
         ZombieAnimation::Hit,
         shared::ZombieFX::HitPila,
         false,
         false,
         false},
        {"hit by basic",
         Kind::ZombieHit,
         {.damageType = DamageType::Basic},
         false,
         ZombieAnimation::Hit,
         shared::ZombieFX::HitPila,
         false,
         false,
         false},
        {"hit by fire",
         Kind::ZombieHit,
         {.damageType = DamageType::Fire},
         false,
         ZombieAnimation::Hit,
         shared::ZombieFX::Fire,
         false,
         false,
         false},
        {"hit by acid",
         Kind::ZombieHit,
         {.damageType = DamageType::Acid},
         false,
         ZombieAnimation::Hit,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"hit by electro",
         Kind::ZombieHit,
         {.damageType = DamageType::Electro},
         false,
         ZombieAnimation::Hit,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"hit by nothing in particular",
         Kind::ZombieHit,
         {.damageType = DamageType::None},
         false,
         ZombieAnimation::Hit,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"hit without animation, basic",
         Kind::ZombieHitWithoutAnimation,
         {.damageType = DamageType::Basic},
         false,
         ZombieAnimation::Unknown,
         shared::ZombieFX::HitPila,
         false,
         false,
         false},
        {"hit without animation, fire",
         Kind::ZombieHitWithoutAnimation,
         {.damageType = DamageType::Fire},
         false,
         ZombieAnimation::Unknown,
         shared::ZombieFX::Fire,
         false,
         false,
         false},
        {"fly", Kind::ZombieFly, {}, false, ZombieAnimation::Fly, shared::ZombieFX::Unknown, false, false, false},
        {"jump", Kind::ZombieJump, {}, true, ZombieAnimation::Unknown, shared::ZombieFX::Unknown, true, false, false},
        {"boss fail",
         Kind::ZombieBossFail,
         {},
         true,
         ZombieAnimation::Unknown,
         shared::ZombieFX::Unknown,
         true,
         false,
         false},
        {"insta kill",
         Kind::ZombieInstaKill,
         {.animation = ZombieAnimation::AshDie},
         false,
         ZombieAnimation::AshDie,
         shared::ZombieFX::Unknown,
         false,
         false,
         true},
        {"death by acid",
         Kind::ZombieDeath,
         {.damageType = DamageType::Acid},
         false,
         ZombieAnimation::AcidDie,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"death by armour",
         Kind::ZombieDeath,
         {.damageType = DamageType::Armor},
         false,
         ZombieAnimation::Death,
         shared::ZombieFX::HitSuperWeapon,
         false,
         false,
         false},
        {"death by basic",
         Kind::ZombieDeath,
         {.damageType = DamageType::Basic},
         false,
         ZombieAnimation::ShotDie,
         shared::ZombieFX::HitStandartDeath,
         false,
         false,
         false},
        {"death by fire",
         Kind::ZombieDeath,
         {.damageType = DamageType::Fire},
         false,
         ZombieAnimation::FireDie,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"death by electro",
         Kind::ZombieDeath,
         {.damageType = DamageType::Electro},
         false,
         ZombieAnimation::Death,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"death by nothing in particular",
         Kind::ZombieDeath,
         {.damageType = DamageType::None},
         false,
         ZombieAnimation::Death,
         shared::ZombieFX::Unknown,
         false,
         false,
         false},
        {"death in flight by basic",
         Kind::ZombieFlyDeath,
         {.damageType = DamageType::Basic},
         true,
         ZombieAnimation::ShotDie,
         shared::ZombieFX::HitStandartDeath,
         true,
         true,
         false},
        {"death in flight by fire",
         Kind::ZombieFlyDeath,
         {.damageType = DamageType::Fire},
         true,
         ZombieAnimation::FireDie,
         shared::ZombieFX::Unknown,
         true,
         true,
         false},
        {"death finish",
         Kind::ZombieDeathFinish,
         {},
         false,
         ZombieAnimation::DeathFinish,
         shared::ZombieFX::Unknown,
         true,
         false,
         false},
        {"after jump",
         Kind::ZombieAfterJump,
         {},
         false,
         ZombieAnimation::AfterHandExplosion,
         shared::ZombieFX::Unknown,
         true,
         false,
         false},
        {"rotate to target",
         Kind::ZombieRotateToTarget,
         {},
         false,
         ZombieAnimation::Walk3,
         shared::ZombieFX::Unknown,
         true,
         false,
         false},
    };
    for (const ZombieCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned afresh for each row, because most kinds draw nothing and would leave their
        // number behind. The ordinary walk and the turn to the target both use it: 2 counted from
        // Walk1 is Walk3.
        random.draws = {2};
        // A copy, so the table stays const while the fixture's pointers are added.
        AnimationParameters parameters = c.parameters;
        parameters.transform = &body.GetTransform();
        parameters.target = &target.GetTransform();
        if (c.givenSequence) {
            // Built per row, since a sequence that was not started dies with the step that is
            // returned at the end of the row.
            parameters.sequence = MoveUp(body.GetTransform(), 1.0F, 1.0F);
        }

        AnimationObject& step = pool.GetZombieAnimation(c.kind, parameters);

        EXPECT_EQ(c.animation, step.ZombieAnim);
        EXPECT_EQ(CharacterAnimation::Unknown, step.CharacterAnim);
        EXPECT_EQ(c.fx, step.FX);
        // A step without a sequence holds an empty handle. Such a handle must still answer IsAlive
        // and, below, IsPlaying with false.
        EXPECT_EQ(c.hasSequence, step.TweenSequence.IsAlive());
        if (c.givenSequence) {
            // Equal handles mean the very same sequence, not another one wrapped around it.
            EXPECT_EQ(parameters.sequence, step.TweenSequence) << "runs the sequence it was given";
        }
        EXPECT_FALSE(step.TweenSequence.IsPlaying()) << "a step's sequence waits for the step to start";
        EXPECT_EQ(c.killPrevSequence, step.KillPrevSequence);
        EXPECT_FALSE(step.KillCompleteFlag);
        EXPECT_EQ(c.autoPlayNext, step.AutoPlayNext);
        EXPECT_FALSE(step.AnimationCallback)
            << "callbacks run from sequences, never as the animation callback";
        // Frees the step for the next row and kills the sequence it still holds unplayed. Nothing
        // may read the step after this.
        pool.Return(step);
    }
    EXPECT_EQ(0U, stepPool.ActiveCount());
}

// First scripted draws fix the mapping, then seeded ones check the spread. The draws 1, 1, 3 must
// give Walk2, Walk2, Walk4, so a repeat is not filtered out.
TEST_F(AnimationObjectPoolTest, OrdinaryWalksAreDrawnUniformlyAndMayRepeat) {
    random.draws = {1, 1, 3};
    std::vector<ZombieAnimation> drawn;
    for (int walk = 0; walk < 3; ++walk) {
        AnimationObject& step = pool.GetZombieAnimation(Kind::ZombieWalk, {.isBoss = false});
        drawn.push_back(step.ZombieAnim);
        pool.Return(step);
    }
    EXPECT_EQ((std::vector<ZombieAnimation>{ZombieAnimation::Walk2, ZombieAnimation::Walk2,
                                            ZombieAnimation::Walk4}),
              drawn);
    // Records the n of each Range(n) call. Three walks leave three fours, so no draw is repeated
    // to avoid the previous walk.
    EXPECT_EQ((std::vector<int>{4, 4, 4}), random.asked) << "one draw among the four walks each time";

    // With real randomness every walk comes up, about equally often, and nothing else does.
    engine::Random seeded(20240611);
    // Shares the step pool and tween engine with the fixture's pool and differs only in its source
    // of numbers.
    AnimationObjectPool seededPool(stepPool, tweens, seeded);
    // One counter for each walk, indexed by the enum value itself without an offset, which relies
    // on Walk1 to Walk4 being 0 to 3.
    std::array<int, 4> counts{};
    constexpr int Draws = 4000;
    for (int walk = 0; walk < Draws; ++walk) {
        AnimationObject& step = seededPool.GetZombieAnimation(Kind::ZombieWalk, {.isBoss = false});
        const auto index = static_cast<int>(step.ZombieAnim);
        // ASSERT rather than EXPECT: the value indexes the array two lines down, and one outside
        // the range would write past it.
        ASSERT_GE(index, static_cast<int>(ZombieAnimation::Walk1));
        ASSERT_LE(index, static_cast<int>(ZombieAnimation::Walk4));
        ++counts[static_cast<std::size_t>(index)];
        seededPool.Return(step);
    }
    for (const int count : counts) {
        // Each walk is expected 4000 / 4 = 1000 times. The standard deviation is the root of 4000
        // * 0.25 * 0.75, about 27, so 150 leaves more than five of them, and the fixed seed makes
        // the counts the same on each run.
        EXPECT_NEAR(Draws / 4.0, count, 150.0);
    }
}

// ---- the defender table -------------------------------------------------------------------------

TEST_F(AnimationObjectPoolTest, DefenderStepsPlayTheirAnimationAndOnlyShotsMoveOnByThemselves) {
    // The animations whose end lets the queue move on. Shots missing from this set, such as
    // TankShot, must come out with AutoPlayNext false. A new defender shot that should hand over
    // by itself has to be added here as well as in the pool.
    const std::set<CharacterAnimation> autoAdvancingShots{
        CharacterAnimation::PandaMachinegunShot, CharacterAnimation::PandaMinigunShot,
        CharacterAnimation::KittyUziShot,        CharacterAnimation::KittyFrostShot,
        CharacterAnimation::LizardShotgunShot,   CharacterAnimation::LizardAcidShot,
        CharacterAnimation::LizardFireShot,      CharacterAnimation::RacoonRevolverShot,
        CharacterAnimation::PigBatShot,          CharacterAnimation::HedgehogGrenadeShot,
        CharacterAnimation::SquirrelRifleShot,   CharacterAnimation::SquirrelGunShot,
        CharacterAnimation::SquirrelRayShot,     CharacterAnimation::MoleRocketShot,
    };
    // Casts plain numbers, so an animation in the range that the pool forgot raises an error here
    // instead of going unnoticed. RotateToTarget cannot be part of the range, because without a
    // transform it gives an error and no step. It is asked for on its own below.
    for (int value = 2; value <= 34; ++value) {
        const auto animation = static_cast<CharacterAnimation>(value);
        SCOPED_TRACE(engine::EnumName(animation));
        AnimationObject& step = pool.GetCharacterAnimation(animation);
        EXPECT_EQ(animation, step.CharacterAnim);
        EXPECT_EQ(ZombieAnimation::Unknown, step.ZombieAnim);
        EXPECT_EQ(shared::ZombieFX::Unknown, step.FX);
        EXPECT_FALSE(step.TweenSequence.IsAlive());
        EXPECT_FALSE(step.KillPrevSequence);
        EXPECT_FALSE(step.KillCompleteFlag);
        // Checks both ways: a shot in the set must move on by itself, and any other animation in
        // the range must not.
        EXPECT_EQ(autoAdvancingShots.contains(animation), step.AutoPlayNext);
        pool.Return(step);
    }

    // The one defender step here with a sequence of its own. It needs a transform to turn and a
    // point to face, and it is returned unplayed, so its sequence ends with it.
    AnimationObject& turn =
        pool.GetCharacterAnimation(CharacterAnimation::RotateToTarget,
                                   {.transform = &body.GetTransform(), .targetPoint = {1.0F, 0.0F, 0.0F}});
    EXPECT_EQ(CharacterAnimation::Unknown, turn.CharacterAnim) << "a turn plays no animation";
    EXPECT_TRUE(turn.TweenSequence.IsAlive());
    EXPECT_TRUE(turn.AutoPlayNext);
    EXPECT_FALSE(turn.KillPrevSequence);
    pool.Return(turn);
}

// ---- sequences the steps build ------------------------------------------------------------------

TEST_F(AnimationObjectPoolTest, DeathFinishWaitsThreeSecondsThenSinksTheBodyAndCallsBack) {
    engine::Transform& transform = body.GetTransform();
    // x and z are not zero, so the last check also shows that sinking changes the height alone.
    transform.SetPosition({2.0F, 0.5F, 3.0F});
    bool returned = false;
    AnimationObject& step = pool.GetZombieAnimation(Kind::ZombieDeathFinish, {.transform = &transform},
                                                    [flag = &returned] { *flag = true; });
    step.TweenSequence.Play();

    RunSeconds(2.95);
    // Exact to float precision, because during the wait nothing may have touched the height.
    EXPECT_FLOAT_EQ(0.5F, transform.Position().y) << "still lying on the ground";
    RunSeconds(0.5);
    EXPECT_LT(transform.Position().y, 0.5F);
    // Together with the line above this proves a gradual descent: a body that dropped to -1 in one
    // go would fail here.
    EXPECT_GT(transform.Position().y, -1.0F);
    EXPECT_FALSE(returned);
    RunSeconds(0.6);
    // From 0.5 the body has sunk 1.5 to reach -1, with x and z as they were.
    ExpectNear({2.0F, -1.0F, 3.0F}, transform.Position());
    EXPECT_TRUE(returned) << "the completion hands the body back";
}

TEST_F(AnimationObjectPoolTest, AfterJumpStandsTheBodyUprightKeepingHeadingAndRoll) {
    engine::Transform& transform = body.GetTransform();
    // Three different angles, so that a mix-up of axes shows. Only the first, the pitch, may go to
    // 0.
    transform.SetEulerAngles({75.0F, 40.0F, 10.0F});
    AnimationObject& step = pool.GetZombieAnimation(Kind::ZombieAfterJump, {.transform = &transform});
    step.TweenSequence.Play();

    // Catches the body on its way: a pitch set to 0 at once would fail the next check.
    RunSeconds(0.1);
    EXPECT_GT(transform.EulerAngles().x, 1.0F) << "still standing up";
    RunSeconds(0.3);
    // After 0.4 seconds in all the pitch is gone, while 40 and 10 are kept. The tolerance is in
    // degrees, hence wider than the default.
    ExpectNear({0.0F, 40.0F, 10.0F}, transform.EulerAngles(), 0.05F);
}

TEST_F(AnimationObjectPoolTest, ZombieRotationWaitsThenTurnsToTheTargetAndCallsBack) {
    engine::Transform& transform = body.GetTransform();
    // Seen from the body at the origin the target lies along +x, so the finished turn must give a
    // forward of (1, 0, 0).
    target.GetTransform().SetPosition({10.0F, 0.0F, 0.0F});
    bool turned = false;
    AnimationObject& step = pool.GetZombieAnimation(
        Kind::ZombieRotateToTarget, {.transform = &transform, .target = &target.GetTransform()},
        [flag = &turned] { *flag = true; });
    // Where the target is when the step is made counts, not where it goes afterwards.
    target.GetTransform().SetPosition({-10.0F, 0.0F, 0.0F});
    step.TweenSequence.Play();

    RunSeconds(0.2);
    // The body still faces +z, its starting direction, after 0.2 seconds, so the turn begins with
    // a pause.
    ExpectNear({0.0F, 0.0F, 1.0F}, transform.Forward());
    RunSeconds(0.6);
    // At 0.8 seconds the callback is still due, and by 0.95 it must have come. Code that chains
    // onto the turn has to allow for that long.
    EXPECT_FALSE(turned);
    RunSeconds(0.15);
    // A turn that followed the target to its new place would end at (-1, 0, 0).
    ExpectNear({1.0F, 0.0F, 0.0F}, transform.Forward());
    EXPECT_TRUE(turned);
}

// The point lies straight behind the body, which makes this a half turn. Which way round it goes
// is left open; only the final direction counts.
TEST_F(AnimationObjectPoolTest, DefenderTurnFacesThePointInATenthOfASecond) {
    engine::Transform& transform = body.GetTransform();
    bool turned = false;
    AnimationObject& step = pool.GetCharacterAnimation(
        CharacterAnimation::RotateToTarget, {.transform = &transform, .targetPoint = {0.0F, 0.0F, -5.0F}},
        [flag = &turned] { *flag = true; });
    step.TweenSequence.Play();

    RunSeconds(0.05);
    EXPECT_FALSE(turned);
    // 0.05 s is 3 frames and 0.07 s rounds to 4, so 7 frames have run. The turn needs 6, which
    // leaves one to spare for rounding.
    RunSeconds(0.07);
    ExpectNear({0.0F, 0.0F, -1.0F}, transform.Forward());
    EXPECT_TRUE(turned);
}

// ---- errors -------------------------------------------------------------------------------------

TEST_F(AnimationObjectPoolTest, KindsWithoutAStepRaiseTheErrorAndTakeNothing) {
    // GetZombieAnimation and GetCharacterAnimation are both expected to raise this one text.
    const std::string expected = "AnimationObjectPool GetZombieAnimation case DEFAULT!";
    // Read before the requests, to show that none of them made the pool grow.
    const std::size_t total = stepPool.TotalCount();
    // Takes any callable, as the zombie and the defender requests are lambdas of different types.
    // An exception of another type is not caught and fails the test.
    const auto expectError = [&](const auto& request) {
        try {
            static_cast<void>(request());
            // Records the failure and carries on, so the counters below are checked even then.
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(expected, error.what());
        }
        EXPECT_EQ(0U, stepPool.ActiveCount()) << "nothing stays taken";
        EXPECT_EQ(total, stepPool.TotalCount());
    };
    // One named kind for which the pool has no step, then two cast numbers. The transform is
    // passed so that the kind is the only thing to object to.
    for (const Kind kind : {Kind::GetCharacterRotateToZombie, static_cast<Kind>(13), static_cast<Kind>(-1)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Returns the address, because a lambda with a deduced return type would copy the step
        // that the pool hands out by reference.
        expectError([&] { return &pool.GetZombieAnimation(kind, {.transform = &body.GetTransform()}); });
    }
    // 35 is one past the last animation of the defender table's loop.
    for (const int value : {0, 35, -1}) {
        SCOPED_TRACE(value);
        expectError([&] { return &pool.GetCharacterAnimation(static_cast<CharacterAnimation>(value)); });
    }
}

// Each kind is asked for without something it cannot do without. The message has to name the kind
// and the parameter, and the error has to come without a step staying taken.
TEST_F(AnimationObjectPoolTest, AMissingParameterIsNamedAndTakesNothing) {
    struct Case {
        const char* name;
        // Called inside the try, one request at a time. The lambdas spell out their return type
        // because a deduced one would drop the reference.
        std::function<AnimationObject&()> request;
        const char* message;
    };
    const std::vector<Case> cases{
        {"sinking nothing",
         [&]() -> AnimationObject& { return pool.GetZombieAnimation(Kind::ZombieDeathFinish); },
         "AnimationObjectPool: ZombieDeathFinish needs parameters.transform"},
        {"standing nothing up",
         [&]() -> AnimationObject& { return pool.GetZombieAnimation(Kind::ZombieAfterJump); },
         "AnimationObjectPool: ZombieAfterJump needs parameters.transform"},
        {"turning to no target",
         [&]() -> AnimationObject& {
             // The transform is there, so the message must point to the target as the missing one.
             return pool.GetZombieAnimation(Kind::ZombieRotateToTarget, {.transform = &body.GetTransform()});
         },
         "AnimationObjectPool: ZombieRotateToTarget needs parameters.target"},
        {"jumping without a sequence",
         [&]() -> AnimationObject& { return pool.GetZombieAnimation(Kind::ZombieJump); },
         "AnimationObjectPool: ZombieJump needs parameters.sequence"},
        {"dying in flight without a sequence",
         [&]() -> AnimationObject& { return pool.GetZombieAnimation(Kind::ZombieFlyDeath); },
         "AnimationObjectPool: ZombieFlyDeath needs parameters.sequence"},
        {"insta kill without an animation",
         [&]() -> AnimationObject& { return pool.GetZombieAnimation(Kind::ZombieInstaKill); },
         "AnimationObjectPool: ZombieInstaKill needs parameters.animation"},
        {"defender turning nothing",
         [&]() -> AnimationObject& { return pool.GetCharacterAnimation(CharacterAnimation::RotateToTarget); },
         "AnimationObjectPool: RotateToTarget needs parameters.transform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            static_cast<void>(c.request());
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& error) {
            // Compared as strings and in full, so rewording a message in the pool means changing
            // it here too.
            EXPECT_EQ(std::string(c.message), error.what());
        }
        // Checked after each case, so a step that leaks shows up at the request that lost it.
        EXPECT_EQ(0U, stepPool.ActiveCount());
    }
}

// ---- going back to the pool ---------------------------------------------------------------------

TEST_F(AnimationObjectPoolTest, ReturnedStepsAreReusedWithTheCountersKeptTrue) {
    std::vector<AnimationObject*> taken;
    // One more than the prewarmed four: the fifth request finds the pool empty and has to make a
    // step.
    for (std::size_t i = 0; i < PrewarmedSteps + 1; ++i) {
        // A fly needs no parameters and holds no sequence, which leaves only the counters to look
        // at.
        taken.push_back(&pool.GetZombieAnimation(Kind::ZombieFly));
    }
    EXPECT_EQ(PrewarmedSteps + 1, stepPool.TotalCount()) << "an empty pool grows by one";
    EXPECT_EQ(PrewarmedSteps + 1, stepPool.ActiveCount());
    EXPECT_EQ(0U, stepPool.InactiveCount());

    // All five go back before any is taken again, otherwise the second round could not show that
    // the fifth step was kept.
    for (AnimationObject* step : taken) {
        pool.Return(*step);
    }
    EXPECT_EQ(0U, stepPool.ActiveCount());
    EXPECT_EQ(PrewarmedSteps + 1, stepPool.InactiveCount());

    for (std::size_t i = 0; i < PrewarmedSteps + 1; ++i) {
        static_cast<void>(pool.GetZombieAnimation(Kind::ZombieFly));
    }
    EXPECT_EQ(PrewarmedSteps + 1, stepPool.TotalCount()) << "reused, none made";
}

// Uses a kind that fills many fields, then one that fills few, so anything left over from the
// first would show in the second.
TEST_F(AnimationObjectPoolTest, AReusedStepCarriesNothingOver) {
    AnimationObject& death = pool.GetZombieAnimation(
        Kind::ZombieFlyDeath,
        {.damageType = DamageType::Basic, .sequence = MoveUp(body.GetTransform(), 1.0F, 1.0F)});
    // This kind leaves these three at their defaults, so they are set by hand to give Return
    // something to clear.
    death.KillCompleteFlag = true;
    death.AutoPlayNext = true;
    death.AnimationCallback = [] {};
    pool.Return(death);

    AnimationObject& fly = pool.GetZombieAnimation(Kind::ZombieFly);
    // The pool lends the latest returned step first. ASSERT, because with a different object the
    // checks below would say nothing about reuse.
    ASSERT_EQ(&death, &fly) << "the step just returned is lent next";
    EXPECT_EQ(ZombieAnimation::Fly, fly.ZombieAnim);
    EXPECT_EQ(shared::ZombieFX::Unknown, fly.FX);
    EXPECT_FALSE(fly.TweenSequence.IsAlive());
    EXPECT_FALSE(fly.KillPrevSequence);
    EXPECT_FALSE(fly.KillCompleteFlag);
    EXPECT_FALSE(fly.AutoPlayNext);
    EXPECT_FALSE(fly.AnimationCallback);
}

TEST_F(AnimationObjectPoolTest, ReturningKillsASequenceThatNeverStartedButNotOneThatPlays) {
    engine::Transform& transform = body.GetTransform();
    bool droppedCalledBack = false;
    AnimationObject& dropped = pool.GetZombieAnimation(Kind::ZombieDeathFinish, {.transform = &transform},
                                                       [flag = &droppedCalledBack] { *flag = true; });
    // Copied before Return, which clears the step's own handle.
    const engine::SequenceHandle droppedSequence = dropped.TweenSequence;
    pool.Return(dropped);
    EXPECT_FALSE(droppedSequence.IsAlive()) << "its slot goes back to the tween pool";

    bool playingCalledBack = false;
    AnimationObject& playing = pool.GetZombieAnimation(Kind::ZombieDeathFinish, {.transform = &transform},
                                                       [flag = &playingCalledBack] { *flag = true; });
    const engine::SequenceHandle playingSequence = playing.TweenSequence;
    // Being started is the whole difference from the first case: a sequence that is running is
    // left to finish by itself.
    playingSequence.Play();
    pool.Return(playing);
    EXPECT_TRUE(playingSequence.IsPlaying());

    // Long enough for the three-second wait and the sinking. The callback must still come although
    // the step that carried the sequence is back in the pool.
    RunSeconds(4.1);
    EXPECT_FALSE(droppedCalledBack);
    EXPECT_TRUE(playingCalledBack) << "a sinking body still reaches the bottom";
    EXPECT_FLOAT_EQ(-1.0F, transform.Position().y);
}

}  // namespace
}  // namespace gravetap::zombies
