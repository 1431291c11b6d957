// The game's enumerations as saves and configuration see them: each value's number and name, and every
// declared name reading back to its own value.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/enums/EnumNames.h"
#include "game/boosts/TimerType.h"
#include "game/combat/Character.h"
#include "game/combat/DamageModifier.h"
#include "game/combat/DamageType.h"
#include "game/combat/PhysicsType.h"
#include "game/combat/TargetType.h"
#include "game/combat/WeaponTag.h"
#include "game/progression/PuzzleLevel.h"
#include "game/progression/PuzzleType.h"
#include "game/progression/PuzzleWindowTab.h"
#include "game/progression/UpgradeTab.h"
#include "game/progression/UpgradeType.h"
#include "game/save/ResourceType.h"
#include "game/services/AdCallback.h"
#include "game/services/AdType.h"
#include "game/services/AnalyticsType.h"
#include "game/services/GiftType.h"
#include "game/services/SocialButtons.h"
#include "game/services/SocialNetworkType.h"
#include "game/services/ZombieSoundType.h"
#include "game/tutorial/TutorialAction.h"
#include "game/tutorial/TutorialUnlocks.h"
#include "game/tutorial/UIUnlockState.h"
#include "game/ui/FontMaterialType.h"
#include "game/waves/WaveType.h"
#include "game/waves/ZombieWaveEvent.h"
#include "game/zombies/AnimationObjectType.h"
#include "game/zombies/CharacterAnimation.h"
#include "game/zombies/ForceType.h"
#include "game/zombies/ZombieAction.h"
#include "game/zombies/ZombieAnimation.h"
#include "game/zombies/ZombieFX.h"
#include "game/zombies/ZombieLifeState.h"
#include "game/zombies/ZombieMoveState.h"
#include "game/zombies/ZombieType.h"

