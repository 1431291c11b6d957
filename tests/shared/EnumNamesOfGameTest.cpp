// The game's enumerations as saves and configuration see them: each value's number and name, and every
// declared name reading back to its own value.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/enums/EnumNames.h"
#include "game/config/TargetType.h"
#include "game/config/ZombieWaveEvent.h"
#include "game/progression/PuzzleType.h"
#include "game/progression/PuzzleWindowTab.h"
#include "game/progression/UpgradeTab.h"
#include "game/services/AdCallback.h"
#include "game/services/GiftType.h"
#include "game/services/SocialButtons.h"
#include "game/services/ZombieSoundType.h"
#include "game/shared/AdType.h"
#include "game/shared/AnalyticsType.h"
#include "game/shared/Character.h"
#include "game/shared/DamageModifier.h"
#include "game/shared/DamageType.h"
#include "game/shared/PhysicsType.h"
#include "game/shared/PuzzleLevel.h"
#include "game/shared/ResourceType.h"
#include "game/shared/SocialNetworkType.h"
#include "game/shared/TimerType.h"
#include "game/shared/TutorialAction.h"
#include "game/shared/UpgradeType.h"
#include "game/shared/WeaponTag.h"
#include "game/shared/ZombieFX.h"
#include "game/shared/ZombieType.h"
#include "game/tutorial/TutorialUnlocks.h"
#include "game/tutorial/UIUnlockState.h"
#include "game/ui/FontMaterialType.h"
#include "game/waves/WaveType.h"
#include "game/zombies/AnimationObjectType.h"
#include "game/zombies/CharacterAnimation.h"
#include "game/zombies/ForceType.h"
#include "game/zombies/ZombieAction.h"
#include "game/zombies/ZombieAnimation.h"
#include "game/zombies/ZombieLifeState.h"
#include "game/zombies/ZombieMoveState.h"

