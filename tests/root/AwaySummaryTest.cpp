// The return window after time away or a time travel, over the real wave generator, profile and
// boost timers: it opens with exactly what the calculation paid, and only when there is news.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/drive/ScenePath.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/TextLabel.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/AwaySummary.h"
#include "game/shared/Character.h"
#include "game/shared/TimerType.h"
#include "game/windows/AwayWindow.h"
#include "tests/root/OfflineProgressRig.h"

namespace gravetap::root {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using shared::Character;
using shared::TimerType;

// Drives a game controller over a rig with a manual clock and checks the summary held by the
// return window against the profile, the wave manager and the labels on screen. The fixture starts
// both boosts at the clock's first time, and Load then writes the wave save and builds the
// controller. A test writes the exit time before Load, because the controller reads it when it
// starts. Pay arrives through LateStart for an absence or StartTimeTravel for a jump, so gold and
// wave are noted just before that call and compared after it.
constexpr int SavedWave = 20;

/// The line's text while it is shown; null when it is hidden.
std::optional<std::string> Line(const tests::OfflineProgressRig& rig, const std::string& name) {
    // An object that is not found gives null just as a hidden one does, so a name must match the
    // scene exactly for a null to mean "hidden".
    const engine::SceneObject* object = app::FindByPath(*rig.controllerScene, "Windows/AwayWindow/Panel/" + name);
    if (object == nullptr || !object->ActiveSelf()) {
        return std::nullopt;
    }
    // Every name passed in has to belong to an object with a TextLabel, as the component is used
    // straight away.
    return object->GetComponent<engine::TextLabel>()->Text();
}

/// The return window to open, and the real timers with a four-hour tank and ten minutes of the Hand.
void WithWindowAndBoosts(tests::OfflineProgressRig& rig) {
    rig.withAwayWindow = true;
    // The two durations are in different units: 4 here means hours, while the 10 below means
    // minutes. Both are set before WithBoosts so that the timers work from these values.
    rig.gameConfig.tank._duration = 4;
    rig.gameConfig.rockMusic._duration = 10;
    rig.WithBoosts();
}

class AwaySummaryTest : public ::testing::Test {
protected:
    // Both boosts start before any test moves the clock, so their remaining time is counted from
    // the same instant as an exit time written with a zero span.
    AwaySummaryTest() {
        WithWindowAndBoosts(rig);
        rig.timersManager->StartTimer(TimerType::Tank);
        rig.timersManager->StartTimer(TimerType::HandDD);
    }

    /// Wave 20 saved with 100 health left and Panda at 10 dps, loaded at the clock's time; the tank's
    /// four hours and the Hand's ten minutes started when the test began.
    GameController& Load() {
        // The hire and the wave save come before rig.Load, so the loaded game already has its
        // damage and its half-fought wave. An exit time, if the test wants one, must also be
        // written by then.
        rig.roster.Hire(Character::Panda, 10);
        rig.WriteWaveSave(SavedWave, 100);
        return rig.Load();
    }

    [[nodiscard]] bool IsShown() const { return rig.windows->IsWindowOpened<windows::AwayWindow>(); }

