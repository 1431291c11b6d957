// The actions the tutorial waits for, one per step, in the order a new player meets them.
// Saved by name; the names (misspellings included) must stay as they are.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

// The numbers do not set the order of play: that comes from the step list in TutorialConfig and
// from the queue TutorialManager keeps, which puts StartFirstNight ahead of FinishFirstNight
// although the latter is numbered after Complete.
enum class TutorialAction : std::int32_t {
    // Stands for no usable step: a saved name that is not recognised reads as this, and
    // StartNewStep skips it.
    None = 0,
    Begining = 1,
    // FirstWave and SecondWave may stand in the configured steps only with an entry of their own
    // among the waves.
    FirstWave = 2,
    SecondWave = 3,
    ThirdWave = 4,
    OpenUnitsWindow = 5,
    UpgradeHand = 6,
    CloseUnitsWindow = 7,
    ClickPandaButton = 8,
    ClickHireButton = 9,
    CollectOneThousand = 10,
    // The Block and NoBlock forms share one text and one HUD stage. The Hand lesson queues Block,
    // while the configured shop steps use NoBlock.
    OpenBarricadesWindowBlock = 11,
    OpenBarricadesWindowNoBlock = 12,
    BuyFirstUpgrade = 13,
    OpenTankWindow = 14,
    StartTank = 15,
    CollectTenThousands = 16,
    HireFiveCharacters = 17,
    // Both night forms share one text and stage; after a load the finger form gives way to the
    // other once a full day has passed.
    OpenNightStartWindowFinger = 18,
    OpenNightStartWindowNoFinger = 19,
    StartFirstNight = 20,
    OpenPuzzlesWindow = 21,
    ClickBoxTab = 22,
    ClickOpenBoxButton = 23,
    HireEightCharacters = 24,
    OpenHandChangeWindow = 25,
    StartRockMusic = 26,
    StartFirstBoss = 27,
    ShowDeathWindow = 28,
    WaitForWindowClose = 29,
    Complete = 30,
    FinishFirstNight = 31,
};

}  // namespace gravetap::shared

// A new action needs an entry here too: the save loader accepts just the listed values, so an
// unlisted one would come back as None and be skipped.
template <>
struct gravetap::engine::EnumTraits<gravetap::shared::TutorialAction> {
    using Type = gravetap::shared::TutorialAction;
    // These strings also form localisation keys, as in "tutorial/StartTank", so renaming one
    // breaks its text as well as old saves.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::Begining, "Begining"},
        EnumEntry<Type>{Type::FirstWave, "FirstWave"},
        EnumEntry<Type>{Type::SecondWave, "SecondWave"},
        EnumEntry<Type>{Type::ThirdWave, "ThirdWave"},
        EnumEntry<Type>{Type::OpenUnitsWindow, "OpenUnitsWindow"},
        EnumEntry<Type>{Type::UpgradeHand, "UpgradeHand"},
        EnumEntry<Type>{Type::CloseUnitsWindow, "CloseUnitsWindow"},
        EnumEntry<Type>{Type::ClickPandaButton, "ClickPandaButton"},
        EnumEntry<Type>{Type::ClickHireButton, "ClickHireButton"},
        EnumEntry<Type>{Type::CollectOneThousand, "CollectOneThousand"},
        EnumEntry<Type>{Type::OpenBarricadesWindowBlock, "OpenBarricadesWindowBlock"},
        EnumEntry<Type>{Type::OpenBarricadesWindowNoBlock, "OpenBarricadesWindowNoBlock"},
        EnumEntry<Type>{Type::BuyFirstUpgrade, "BuyFirstUpgrade"},
        EnumEntry<Type>{Type::OpenTankWindow, "OpenTankWindow"},
        EnumEntry<Type>{Type::StartTank, "StartTank"},
        EnumEntry<Type>{Type::CollectTenThousands, "CollectTenThousands"},
        EnumEntry<Type>{Type::HireFiveCharacters, "HireFiveCharacters"},
        EnumEntry<Type>{Type::OpenNightStartWindowFinger, "OpenNightStartWindowFinger"},
        EnumEntry<Type>{Type::OpenNightStartWindowNoFinger, "OpenNightStartWindowNoFinger"},
        EnumEntry<Type>{Type::StartFirstNight, "StartFirstNight"},
        EnumEntry<Type>{Type::OpenPuzzlesWindow, "OpenPuzzlesWindow"},
        EnumEntry<Type>{Type::ClickBoxTab, "ClickBoxTab"},
        EnumEntry<Type>{Type::ClickOpenBoxButton, "ClickOpenBoxButton"},
        EnumEntry<Type>{Type::HireEightCharacters, "HireEightCharacters"},
        EnumEntry<Type>{Type::OpenHandChangeWindow, "OpenHandChangeWindow"},
        EnumEntry<Type>{Type::StartRockMusic, "StartRockMusic"},
        EnumEntry<Type>{Type::StartFirstBoss, "StartFirstBoss"},
        EnumEntry<Type>{Type::ShowDeathWindow, "ShowDeathWindow"},
        EnumEntry<Type>{Type::WaitForWindowClose, "WaitForWindowClose"},
        EnumEntry<Type>{Type::Complete, "Complete"},
        EnumEntry<Type>{Type::FinishFirstNight, "FinishFirstNight"},
    };
};