namespace gravetap {
namespace {

// Gives the signed number behind a value. The sign matters because several enumerations have
// negative members, such as combat::Character::All at -2.
template <engine::NamedEnum E>
std::int32_t Number(E value) {
    return static_cast<std::int32_t>(value);
}

// ---- every enumeration: one name per value, each reading back to its value ----

template <typename E>
class GameEnumeration : public ::testing::Test {};

using GameEnumerations = ::testing::Types<
    boosts::TimerType, combat::Character, combat::DamageModifier, combat::DamageType, combat::PhysicsType,
    combat::TargetType, combat::WeaponTag, progression::PuzzleLevel, progression::PuzzleType,
    progression::PuzzleWindowTab, progression::UpgradeTab, progression::UpgradeType, save::ResourceType,
    services::AdCallback, services::AdType, services::AnalyticsType, services::GiftType,
    services::SocialButtons, services::SocialNetworkType, services::ZombieSoundType, tutorial::TutorialAction,
    tutorial::TutorialUnlocks, tutorial::UIUnlockState, ui::FontMaterialType, waves::WaveType,
    waves::ZombieWaveEvent, zombies::AnimationObjectType, zombies::CharacterAnimation, zombies::ForceType,
    zombies::ZombieAction, zombies::ZombieAnimation, zombies::ZombieFX, zombies::ZombieLifeState,
    zombies::ZombieMoveState, zombies::ZombieType>;
// The test below is instantiated once for each type in the list, so a new enumeration gets these
// checks only after it is added there.
TYPED_TEST_SUITE(GameEnumeration, GameEnumerations);

// Walks the entries declared for one enumeration and checks them in both directions, from value to
// name and from name to value. The two sets collect what has been met so far, so a duplicate shows
// up at its second appearance.
TYPED_TEST(GameEnumeration, EveryValueHasItsOwnNameThatReadsBack) {
    std::set<std::int32_t> numbers;
    std::set<std::string_view> names;
    for (const auto& [value, name] : engine::EnumTraits<TypeParam>::Entries) {
        // Inserting reports false in its second part when the number is already in the set, so two
        // names sharing one value fail here.
        EXPECT_TRUE(numbers.insert(Number(value)).second) << "value " << Number(value) << " named twice";
        EXPECT_TRUE(names.insert(name).second) << name << " declared twice";
        EXPECT_EQ(engine::EnumName(value), name);
        // With false as the second argument the name has to match in its exact case; true accepts
        // other cases, as the weapon tag test shows with "dot,physics".
        EXPECT_EQ(engine::ParseEnumName<TypeParam>(name, false), value) << name;
    }
}

// ---- the numbers and names the saves and balance data hold ----

TEST(GameEnumerationValues, SavedNamesKeepTheirNumbersIncludingTheMisspeltOnes) {
    // The value is a generic parameter so that one helper serves rows of different enumerations;
    // decltype recovers the type that ParseEnumName needs. Each row pins the number, the written
    // name and the way back from that name.
    const auto check = [](auto value, std::string_view name, std::int32_t number) {
        using E = decltype(value);
        EXPECT_EQ(Number(value), number) << name;
        EXPECT_EQ(engine::EnumName(value), name);
        EXPECT_EQ(engine::ParseEnumName<E>(name, false), value) << name;
    };
    check(tutorial::TutorialAction::None, "None", 0);
    // The spelling is part of the stored form. Renaming the member to the usual spelling would
    // leave existing text without a match, and the same holds for HitStandartDeath below.
    check(tutorial::TutorialAction::Begining, "Begining", 1);
    check(tutorial::TutorialAction::CollectTenThousands, "CollectTenThousands", 16);
    check(tutorial::TutorialAction::FinishFirstNight, "FinishFirstNight", 31);
    check(zombies::ZombieFX::HitStandartDeath, "HitStandartDeath", 8);
    check(zombies::ZombieAnimation::Unknown, "Unknown", -1);
    check(zombies::ZombieAnimation::FountainDie, "FountainDie", 17);
    check(zombies::CharacterAnimation::TankHatchReturn, "TankHatchReturn", 34);
    check(combat::Character::All, "All", -2);
    check(combat::Character::Racoon, "Racoon", 5);
    check(combat::Character::Tank, "Tank", 11);
    // Unknown has no common number: it is -5 here but -1 in ZombieAnimation, so code must not
    // carry the number from one enumeration to another.
    check(progression::UpgradeType::Unknown, "Unknown", -5);
    check(progression::UpgradeType::GiftboxEquip, "GiftboxEquip", 9);
    check(progression::UpgradeTab::Gold, "Gold", 2);
    check(save::ResourceType::Box, "Box", 4);
    check(tutorial::TutorialUnlocks::None, "None", -1);
    check(tutorial::UIUnlockState::ArsenalFriends, "ArsenalFriends", 6);
    check(progression::PuzzleLevel::Diamond, "Diamond", 5);
    check(combat::PhysicsType::None, "None", -1);
    check(services::SocialNetworkType::Facebook, "Facebook", 1);
}

// A number without an entry still has to be printable. EnumName falls back to its decimal digits,
// so the value 3 of ResourceType gives "3", while a name that was never declared gives an empty
// optional even when case is ignored.
TEST(GameEnumerationValues, GapsInTheNumberingHaveNoName) {
    EXPECT_FALSE(engine::ParseEnumName<save::ResourceType>("SuperBox2", true).has_value());
    EXPECT_EQ(engine::EnumName(static_cast<save::ResourceType>(3)), "3");
    EXPECT_EQ(engine::EnumName(static_cast<progression::UpgradeTab>(1)), "1");
}

// ---- flag sets ----

TEST(GameEnumerationValues, WeaponTagsCombineAndReadBackAsNameLists) {
    using combat::WeaponTag;
    // The enumeration has no operator in use here, so the bits are joined as numbers and cast
    // back. The result is 80, which is 64 + 16, and EnumName has to split it into the two declared
    // names.
    const auto physicsAndDot = static_cast<WeaponTag>(Number(WeaponTag::Physics) | Number(WeaponTag::Dot));
    EXPECT_EQ(Number(physicsAndDot), 80);
    EXPECT_EQ(engine::EnumName(physicsAndDot), "Physics, Dot");
    EXPECT_EQ(engine::ParseEnumName<WeaponTag>("Physics, Dot", false), physicsAndDot);
    // Reading a list depends neither on the order of the names nor on a space after the comma, and
    // with true not on case either.
    EXPECT_EQ(engine::ParseEnumName<WeaponTag>("dot,physics", true), physicsAndDot);
    EXPECT_EQ(engine::EnumName(WeaponTag::InstantAOE), "InstantAOE");
    // 256 is a single bit, so InstantAOE prints as one name and not as a list.
    EXPECT_EQ(Number(WeaponTag::InstantAOE), 256);
}

// A zombie kind and the damage kind of the same name must have equal numbers, so that a number
// taken from one enumeration means the same in the other. The loop goes through the zombie entries
// and looks each name up among the damage kinds, so adding a zombie kind without a matching damage
// kind fails here.
TEST(GameEnumerationValues, DamageKindsShareBitsWithZombieKinds) {
    using combat::DamageType;
    using zombies::ZombieType;
    EXPECT_TRUE(engine::IsFlagsEnum<DamageType>());
    EXPECT_TRUE(engine::IsFlagsEnum<services::AnalyticsType>());
    // None is a bit of its own and not zero, so a DamageType with no bits set is different from
    // None.
    EXPECT_EQ(Number(DamageType::None), 1);
    for (const auto& [zombieType, name] : engine::EnumTraits<ZombieType>::Entries) {
        // Unknown is the one zombie kind left out of the comparison; it needs no damage kind of
        // the same name.
        if (zombieType == ZombieType::Unknown) {
            continue;
        }
        const auto damageType = engine::ParseEnumName<DamageType>(name, false);
        // This check has to stop the test, because the next line dereferences the optional.
        ASSERT_TRUE(damageType.has_value()) << name;
        EXPECT_EQ(Number(*damageType), Number(zombieType)) << name;
    }
    const auto acidAndFire = static_cast<DamageType>(Number(DamageType::Acid) | Number(DamageType::Fire));
    EXPECT_EQ(engine::EnumName(acidAndFire), "Acid, Fire");
}

}  // namespace
}  // namespace gravetap
