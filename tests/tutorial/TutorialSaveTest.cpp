// The tutorial's file and the repair after loading: every saved step resumes where the player can go
// on, a round trip keeps the flow, and damaged or hostile files load into a step that still leads to
// the end, with the file kept aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/tutorial/TutorialRig.h"

namespace gravetap::tests {
namespace {

using Action = shared::TutorialAction;
using tutorial::TutorialUnlocks;
using tutorial::UIUnlockState;
using ::testing::ElementsAre;

// Tutorial saves, written by hand or by the manager itself, are loaded by a newly started manager
// and compared with the flow they should give. Loading and repair are separate stages: Start()
// reads the file and keeps the step as saved, then CheckAfterDeserialize() swaps in a step the
// player can act on and returns whether waves may start. A save must therefore be on disk before
// Start(), and the clock moved before the repair when the step's age matters. Tests share no
// state, as each rig has its own folder, clock and journal.
nlohmann::json StepJson(Action action) {
    // Each element of the outer braces is a pair led by a string, so nlohmann builds an object
    // here and not an array.
    return {{"action", engine::EnumName(action)}, {"startsNewWave", false}};
}

// Unlocks come in as plain strings, so the caller decides the exact words in the file, and the
// start time goes in as Unix milliseconds. The stage is the same in every save built here.
std::string SaveOf(Action active, const std::vector<Action>& steps, const std::vector<std::string>& unlocks,
                   engine::DateTime started) {
    // `steps` starts as an explicit empty array, so a save without steps still holds a list and
    // not null.
    nlohmann::json saved{{"lastStepStartTime", shared::Helper::ToUnixTimeMs(started)},
                         {"activeState", StepJson(active)},
                         {"uiUnlockState", "UnitsButton"},
                         {"steps", nlohmann::json::array()},
                         {"unlock", unlocks}};
    for (const Action step : steps) {
        saved["steps"].push_back(StepJson(step));
    }
    return saved.dump();
}

/// Completes the active step until Complete; false when that takes longer than any tutorial could.
bool WalksToComplete(TutorialRig& rig) {
    // Complete is tested before anything is completed, so a rig already there passes untouched.
    // With 100 rounds the last test comes after 99 completions; the bound turns a flow that
    // circles into a failure instead of a hang.
    for (int i = 0; i < 100; ++i) {
        if (rig.manager->ActiveAction() == Action::Complete) {
            return true;
        }
        rig.CompleteActive();
    }
    return false;
}

TEST(TutorialSaveTest, EverySavedStepResumesWherePlayerCanGoOn) {
    // A row pairs the step in the file with the one the repair makes active; `wavesMayStart` is
    // the expected return value of CheckAfterDeserialize().
    struct Case {
        Action saved;
        Action resumed;
        std::vector<Action> queued;  ///< steps put before the tail
        bool wavesMayStart;
        bool overlayShown;
        // Puts HandDD into the saved unlocks. For BuyFirstUpgrade this selects the blocking
        // barricades step instead of the free one, and the waves then have to wait.
        bool handDD = false;
        // How far the clock moves between the save and the load.
        double hoursSinceStart = 0.0;
    };
    using A = Action;
    // A step that needs a window goes back to the step that opens it, with the clicks in between
    // queued again: ClickHireButton resumes as OpenUnitsWindow with ClickPandaButton and
    // ClickHireButton ahead of the tail. The finger for the night start expires at exactly 24
    // hours: 23.9 keeps OpenNightStartWindowFinger, 24.0 gives OpenNightStartWindowNoFinger.
    const std::vector<Case> cases{
        {A::Begining, A::Begining, {}, true, false},
        {A::FirstWave, A::FirstWave, {}, true, false},
        {A::SecondWave, A::SecondWave, {}, true, false},
        {A::ThirdWave, A::ThirdWave, {}, true, false},
        {A::CollectOneThousand, A::CollectOneThousand, {}, true, false},
        {A::CollectTenThousands, A::CollectTenThousands, {}, true, false},
        {A::HireFiveCharacters, A::HireFiveCharacters, {}, true, false},
        {A::HireEightCharacters, A::HireEightCharacters, {}, true, false},
        {A::Complete, A::Complete, {}, true, false},
        {A::OpenBarricadesWindowNoBlock, A::OpenBarricadesWindowNoBlock, {}, true, true},
        {A::OpenNightStartWindowNoFinger, A::OpenNightStartWindowNoFinger, {}, true, true},
        {A::OpenPuzzlesWindow, A::OpenPuzzlesWindow, {}, true, true},
        {A::OpenUnitsWindow, A::OpenUnitsWindow, {}, false, true},
        {A::UpgradeHand, A::OpenUnitsWindow, {A::UpgradeHand}, false, true},
        {A::ClickPandaButton, A::OpenUnitsWindow, {A::ClickPandaButton}, false, true},
        {A::ClickHireButton, A::OpenUnitsWindow, {A::ClickPandaButton, A::ClickHireButton}, false, true},
        {A::CloseUnitsWindow, A::OpenHandChangeWindow, {}, false, true},
        {A::WaitForWindowClose, A::OpenHandChangeWindow, {}, true, true},
        {A::BuyFirstUpgrade, A::OpenBarricadesWindowNoBlock, {A::BuyFirstUpgrade}, true, true},
        {A::BuyFirstUpgrade, A::OpenBarricadesWindowBlock, {A::BuyFirstUpgrade}, false, true, true},
        {A::StartTank, A::OpenTankWindow, {A::StartTank}, true, true},
        {A::OpenNightStartWindowFinger, A::OpenNightStartWindowFinger, {}, true, true, false, 23.9},
        {A::OpenNightStartWindowFinger, A::OpenNightStartWindowNoFinger, {}, true, true, false, 24.0},
        {A::StartFirstNight, A::OpenNightStartWindowNoFinger, {A::StartFirstNight}, true, true},
        {A::FinishFirstNight, A::OpenNightStartWindowNoFinger, {A::StartFirstNight, A::FinishFirstNight}, true, true},
        {A::ClickBoxTab, A::OpenPuzzlesWindow, {A::ClickBoxTab}, false, true},
        {A::ClickOpenBoxButton, A::OpenPuzzlesWindow, {A::ClickBoxTab, A::ClickOpenBoxButton}, false, true},
        {A::OpenHandChangeWindow, A::OpenHandChangeWindow, {}, false, true},
        {A::StartRockMusic, A::OpenHandChangeWindow, {A::StartRockMusic}, false, true},
        // The overlay's own tank button is the way on, so it shows again.
        {A::OpenTankWindow, A::OpenTankWindow, {}, true, true},
        // Nothing else would ever report it after a load.
        {A::StartFirstBoss, A::OpenHandChangeWindow, {}, true, true},
        // Only the overlay's button opens the shop at this stage: without it the player would be stuck.
        {A::OpenBarricadesWindowBlock, A::OpenBarricadesWindowBlock, {}, false, true},
        // Only the barricades tutorial window reports this step, so it opens again.
        {A::ShowDeathWindow, A::ShowDeathWindow, {}, false, true},
        // A damaged step moves on to the next one.
        {A::None, A::OpenHandChangeWindow, {}, false, true},
    };
    // These steps follow the saved one in every file. The first is a real step and not Complete,
    // so a row that moves on to the next step shows it by resuming at OpenHandChangeWindow.
    const std::vector<Action> tail{Action::OpenHandChangeWindow, Action::Complete};
    for (const Case& c : cases) {
        const std::string label = fmt::format("{} after {} h", engine::EnumName(c.saved), c.hoursSinceStart);
        TutorialRig rig;
        // Read before the clock moves. The rig's clock starts on a whole second, so the trip
        // through milliseconds loses nothing and the equality check below can be exact.
        const engine::DateTime started = rig.clock.UtcNow();
        rig.WriteSave(SaveOf(c.saved, tail, c.handDD ? std::vector<std::string>{"HandDD"} : std::vector<std::string>{},
                             started));
        rig.clock.Advance(engine::TimeSpan::FromHours(c.hoursSinceStart));
        rig.Start();
        // Loading by itself must leave the saved step in place, otherwise the next call would not
        // be testing the repair. A failed ASSERT here ends the whole test, not just this row.
        ASSERT_EQ(rig.manager->ActiveAction(), c.saved) << label;
        ASSERT_EQ(rig.manager->LastStepStartTime(), started) << label;

        EXPECT_EQ(rig.manager->CheckAfterDeserialize(), c.wavesMayStart) << label;

        EXPECT_EQ(rig.manager->ActiveAction(), c.resumed) << label;
        std::vector<Action> expected = c.queued;
        // True when the repair took the tail's own first step as the active one, so it is no
        // longer waiting. CloseUnitsWindow resumes at OpenHandChangeWindow and leaves just
        // Complete. StartRockMusic resumes at the same action, but as an extra step with
        // StartRockMusic queued, so the tail stays whole.
        const bool tailMoved = c.resumed == Action::OpenHandChangeWindow && c.queued.empty() &&
                               c.saved != Action::OpenHandChangeWindow;
        expected.insert(expected.end(), tail.begin() + (tailMoved ? 1 : 0), tail.end());
        EXPECT_EQ(rig.Remaining(), expected) << label;
        // Start() cleared the journal after loading, so an overlay line found here was written by
        // the repair. Stage and text lines do not count.
        const bool overlay = std::any_of(rig.journal.begin(), rig.journal.end(),
                                         [](const std::string& line) { return line.starts_with("overlay "); });
        EXPECT_EQ(overlay, c.overlayShown) << label;
        if (c.overlayShown) {
            EXPECT_THAT(rig.journal, ::testing::Contains("overlay " + engine::EnumName(c.resumed))) << label;
        }
    }
}

// The same repair as in the table, but on the shipped steps and on a file the manager wrote
// itself.
TEST(TutorialSaveTest, ARestartDuringHiringReopensTheUnitsWithTheHireQueued) {
    TutorialRig rig;
    rig.Start();
    // The walk relies on the shipped steps containing ClickHireButton.
    while (rig.manager->ActiveAction() != Action::ClickHireButton) {
        rig.CompleteActive();
    }
    rig.Save();
    rig.Start();
    // The waves wait, because the player is sent back to open the units window first.
    EXPECT_FALSE(rig.manager->CheckAfterDeserialize());
    EXPECT_EQ(rig.manager->ActiveAction(), Action::OpenUnitsWindow);
    // CloseUnitsWindow was next in the saved list; the repair put the two clicks in front of it.
    EXPECT_THAT(rig.Next(3), ElementsAre(Action::ClickPandaButton, Action::ClickHireButton, Action::CloseUnitsWindow));
    // The line for OpenUnitsWindow depends on what is queued behind it: with ClickPandaButton next
    // it names the Panda and not the Hand.
    EXPECT_EQ(rig.manager->TutorialText(), "Open the units: the Panda");
}

TEST(TutorialSaveTest, ARoundTripKeepsTheFlow) {
    TutorialRig rig;
    rig.Start();
    while (rig.manager->ActiveAction() != Action::HireFiveCharacters) {
        rig.CompleteActive();
    }
    // Two side lessons are started in the middle of the flow so that the save holds more than the
    // plain list; the assertions below show them as the unlocks HandDD and Death.
    rig.manager->StartHandDDTutorial();
    rig.CompleteActive();
    rig.manager->StartBarricadesBreakTutorial();
    rig.clock.Advance(engine::TimeSpan::FromMinutes(3));
    rig.CompleteActive();
    // The dirty flag has to be up before the save and down after it, which shows that the dump
    // really took place.
    ASSERT_TRUE(rig.manager->IsDirty());
    rig.Save();
    EXPECT_FALSE(rig.manager->IsDirty());

    // Copies, not references: Start() destroys the manager these values come from.
    const Action active = rig.manager->ActiveAction();
    const std::vector<Action> remaining = rig.Remaining();
    const std::vector<TutorialUnlocks> unlocks = rig.manager->Unlocks();
    const UIUnlockState stage = rig.manager->GetUIUnlockState();
    const engine::DateTime started = rig.manager->LastStepStartTime();
    // Pins the state down before it is compared, so the round trip cannot pass on an empty unlock
    // list or on the opening step.
    ASSERT_EQ(active, Action::StartRockMusic);
    ASSERT_THAT(unlocks, ElementsAre(TutorialUnlocks::HandDD, TutorialUnlocks::Death));

    // Two hours pass before the restart, so a start time stamped anew on loading would differ from
    // the saved one.
    rig.clock.Advance(engine::TimeSpan::FromHours(2));
    rig.Start();
    EXPECT_EQ(rig.manager->ActiveAction(), active);
    EXPECT_EQ(rig.Remaining(), remaining);
    EXPECT_EQ(rig.manager->Unlocks(), unlocks);
    EXPECT_EQ(rig.manager->GetUIUnlockState(), stage);
    EXPECT_EQ(rig.manager->LastStepStartTime(), started);
    // Remaining() compares actions alone, so this check covers the wave flag of a saved step.
    EXPECT_TRUE(rig.manager->RemainingSteps()[2].StartsNewWave());  // the first boss still starts its wave
    EXPECT_FALSE(rig.DamagedCopyKept());

    // Plain json sorts its keys, which would hide the order in the file; ordered_json keeps it. A
    // file that cannot be read is parsed as JSON null, so the key check fails instead of the
    // parser.
    const nlohmann::ordered_json file =
        nlohmann::ordered_json::parse(engine::Files::ReadAll(rig.SavePath()).value_or("null"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.items()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre("lastStepStartTime", "nonUnix", "activeState", "uiUnlockState", "steps", "unlock"));
    // Ordered objects compare in sequence, so the order of the two fields counts here as well.
    EXPECT_EQ(file["activeState"], nlohmann::ordered_json({{"action", "StartRockMusic"}, {"startsNewWave", false}}));
}

TEST(TutorialSaveTest, DamagedSavesLoadIntoAStepThatLeadsOn) {
    // `loaded` is the active step after loading and before any repair; `kept` says whether the
    // file was put aside as damaged.
    struct Case {
        std::string name;
        std::string text;
        Action loaded;
        std::vector<Action> remaining;  ///< empty: not checked
        std::vector<TutorialUnlocks> unlocks;
        bool kept;
    };
    // The instant at which the rig's clock starts, in Unix milliseconds, so the saved step has no
    // age.
    const std::string time = R"("lastStepStartTime": 1714996800000)";
    // Damage costs what comes after it in the load: a bad time or a mistyped active step falls
    // back to Begining, while a bad entry in `steps` or `unlock` leaves the earlier ones standing,
    // as HandDD stays when Wings is unknown. An action name that is unknown or out of range
    // becomes None and an unknown stage is accepted; neither counts as damage. Names match in any
    // letter case.
    const std::vector<Case> cases{
        {"not JSON", "{", Action::Begining, {}, {}, true},
        {"not an object", "[1, 2]", Action::Begining, {}, {}, true},
        {"time as text", R"({"lastStepStartTime": "yesterday", "activeState": {"action": "ClickBoxTab"}})",
         Action::Begining, {}, {}, true},
        {"unknown action",
         "{" + time + R"(, "activeState": {"action": "Dance"}, "steps": [{"action": "ClickHireButton"}])" + "}",
         Action::None, {Action::ClickHireButton}, {}, false},
        {"action out of range",
         "{" + time + R"(, "activeState": {"action": "99"}, "steps": [{"action": "StartTank"}])" + "}",
         Action::None, {Action::StartTank}, {}, false},
        {"action of the wrong type", "{" + time + R"(, "activeState": {"action": 7}})", Action::Begining, {}, {},
         true},
        {"step of the wrong type",
         "{" + time + R"(, "activeState": {"action": "CollectOneThousand"}, "steps": [{"action": "StartTank"}, 5])" +
             "}",
         Action::CollectOneThousand, {Action::StartTank}, {}, true},
        {"steps not a list", "{" + time + R"(, "activeState": {"action": "HireFiveCharacters"}, "steps": {}})",
         Action::HireFiveCharacters, {}, {}, true},
        {"unknown unlock",
         "{" + time + R"(, "activeState": {"action": "Complete"}, "unlock": ["HandDD", "Wings", "Night"]})",
         Action::Complete, {}, {TutorialUnlocks::HandDD}, true},
        {"names in another case",
         "{" + time +
             R"(, "activeState": {"action": "clickhirebutton"}, "uiUnlockState": "unitsbutton", "unlock": ["handdd"]})",
         Action::ClickHireButton, {}, {TutorialUnlocks::HandDD}, false},
        {"unknown stage", "{" + time + R"(, "activeState": {"action": "Complete"}, "uiUnlockState": "Sideways"})",
         Action::Complete, {}, {}, false},
    };
    for (const Case& c : cases) {
        TutorialRig rig;
        rig.WriteSave(c.text);
        rig.Start();
        EXPECT_EQ(rig.manager->ActiveAction(), c.loaded) << c.name;
        // An empty list in the row means there is no expectation, not that nothing should remain.
        if (!c.remaining.empty()) {
            EXPECT_EQ(rig.Remaining(), c.remaining) << c.name;
        }
        // Rows that fall back to Begining hold no expectation about unlocks.
        if (c.loaded != Action::Begining) {
            EXPECT_EQ(rig.manager->Unlocks(), c.unlocks) << c.name;
        }
        EXPECT_EQ(rig.DamagedCopyKept(), c.kept) << c.name;
        // Putting a damaged file aside moves it: the copy exists and the save path is free. An
        // accepted file stays where it was.
        EXPECT_EQ(std::filesystem::exists(rig.SavePath()), !c.kept) << c.name;

        // The answer about waves does not matter here; the call is made for the repair.
        static_cast<void>(rig.manager->CheckAfterDeserialize());
        EXPECT_NE(rig.manager->ActiveAction(), Action::None) << c.name;
        // No `steps` list in the table contains Complete, so a save that loads its own list must
        // still end there once the list runs out.
        EXPECT_TRUE(WalksToComplete(rig)) << c.name;
    }
}

// Unknown names can stand in the active step and anywhere in the list, alone or in a row, and the
// flow has to step over them both in the repair and in later completions.
TEST(TutorialSaveTest, StepsWithUnknownNamesArePassedOver) {
    TutorialRig rig;
    rig.WriteSave(R"({"lastStepStartTime": 0, "activeState": {"action": "Dance"},
                      "steps": [{"action": "Sing"}, {"action": "CollectOneThousand"}, {"action": "Jump"},
                                {"action": "Fly"}, {"action": "StartTank"}]})");
    rig.Start();
    ASSERT_EQ(rig.manager->ActiveAction(), Action::None);
    // The repair passes Dance and Sing and lands on CollectOneThousand, a step during which waves
    // may run.
    EXPECT_TRUE(rig.manager->CheckAfterDeserialize());
    EXPECT_EQ(rig.manager->ActiveAction(), Action::CollectOneThousand);
    // This completion has two unknown names in a row to pass, Jump and Fly, before it reaches
    // StartTank.
    rig.manager->CompleteTutorialStep(Action::CollectOneThousand);
    EXPECT_EQ(rig.manager->ActiveAction(), Action::StartTank);
    EXPECT_TRUE(rig.manager->RemainingSteps().empty());
    EXPECT_FALSE(rig.DamagedCopyKept());
}

TEST(TutorialSaveTest, AStageThatIsNotANameKeepsTheOthersAndReadsAsStart) {
    TutorialRig rig;
    // The stage is a string of digits, which must not be taken as a numeric value of the enum. The
    // active step beside it is still read.
    rig.WriteSave(R"({"lastStepStartTime": 0, "activeState": {"action": "OpenTankWindow"}, "uiUnlockState": "7"})");
    rig.Start();
    EXPECT_EQ(rig.manager->GetUIUnlockState(), UIUnlockState::Start);
    EXPECT_EQ(rig.manager->ActiveAction(), Action::OpenTankWindow);
}

}  // namespace
}  // namespace gravetap::tests
