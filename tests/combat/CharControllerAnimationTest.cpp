// Which animator states each animal plays by weapon: the idle once hired, the shot after the turn,
// and the idle again once the shot has played.
#include <gtest/gtest.h>

#include <string>

#include "engine/enums/EnumNames.h"
#include "tests/combat/DefenderFieldRig.h"

namespace gravetap::combat {
namespace {

using zombies::CharacterAnimation;

// Runs one scenario over a table of animals and weapons: hire a defender with a zombie already
// standing in front of it, then read which animator state plays at the hire, at the shot and
// shortly after. Each row gives the character, the weapon index and the two expected states. The
// states are compared by name, so the enum names have to equal the state names in the animator.
// The recorded sound marks the moment of the shot, which spares the test from knowing how long the
// turn takes.
struct AnimationCase {
    const char* name;
    shared::Character character;
    int weaponIndex;
    CharacterAnimation idle;
    CharacterAnimation shot;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the field fixture already has.
class CharControllerAnimationTest : public rig::DefenderField, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(CharControllerAnimationTest, IdlesAndShootsWithTheStatesOfItsWeapon) {
    const AnimationCase& animationCase = GetParam();
    const std::string idle = engine::EnumName(animationCase.idle);
    const std::string shot = engine::EnumName(animationCase.shot);
    // The zombie is placed before the hire, so the defender has a target from its first steps; the
    // test needs no handle on it.
    static_cast<void>(Stand({0.0F, 0.0F, 8.0F}, false, 1'000'000));
    const rig::Defender defender = Hire(animationCase.character, animationCase.weaponIndex);
    // Read before any step is run, so the hire itself must have started the idle.
    EXPECT_EQ(PlayingState(defender), idle);

    // The wait ends in the very step that records the first sound, so the shot state is read while
    // it still plays. The two seconds have to cover the turn towards the zombie.
    ASSERT_TRUE(RunUntil([&] { return !sound.shots.empty(); }, 2.0)) << "no shot moment";
    EXPECT_EQ(PlayingState(defender), shot);
    // The sound must carry the same character and weapon index as the row, or the right animation
    // could go with another weapon's shot.
    EXPECT_EQ(sound.shots.front().character, animationCase.character);
    EXPECT_EQ(sound.shots.front().weaponIndex, animationCase.weaponIndex);
    // Long enough for the shot state to end, yet short enough that the next shot has not taken its
    // place.
    RunSeconds(0.3);
    EXPECT_EQ(PlayingState(defender), idle) << "back to the idle after the shot";
}

// The rows follow the branches of the choice. Panda's index 3 has the minigun states, while 0 and
// 1 share the machine gun's; Lizard's 1 and 3 share the acid states. Kitty's index 3 is the mixed
// case, a frost shot with the Uzi idle. Racoon, Pig, Hedgehog and Mole have one row each. The name
// of a row becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Animals, CharControllerAnimationTest,
    ::testing::Values(
        AnimationCase{"PandaMinigun", shared::Character::Panda, 3, CharacterAnimation::PandaMinigunIdle,
                      CharacterAnimation::PandaMinigunShot},
        AnimationCase{"PandaGun", shared::Character::Panda, 0, CharacterAnimation::PandaMachinegunIdle,
                      CharacterAnimation::PandaMachinegunShot},
        AnimationCase{"PandaOther", shared::Character::Panda, 1, CharacterAnimation::PandaMachinegunIdle,
                      CharacterAnimation::PandaMachinegunShot},
        AnimationCase{"KittyFrostIdlesWithTheUzi", shared::Character::Kitty, 3, CharacterAnimation::KittyUziIdle,
                      CharacterAnimation::KittyFrostShot},
        AnimationCase{"KittyUzi", shared::Character::Kitty, 0, CharacterAnimation::KittyUziIdle,
                      CharacterAnimation::KittyUziShot},
        AnimationCase{"LizardFire", shared::Character::Lizard, 0, CharacterAnimation::LizardFireIdle,
                      CharacterAnimation::LizardFireShot},
        AnimationCase{"LizardShotgun", shared::Character::Lizard, 2, CharacterAnimation::LizardShotgunIdle,
                      CharacterAnimation::LizardShotgunShot},
        AnimationCase{"LizardAcid", shared::Character::Lizard, 1, CharacterAnimation::LizardAcidIdle,
                      CharacterAnimation::LizardAcidShot},
        AnimationCase{"LizardAcidToo", shared::Character::Lizard, 3, CharacterAnimation::LizardAcidIdle,
                      CharacterAnimation::LizardAcidShot},
        AnimationCase{"Racoon", shared::Character::Racoon, 2, CharacterAnimation::RacoonRevolverIdle,
                      CharacterAnimation::RacoonRevolverShot},
        AnimationCase{"Pig", shared::Character::Pig, 1, CharacterAnimation::PigBatIdle, CharacterAnimation::PigBatShot},
        AnimationCase{"Hedgehog", shared::Character::Hedgehog, 3, CharacterAnimation::HedgehogGrenadeIdle,
                      CharacterAnimation::HedgehogGrenadeShot},
        AnimationCase{"SquirrelGun", shared::Character::Squirrel, 0, CharacterAnimation::SquirrelGunIdle,
                      CharacterAnimation::SquirrelGunShot},
        AnimationCase{"SquirrelRifle", shared::Character::Squirrel, 1, CharacterAnimation::SquirrelRifleIdle,
                      CharacterAnimation::SquirrelRifleShot},
        AnimationCase{"SquirrelRay", shared::Character::Squirrel, 2, CharacterAnimation::SquirrelRayIdle,
                      CharacterAnimation::SquirrelRayShot},
        AnimationCase{"Mole", shared::Character::Mole, 0, CharacterAnimation::MoleRocketIdle,
                      CharacterAnimation::MoleRocketShot}),
    [](const ::testing::TestParamInfo<AnimationCase>& param) { return param.param.name; });

}  // namespace
}  // namespace gravetap::combat
