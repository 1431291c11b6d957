// The tutorial's flow: the order of a new game's steps, reports that do not match, the two lessons
// that first events insert, the HUD stage of each step and the tutorial line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/tutorial/TutorialRig.h"

namespace gravetap::tests {
namespace {

using Action = shared::TutorialAction;
using tutorial::TutorialUnlocks;
using tutorial::UIUnlockState;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Records the active action before each completion and once more at the end, giving 25 entries
// from Begining to Complete. The two lessons inserted by first events are absent, because nothing
// here triggers them.
TEST(TutorialFlowTest, ANewGameWalksTheAuthoredStepsInOrderAndStaysAtComplete) {
    TutorialRig rig;
    rig.Start();
    std::vector<Action> met{rig.manager->ActiveAction()};
    // Only arriving at Complete ends the loop, so a list that never gets there can't pass.
    while (rig.manager->ActiveAction() != Action::Complete) {
        rig.CompleteActive();
        met.push_back(rig.manager->ActiveAction());
    }
    EXPECT_THAT(met, ElementsAreArray({
                         Action::Begining,           Action::FirstWave,
                         Action::OpenUnitsWindow,    Action::UpgradeHand,
                         Action::CloseUnitsWindow,   Action::SecondWave,
                         Action::OpenUnitsWindow,    Action::ClickPandaButton,
                         Action::ClickHireButton,    Action::CloseUnitsWindow,
                         Action::ThirdWave,          Action::CollectOneThousand,
                         Action::OpenBarricadesWindowNoBlock, Action::BuyFirstUpgrade,
                         Action::WaitForWindowClose, Action::CollectTenThousands,
                         Action::HireFiveCharacters, Action::OpenNightStartWindowFinger,
                         Action::StartFirstNight,    Action::FinishFirstNight,
                         Action::OpenPuzzlesWindow,  Action::ClickBoxTab,
                         Action::ClickOpenBoxButton, Action::HireEightCharacters,
                         Action::Complete,
                     }));
    EXPECT_TRUE(rig.manager->IsTutorialUnlocked(TutorialUnlocks::Night));

    // Complete is the resting state: reporting it as done neither moves on nor queues anything.
    rig.manager->CompleteTutorialStep(Action::Complete);
    EXPECT_EQ(rig.manager->ActiveAction(), Action::Complete);
    EXPECT_TRUE(rig.manager->RemainingSteps().empty());
}

// The steps that only play can finish need a wave on the field: a wave is started for them when
// they become active while none runs (after a scripted wave, or a repair that held the waves).
TEST(TutorialFlowTest, TheScriptedWavesAndThePlayingStepsStartAWave) {
    TutorialRig rig;
    // Looks at the configured steps directly, without starting the manager, since the flag belongs
    // to the step and follows from its action.
    for (const tutorial::TutorialStep& step : rig.config.steps) {
        const Action action = step.Action();
        const bool wave = action == Action::FirstWave || action == Action::SecondWave ||
                          action == Action::ThirdWave || action == Action::CollectOneThousand ||
                          action == Action::CollectTenThousands || action == Action::HireFiveCharacters ||
                          action == Action::HireEightCharacters || action == Action::Complete;
        EXPECT_EQ(step.StartsNewWave(), wave) << step.Id();
    }
    // The walk of a new game meets neither of these actions, so their steps are created directly.
    EXPECT_TRUE(tutorial::TutorialStep::Create(Action::StartFirstBoss).StartsNewWave());
    EXPECT_FALSE(tutorial::TutorialStep::Create(Action::ShowDeathWindow).StartsNewWave());
}

TEST(TutorialFlowTest, AReportOfAnotherActionChangesNothing) {
    struct Case {
        Action active;
        Action reported;
    };
    // The mismatches are a step of another kind, the larger goal of the same kind in both
    // collecting and hiring, and None. A report must equal the active action; being related to it
    // or further along is not enough.
    for (const Case& c : {Case{Action::CollectOneThousand, Action::BuyFirstUpgrade},
                          Case{Action::CollectOneThousand, Action::CollectTenThousands},
                          Case{Action::Begining, Action::None},
                          Case{Action::HireFiveCharacters, Action::HireEightCharacters}}) {
        TutorialRig rig;
        // OpenTankWindow gives a wrongly accepted report somewhere to go, so the change would show
        // in both the active action and the remaining steps.
        rig.Author({c.active, Action::OpenTankWindow});
        rig.Start();
        const std::vector<Action> before = rig.Remaining();
        const engine::DateTime started = rig.manager->LastStepStartTime();
        // Moves the clock away from the start time. Without this, a step restarted by mistake
        // would carry the same time and go unnoticed.
        rig.clock.Advance(engine::TimeSpan::FromMinutes(5));

        rig.manager->CompleteTutorialStep(c.reported);

        EXPECT_EQ(rig.manager->ActiveAction(), c.active) << engine::EnumName(c.reported);
        EXPECT_EQ(rig.Remaining(), before);
        EXPECT_EQ(rig.manager->LastStepStartTime(), started);
        EXPECT_FALSE(rig.manager->IsDirty());
        EXPECT_TRUE(rig.journal.empty());
    }
}

TEST(TutorialFlowTest, AReportRepeatedCompletesTheStepOnce) {
    TutorialRig rig;
    rig.Author({Action::CollectOneThousand, Action::OpenBarricadesWindowNoBlock, Action::BuyFirstUpgrade});
    rig.Start();
    rig.clock.Advance(engine::TimeSpan::FromMinutes(1));
    rig.manager->CompleteTutorialStep(Action::CollectOneThousand);
    // By now OpenBarricadesWindowNoBlock is active, so the repeated report no longer matches and
    // must not finish that step too.
    rig.manager->CompleteTutorialStep(Action::CollectOneThousand);
    EXPECT_EQ(rig.manager->ActiveAction(), Action::OpenBarricadesWindowNoBlock);
    // Complete was not in the authored list above, yet it closes the remaining steps: the rig's
    // authored lists end with it.
    EXPECT_THAT(rig.Remaining(), ElementsAre(Action::BuyFirstUpgrade, Action::Complete));
    // The clock moved one minute after Start and not since, so equality with the present time
    // shows that the new step got a start time of its own.
    EXPECT_EQ(rig.manager->LastStepStartTime(), rig.clock.UtcNow());
    EXPECT_TRUE(rig.manager->IsDirty());
}

TEST(TutorialFlowTest, ADisabledTutorialStartsFinishedWithEveryUnlock) {
    TutorialRig rig;
    // Has to be set before Start, which is where the tutorial's opening state is decided.
    rig.config.enabled = false;
    rig.Start();
    EXPECT_EQ(rig.manager->ActiveAction(), Action::Complete);
    EXPECT_EQ(rig.manager->GetUIUnlockState(), UIUnlockState::ArsenalFriends);
    // ElementsAre compares order as well as content, so the unlocks are expected in exactly this
    // sequence.
    EXPECT_THAT(rig.manager->Unlocks(),
                ElementsAre(TutorialUnlocks::Death, TutorialUnlocks::HandDD, TutorialUnlocks::Night));
    EXPECT_TRUE(rig.manager->IsNightUnlocked());
    EXPECT_TRUE(rig.manager->IsHandDDUnlocked());
    EXPECT_TRUE(rig.manager->Barricades().IsDeathUnlocked());
    EXPECT_EQ(rig.manager->TutorialText(), "") << "no tutorial line stays on screen past the tutorial";
    // With the tutorial switched off, neither first event may insert its lesson: Complete stays
    // active and nothing is queued behind it.
    rig.manager->StartHandDDTutorial();
    rig.manager->StartBarricadesBreakTutorial();
    EXPECT_EQ(rig.manager->ActiveAction(), Action::Complete);
    EXPECT_TRUE(rig.manager->RemainingSteps().empty());
}

TEST(TutorialFlowTest, TheWaveBeforeTheFirstBossInsertsTheHandLessonOnce) {
    const std::vector<Action> bossLesson{Action::OpenHandChangeWindow, Action::StartRockMusic, Action::OpenTankWindow,
                                         Action::StartTank, Action::StartFirstBoss};
    struct Case {
        Action active;
        Action expectedActive;
        std::vector<Action> expectedNext;
    };
    // In the first case CollectOneThousand is active, with the three shop steps and then
    // CollectTenThousands behind it. The lesson brings its own shop steps, starting with the
    // blocking window, then the five steps from OpenHandChangeWindow to StartFirstBoss, and goes
    // on with CollectTenThousands. CollectOneThousand itself does not return. In the last case the
    // shop steps are already done, so the lesson starts at OpenHandChangeWindow and the
    // interrupted HireFiveCharacters follows the boss.
    const std::vector<Case> cases{
        // The shop steps waiting behind the active one are replaced by the lesson's own.
        {Action::CollectOneThousand,
         Action::OpenBarricadesWindowBlock,
         {Action::BuyFirstUpgrade, Action::WaitForWindowClose, Action::OpenHandChangeWindow, Action::StartRockMusic,
          Action::OpenTankWindow, Action::StartTank, Action::StartFirstBoss, Action::CollectTenThousands}},
        {Action::OpenBarricadesWindowNoBlock,
         Action::OpenBarricadesWindowBlock,
         {Action::BuyFirstUpgrade, Action::WaitForWindowClose, Action::OpenHandChangeWindow, Action::StartRockMusic,
          Action::OpenTankWindow, Action::StartTank, Action::StartFirstBoss, Action::CollectTenThousands}},
        // Any other step comes back after the first boss.
        {Action::HireFiveCharacters,
         Action::OpenHandChangeWindow,
         {Action::StartRockMusic, Action::OpenTankWindow, Action::StartTank, Action::StartFirstBoss,
          Action::HireFiveCharacters, Action::OpenNightStartWindowFinger}},
    };
    for (const Case& c : cases) {
        TutorialRig rig;
        rig.Start();
        // Walks there from a new game instead of authoring a short list, so that the steps behind
        // the active one are the real ones the lesson has to replace or keep.
        while (rig.manager->ActiveAction() != c.active) {
            rig.CompleteActive();
        }
        rig.manager->StartHandDDTutorial();
        EXPECT_EQ(rig.manager->ActiveAction(), c.expectedActive) << engine::EnumName(c.active);
        // Compares only as many steps as the case lists; the rest of the queue is left unchecked.
        EXPECT_EQ(rig.Next(c.expectedNext.size()), c.expectedNext) << engine::EnumName(c.active);
        // This unlock is held as soon as the lesson is inserted, unlike the death unlock, which
        // waits until its step is completed.
        EXPECT_TRUE(rig.manager->IsHandDDUnlocked());
        for (const tutorial::TutorialStep& step : rig.manager->RemainingSteps()) {
            if (step.Action() == Action::StartFirstBoss) {
                EXPECT_TRUE(step.StartsNewWave());
            }
        }

        // The second call comes while the lesson is still under way. Inserting it again would
        // queue the boss steps twice, so the whole remaining list is compared, not just its
        // beginning.
        const std::vector<Action> before = rig.Remaining();
        rig.manager->StartHandDDTutorial();
        EXPECT_EQ(rig.manager->ActiveAction(), c.expectedActive);
        EXPECT_EQ(rig.Remaining(), before);
    }
}

TEST(TutorialFlowTest, TheHandLessonDuringCollectingGoldUnlocksTheShopButton) {
    TutorialRig rig;
    rig.Start();
    while (rig.manager->ActiveAction() != Action::CollectOneThousand) {
        rig.CompleteActive();
    }
    // The walk has passed ClickPandaButton, which also leads to the UnitsButton stage. Dropping
    // its entries makes the ones checked below come from the lesson alone.
    rig.journal.clear();
    rig.manager->StartHandDDTutorial();
    EXPECT_EQ(rig.manager->GetUIUnlockState(), UIUnlockState::UnitsButton);
    EXPECT_THAT(rig.journal, ::testing::Contains("overlay OpenBarricadesWindowBlock"));
    EXPECT_THAT(rig.journal, ::testing::Contains("stage UnitsButton"));
}

TEST(TutorialFlowTest, TheFirstBarricadesBreakTeachesDeathOnceAndResumesTheStep) {
    TutorialRig rig;
    rig.Author({Action::HireFiveCharacters, Action::OpenNightStartWindowFinger});
    rig.Start();
    combat::ITutorialBarricades& barricades = rig.manager->Barricades();

    barricades.StartBarricadesBreakTutorial();
    EXPECT_EQ(rig.manager->ActiveAction(), Action::ShowDeathWindow);
    // The interrupted step goes back to the head of the queue, so the player returns to
    // HireFiveCharacters before anything that was due after it.
    EXPECT_THAT(rig.Remaining(),
                ElementsAre(Action::HireFiveCharacters, Action::OpenNightStartWindowFinger, Action::Complete));
    EXPECT_THAT(rig.journal, ::testing::Contains("overlay ShowDeathWindow"));
    // Seeing the death window doesn't count yet; the unlock comes with completing ShowDeathWindow.
    EXPECT_FALSE(barricades.IsDeathUnlocked());

    rig.manager->CompleteTutorialStep(Action::ShowDeathWindow);
    EXPECT_EQ(rig.manager->ActiveAction(), Action::HireFiveCharacters);
    EXPECT_TRUE(barricades.IsDeathUnlocked());

    // A later break finds the lesson already taught, so the resumed step stays active and the
    // queue keeps its two entries.
    barricades.StartBarricadesBreakTutorial();
    EXPECT_EQ(rig.manager->ActiveAction(), Action::HireFiveCharacters);
    EXPECT_THAT(rig.Remaining(), ElementsAre(Action::OpenNightStartWindowFinger, Action::Complete));
}

TEST(TutorialFlowTest, TheHudStageFollowsTheActiveStep) {
    struct Case {
        Action active;
        UIUnlockState stage;
    };
    const std::vector<Case> cases{
        {Action::OpenUnitsWindow, UIUnlockState::Start},
        {Action::ClickPandaButton, UIUnlockState::UnitsButton},
        {Action::OpenBarricadesWindowBlock, UIUnlockState::UnitsButton},
        {Action::OpenBarricadesWindowNoBlock, UIUnlockState::UnitsButton},
        {Action::BuyFirstUpgrade, UIUnlockState::BarricadesGasolineTank},
        {Action::OpenHandChangeWindow, UIUnlockState::HandDD},
        {Action::OpenNightStartWindowFinger, UIUnlockState::AfterHandDD},
        {Action::OpenNightStartWindowNoFinger, UIUnlockState::AfterHandDD},
        {Action::StartRockMusic, UIUnlockState::AfterHandDD},
        {Action::StartFirstBoss, UIUnlockState::AfterHandDD},
        {Action::StartFirstNight, UIUnlockState::NightMedalsCamera},
        {Action::OpenPuzzlesWindow, UIUnlockState::NightMedalsCamera},
        {Action::ClickOpenBoxButton, UIUnlockState::ArsenalFriends},
        // Unlisted steps keep the stage the step before left.
        {Action::UpgradeHand, UIUnlockState::BarricadesGasolineTank},
        {Action::HireFiveCharacters, UIUnlockState::BarricadesGasolineTank},
        {Action::Complete, UIUnlockState::BarricadesGasolineTank},
    };
    for (const Case& c : cases) {
        TutorialRig rig;
        // BuyFirstUpgrade first brings the HUD to BarricadesGasolineTank, a known stage that an
        // unlisted step should keep. A listed step may also lead back from it: OpenUnitsWindow
        // returns the HUD to Start.
        rig.Author({Action::Begining, Action::BuyFirstUpgrade, c.active});
        rig.Start();
        rig.CompleteActive();
        // Clears what reaching BuyFirstUpgrade wrote, so the count below covers only the arrival
        // at the step under test.
        rig.journal.clear();
        rig.CompleteActive();
        ASSERT_EQ(rig.manager->ActiveAction(), c.active);
        EXPECT_EQ(rig.manager->GetUIUnlockState(), c.stage) << engine::EnumName(c.active);
        // An entry is expected only when the stage differs from the one set beforehand. That
        // leaves four silent cases: the three unlisted steps, and BuyFirstUpgrade following
        // itself.
        const bool told = c.stage != UIUnlockState::BarricadesGasolineTank;
        EXPECT_EQ(std::count(rig.journal.begin(), rig.journal.end(), "stage " + engine::EnumName(c.stage)),
                  told ? 1 : 0)
            << engine::EnumName(c.active);
    }
}

TEST(TutorialFlowTest, TheTutorialLineNamesTheStepAndFollowsTheLanguage) {
    TutorialRig rig;
    rig.Start();
    // The line here is the bare key of the step, while the following steps show translated text.
    EXPECT_EQ(rig.manager->TutorialText(), "tutorial/Begining");
    rig.CompleteActive();
    EXPECT_EQ(rig.manager->TutorialText(), "Kill them all");
    rig.CompleteActive();
    EXPECT_EQ(rig.manager->TutorialText(), "Open the units: the Hand");
    // Four completions pass OpenUnitsWindow, UpgradeHand, CloseUnitsWindow and SecondWave, and
    // arrive at the second OpenUnitsWindow. Its line now names the Panda although the action is
    // the same, because the text depends on the lesson queued behind it.
    for (int i = 0; i < 4; ++i) {
        rig.CompleteActive();
    }
    ASSERT_EQ(rig.manager->ActiveAction(), Action::OpenUnitsWindow);
    EXPECT_EQ(rig.manager->TutorialText(), "Open the units: the Panda");

    rig.journal.clear();
    // The new table holds just the key of the line now on screen, so the German text also proves
    // which key the second opening uses.
    rig.localisation = engine::Localisation("de", {{"tutorial/OpenUnitsButtonPanda", "Zum Panda"}});
    rig.signals->Get<shared::LanguageChangedSignal>().Fire();
    // The match is exact: a language change rewrites the line once and must not announce the stage
    // or the overlay again.
    EXPECT_THAT(rig.journal, ElementsAre("text Zum Panda"));
}

TEST(TutorialFlowTest, OpeningTheUnitsWithNoLessonBehindItShowsNoLine) {
    TutorialRig rig;
    // CloseUnitsWindow follows directly, with neither UpgradeHand nor ClickPandaButton between, so
    // there is no lesson for the line to name.
    rig.Author({Action::Begining, Action::OpenUnitsWindow, Action::CloseUnitsWindow});
    rig.Start();
    rig.CompleteActive();
    EXPECT_EQ(rig.manager->TutorialText(), "");
    // The empty line is still sent, which is what takes the previous step's text off the screen.
    EXPECT_THAT(rig.journal, ::testing::Contains("text "));
}

TEST(TutorialFlowTest, OnlyTheScriptedWavesHaveSettings) {
    TutorialRig rig;
    rig.Start();
    // The offset is available from the start, while Begining is active and before any scripted
    // wave has run.
    EXPECT_EQ(rig.manager->WavesOffset(), 2);
    rig.CompleteActive();
    // GetWave answers for the active step, so the test first makes sure that one completion has
    // led to a scripted wave.
    ASSERT_TRUE(rig.manager->IsTutorialWave());
    const waves::TutorialWaveSize first = rig.manager->GetWave();
    EXPECT_EQ(first.waveHP, "60");
    EXPECT_EQ(first.zombieCount, 3);
    try {
        // ThirdWave starts a wave like the two before it but has no configured size, so asking for
        // one is an error that names the step.
        static_cast<void>(rig.config.GetWave(Action::ThirdWave));
        ADD_FAILURE() << "no settings expected";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TUTORIAL WAVE ON TUTORIAL STEP ThirdWave DOES NOT EXIST!");
    }
}

}  // namespace
}  // namespace gravetap::tests