    tests::OfflineProgressRig rig;
};

TEST_F(AwaySummaryTest, AnHourAwayOpensTheWindowWithTheGoldAndWavesPaidAndTheBoostThatEnded) {
    // The exit is stamped at the current time and the clock then moves on, which makes the absence
    // exactly one hour and also uses up one hour of both boosts.
    rig.WriteExitTime(TimeSpan::Zero());
    rig.clock.Advance(TimeSpan::FromHours(1));
    GameController& controller = Load();
    // Read after loading but before LateStart, which pays the absence; the difference afterwards
    // is the pay alone, whatever gold the profile began with.
    const InfInt goldBefore(rig.profile->Gold());
    controller.LateStart();

    ASSERT_TRUE(IsShown());
    const boosts::AwaySummary& shown = rig.awayWindow->Summary();
    EXPECT_EQ(shown.gold.ToFullString(), (InfInt(rig.profile->Gold()).SubStract(goldBefore)).ToFullString());
    // The sum is 100 + 35 * 1000 = 35100. It is a fixed figure beside the profile difference
    // above, so a wrong calculation is caught even when the window and the profile agree.
    EXPECT_EQ(shown.gold.ToFullString(), std::to_string(100 + 35 * 1000)) << "the saved wave and 35 full ones";
    EXPECT_EQ(shown.waveFrom, SavedWave);
    EXPECT_EQ(shown.waveTo, rig.manager->WaveNumber);
    // Clearing the saved wave moves the count on by one and the 35 full waves by 35 more, so 20 +
    // 36 = 56, the number the waves line shows below.
    EXPECT_EQ(shown.waveTo, SavedWave + 36);
    EXPECT_FALSE(shown.travelled);
    EXPECT_EQ(shown.span, TimeSpan::FromHours(1));
    EXPECT_EQ(shown.paidSpan, TimeSpan::FromHours(1));
    EXPECT_EQ(shown.boostsEnded, std::vector<TimerType>{TimerType::HandDD}) << "the tank has three hours left";

    EXPECT_EQ(Line(rig, "Title"), "While you were away");
    EXPECT_EQ(Line(rig, "SpanText"), "You were away for 1 h");
    EXPECT_EQ(Line(rig, "CapText"), std::nullopt);
    EXPECT_EQ(Line(rig, "GoldText"), "Gold earned: " + shown.gold.ToString());
    EXPECT_EQ(Line(rig, "WavesText"), "Waves: 20 → 56");
    EXPECT_EQ(Line(rig, "BoostsText"), "Ended: Double damage");
}

TEST_F(AwaySummaryTest, ATimeTravelOpensTheWindowWithWhatTheJumpPaid) {
    GameController& controller = Load();
    controller.LateStart();  // no exit time: nothing to pay, no window
    ASSERT_FALSE(IsShown());
    // Taken after LateStart and before the jump, so that only the jump's pay is in the difference.
    const InfInt goldBefore(rig.profile->Gold());
    controller.StartTimeTravel(TimeSpan::FromHours(1));  // no travel window here: applied at once

    ASSERT_TRUE(IsShown());
    const boosts::AwaySummary& shown = rig.awayWindow->Summary();
    EXPECT_TRUE(shown.travelled);
    EXPECT_EQ(shown.span, TimeSpan::FromHours(1));
    EXPECT_EQ(shown.gold.ToFullString(), (InfInt(rig.profile->Gold()).SubStract(goldBefore)).ToFullString());
    EXPECT_EQ(shown.waveFrom, SavedWave);
    EXPECT_EQ(shown.waveTo, rig.manager->WaveNumber);
    EXPECT_EQ(shown.boostsEnded, std::vector<TimerType>{TimerType::HandDD}) << "the jump outlasts the Hand's boost";
    EXPECT_EQ(Line(rig, "Title"), "Back from the future");
    EXPECT_EQ(Line(rig, "SpanText"), "You travelled 1 h ahead");
    EXPECT_EQ(Line(rig, "CapText"), std::nullopt) << "a jump pays its whole span";
}

// A second summary replaces the first instead of adding to it: the span reads 4 h, not 5 h, even
// though the window was never closed between the jumps.
TEST_F(AwaySummaryTest, ASecondJumpWhileTheWindowIsOpenShowsItsOwnFigures) {
    GameController& controller = Load();
    controller.LateStart();
    controller.StartTimeTravel(TimeSpan::FromHours(1));
    ASSERT_TRUE(IsShown());
    // Gold and wave are noted between the jumps, so figures left over from the first one would
    // fail the comparison.
    const InfInt goldBefore(rig.profile->Gold());
    const int waveBefore = rig.manager->WaveNumber;
    controller.StartTimeTravel(TimeSpan::FromHours(4));

    ASSERT_TRUE(IsShown());
    const boosts::AwaySummary& shown = rig.awayWindow->Summary();
    EXPECT_EQ(shown.span, TimeSpan::FromHours(4));
    EXPECT_EQ(shown.waveFrom, waveBefore);
    EXPECT_EQ(shown.gold.ToFullString(), (InfInt(rig.profile->Gold()).SubStract(goldBefore)).ToFullString());
    // The first jump left the tank 4 - 1 = 3 hours, which the four-hour jump outlasts. The Hand's
    // boost ended in the first jump and must not be listed again.
    EXPECT_EQ(shown.boostsEnded, std::vector<TimerType>{TimerType::Tank}) << "the tank's last three hours";
    EXPECT_EQ(Line(rig, "SpanText"), "You travelled 4 h ahead");
    EXPECT_EQ(Line(rig, "GoldText"), "Gold earned: " + shown.gold.ToString());
    EXPECT_EQ(Line(rig, "BoostsText"), "Ended: Tank boost");
}

TEST_F(AwaySummaryTest, MoreThanTheMostPaidTellsTheWholeAbsenceAndThePartPaid) {
    // The span given is how far before the current time the exit lies. The clock itself stays put,
    // so five days are away while the boosts have only just started.
    rig.WriteExitTime(TimeSpan::FromDays(5));
    GameController& controller = Load();
    controller.LateStart();

    ASSERT_TRUE(IsShown());
    EXPECT_EQ(rig.awayWindow->Summary().span, TimeSpan::FromDays(5));
    // The full absence and the paid part are kept apart: 5 days away, but 72 hours paid, which the
    // cap line words as 3 days.
    EXPECT_EQ(rig.awayWindow->Summary().paidSpan, TimeSpan::FromHours(72));
    EXPECT_EQ(Line(rig, "SpanText"), "You were away for 5 days");
    EXPECT_EQ(Line(rig, "CapText"), "Gold is paid for 3 days away at most");
}

TEST_F(AwaySummaryTest, OnlyNewsOpensTheWindow) {
    struct Case {
        const char* name;
        std::optional<TimeSpan> away;  ///< none: no exit time saved
        int wave;
        int dps;             ///< 0: nobody hired
        bool boostsRunOut;   ///< the tank and the Hand's runs end while away
        bool shown;
        std::vector<TimerType> ended;
    };
    const TimeSpan hours = TimeSpan::FromHours(5);
    // Each row but the last two removes one condition for pay and expects no window. In the weak
    // row, 1 dps over 60 seconds does 60 damage, short of the 100 health left. The boosts-only row
    // shows that an ended boost is news enough without any gold.
    const Case cases[] = {
        {"a first start", std::nullopt, SavedWave, 10, false, false, {}},
        {"no time away", TimeSpan::Zero(), SavedWave, 10, false, false, {}},
        {"a clock set back", TimeSpan::FromHours(-3), SavedWave, 10, false, false, {}},
        {"before the first boss", hours, 5, 10, false, false, {}},
        {"nobody hired", hours, SavedWave, 0, false, false, {}},
        {"too weak to kill the saved zombie in a minute", TimeSpan::FromMinutes(1), SavedWave, 1, false, false, {}},
        {"only the boosts ended, before the first boss", hours, 5, 10, true, true,
         {TimerType::Tank, TimerType::HandDD}},
        {"paid", hours, SavedWave, 10, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own rig, since the fixture's already has both boosts running and
        // would report them as ended in rows that expect none.
        tests::OfflineProgressRig fresh;
        WithWindowAndBoosts(fresh);
        // Started before the clock moves, so the five hours away outlast both the four-hour tank
        // and the ten-minute Hand.
        if (c.boostsRunOut) {
            fresh.timersManager->StartTimer(TimerType::Tank);
            fresh.timersManager->StartTimer(TimerType::HandDD);
        }
        if (c.dps > 0) {
            fresh.roster.Hire(Character::Panda, c.dps);
        }
        fresh.WriteWaveSave(c.wave, 100);
        if (c.away) {
            fresh.WriteExitTime(TimeSpan::Zero());
            // A negative span moves the clock back, which leaves the saved exit time three hours
            // in the future for that row.
            fresh.clock.Advance(*c.away);
        }
        GameController& controller = fresh.Load();
        controller.LateStart();

        EXPECT_EQ(fresh.windows->IsWindowOpened<windows::AwayWindow>(), c.shown);
        // Read from the controller and not from the window, because most rows never open one.
        EXPECT_EQ(controller.LastAwaySummary().boostsEnded, c.ended);
        // Picks out the row that opens for its boosts alone, where the gold and wave lines must
        // stay hidden.
        if (c.shown && c.wave <= tests::OfflineProgressRig::FirstBossWave) {
            EXPECT_EQ(Line(fresh, "GoldText"), std::nullopt) << "no gold line for no gold";
            EXPECT_EQ(Line(fresh, "WavesText"), std::nullopt);
            EXPECT_EQ(Line(fresh, "BoostsText"), "Ended: Tank boost, Double damage");
        }
    }
}

}  // namespace
}  // namespace gravetap::root