namespace gravetap {
namespace {

// Turns an enumerator into its signed 32-bit number, so the tests can compare it, combine its bits
// and print it. The type is signed because several enumerations below use negative numbers, down
// to -5.
template <engine::NamedEnum E>
std::int32_t Number(E value) {
    return static_cast<std::int32_t>(value);
}

// ---- every enumeration: one name per value, each reading back to its value ----

template <typename E>
class GameEnumeration : public ::testing::Test {};

using GameEnumerations = ::testing::Types<
    shared::TimerType, shared::Character, shared::DamageModifier, shared::DamageType, shared::PhysicsType,
    config::TargetType, shared::WeaponTag, shared::PuzzleLevel, progression::PuzzleType,
    progression::PuzzleWindowTab, progression::UpgradeTab, shared::UpgradeType, shared::ResourceType,
    services::AdCallback, shared::AdType, shared::AnalyticsType, services::GiftType,
    services::SocialButtons, shared::SocialNetworkType, services::ZombieSoundType, shared::TutorialAction,
    tutorial::TutorialUnlocks, tutorial::UIUnlockState, ui::FontMaterialType, waves::WaveType,
    config::ZombieWaveEvent, zombies::AnimationObjectType, zombies::CharacterAnimation, zombies::ForceType,
    zombies::ZombieAction, zombies::ZombieAnimation, shared::ZombieFX, zombies::ZombieLifeState,
    zombies::ZombieMoveState, shared::ZombieType>;
// Instantiates the typed test below once per type in GameEnumerations. The list is kept by hand,
// so an enumeration left out of it gets none of these checks.
TYPED_TEST_SUITE(GameEnumeration, GameEnumerations);

// Walks the declared entries of one enumeration and checks both directions of the name table. The
// checks are EXPECTs, so one bad entry does not hide the ones after it.
TYPED_TEST(GameEnumeration, EveryValueHasItsOwnNameThatReadsBack) {
    std::set<std::int32_t> numbers;
    std::set<std::string_view> names;
    for (const auto& [value, name] : engine::EnumTraits<TypeParam>::Entries) {
        // insert().second is false when the number is already in the set, so two names for one
        // value fail here. With such a pair, EnumName could return just one of the two names and
        // the other would not survive a round trip.
        EXPECT_TRUE(numbers.insert(Number(value)).second) << "value " << Number(value) << " named twice";
        EXPECT_TRUE(names.insert(name).second) << name << " declared twice";
        EXPECT_EQ(engine::EnumName(value), name);
        // The false asks for an exact-case match. The result is an optional, and an empty one
        // compares unequal to the value, so a name that does not parse fails the check without
        // being dereferenced.
        EXPECT_EQ(engine::ParseEnumName<TypeParam>(name, false), value) << name;
    }
}

// ---- the numbers and names the saves and balance data hold ----

TEST(GameEnumerationValues, SavedNamesKeepTheirNumbersIncludingTheMisspeltOnes) {
    // Takes the enumeration type from its first argument, so one lambda serves all the
    // enumerations below. The name is written out as text beside the enumerator, so renaming an
    // entry in code and in its table still fails here.
    const auto check = [](auto value, std::string_view name, std::int32_t number) {
        using E = decltype(value);
        EXPECT_EQ(Number(value), number) << name;
        EXPECT_EQ(engine::EnumName(value), name);
        EXPECT_EQ(engine::ParseEnumName<E>(name, false), value) << name;
    };
    check(shared::TutorialAction::None, "None", 0);
    // The odd spelling is part of the data format: a save holding "Begining" must still parse to
    // 1.
    check(shared::TutorialAction::Begining, "Begining", 1);
    check(shared::TutorialAction::CollectTenThousands, "CollectTenThousands", 16);
    check(shared::TutorialAction::FinishFirstNight, "FinishFirstNight", 31);
    check(shared::ZombieFX::HitStandartDeath, "HitStandartDeath", 8);
    check(zombies::ZombieAnimation::Unknown, "Unknown", -1);
    check(zombies::ZombieAnimation::FountainDie, "FountainDie", 17);
    check(zombies::CharacterAnimation::TankHatchReturn, "TankHatchReturn", 34);
    // Negative numbers belong to the format too, and they differ between enumerations: All is -2
    // here, while Unknown is -1 for ZombieAnimation but -5 for UpgradeType.
    check(shared::Character::All, "All", -2);
    check(shared::Character::Racoon, "Racoon", 5);
    check(shared::Character::Tank, "Tank", 11);
    check(shared::UpgradeType::Unknown, "Unknown", -5);
    check(shared::UpgradeType::GiftboxEquip, "GiftboxEquip", 9);
    check(progression::UpgradeTab::Gold, "Gold", 2);
    check(shared::ResourceType::Box, "Box", 4);
    check(tutorial::TutorialUnlocks::None, "None", -1);
    check(tutorial::UIUnlockState::ArsenalFriends, "ArsenalFriends", 6);
    check(shared::PuzzleLevel::Diamond, "Diamond", 5);
    check(shared::PhysicsType::None, "None", -1);
    check(shared::SocialNetworkType::Facebook, "Facebook", 1);
}

// Numbers without an entry must neither fail nor borrow a neighbour's name. ResourceType has Box
// at 4 but nothing at 3, so 3 is written as its digits.
TEST(GameEnumerationValues, GapsInTheNumberingHaveNoName) {
    // Ignoring case does not loosen the match in other ways: an undeclared name gives an empty
    // optional.
    EXPECT_FALSE(engine::ParseEnumName<shared::ResourceType>("SuperBox2", true).has_value());
    EXPECT_EQ(engine::EnumName(static_cast<shared::ResourceType>(3)), "3");
    EXPECT_EQ(engine::EnumName(static_cast<progression::UpgradeTab>(1)), "1");
}

// ---- flag sets ----

TEST(GameEnumerationValues, WeaponTagsCombineAndReadBackAsNameLists) {
    using shared::WeaponTag;
    // The bits are joined as plain integers and cast back. The result, 80, is 64 + 16 and has no
    // name of its own, so EnumName has to write a list.
    const auto physicsAndDot = static_cast<WeaponTag>(Number(WeaponTag::Physics) | Number(WeaponTag::Dot));
    EXPECT_EQ(Number(physicsAndDot), 80);
    EXPECT_EQ(engine::EnumName(physicsAndDot), "Physics, Dot");
    EXPECT_EQ(engine::ParseEnumName<WeaponTag>("Physics, Dot", false), physicsAndDot);
    // Neither the order of the names nor the missing space after the comma changes the parsed
    // value; the true lets the lower-case spelling match.
    EXPECT_EQ(engine::ParseEnumName<WeaponTag>("dot,physics", true), physicsAndDot);
    EXPECT_EQ(engine::EnumName(WeaponTag::InstantAOE), "InstantAOE");
    EXPECT_EQ(Number(WeaponTag::InstantAOE), 256);
}

// Ties two separately declared enumerations together: a zombie kind must have a damage kind of the
// same name and number. Renumbering one without the other fails here.
TEST(GameEnumerationValues, DamageKindsShareBitsWithZombieKinds) {
    using shared::DamageType;
    using shared::ZombieType;
    EXPECT_TRUE(engine::IsFlagsEnum<DamageType>());
    EXPECT_TRUE(engine::IsFlagsEnum<shared::AnalyticsType>());
    // None takes the lowest bit and is not zero, so a zero-filled DamageType is not None, and
    // joining None into a set changes its number.
    EXPECT_EQ(Number(DamageType::None), 1);
    for (const auto& [zombieType, name] : engine::EnumTraits<ZombieType>::Entries) {
        // Unknown is exempt, so DamageType need not declare a counterpart for it.
        if (zombieType == ZombieType::Unknown) {
            continue;
        }
        const auto damageType = engine::ParseEnumName<DamageType>(name, false);
        // ASSERT leaves the test at once, which keeps the next line from dereferencing an empty
        // optional.
        ASSERT_TRUE(damageType.has_value()) << name;
        EXPECT_EQ(Number(*damageType), Number(zombieType)) << name;
    }
    const auto acidAndFire = static_cast<DamageType>(Number(DamageType::Acid) | Number(DamageType::Fire));
    EXPECT_EQ(engine::EnumName(acidAndFire), "Acid, Fire");
}

}  // namespace
}  // namespace gravetap
