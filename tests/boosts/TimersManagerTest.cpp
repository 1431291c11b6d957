// The boost timers: starting and extending, the lazy end, the activation history, time travel, the
// save and what a damaged save or a clock set back may and may not do.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/boosts/TimersManager.h"
#include "tests/boosts/BoostsRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::boosts {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using shared::TimerType;
using tests::BoostsRig;
using Journal = std::vector<std::string>;

// Exercises the timers manager through the rig by starting runs, moving the clock by hand and
// reading back the time left, the history, the journal and the save. A timer does not end by
// itself: the first IsTimerActive after its end removes it and raises the ended signal, so several
// tests ask that question for its effect as much as for its answer. Tank and Likes also keep a
// history whose newest entry is shared with the running timer, which is why extending a run shows
// in both. The load tests write raw save text and check which parts survive.
const TimeSpan Tank = TimeSpan::FromHours(BoostsRig::TankHours);
const TimeSpan Minute = TimeSpan::FromMinutes(1);
const TimeSpan Hour = TimeSpan::FromHours(1);

TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours);
}

class TimersManagerTest : public ::testing::Test {
protected:
    TimersManagerTest() { rig.Start(); }

    /// A run that starts now and ends before the next one: each start is a new activation.
    void ActivateTankAndLetItRunOut() {
        rig.timers->StartTimer(TimerType::Tank);
        rig.clock.Advance(Tank + Hour);
        // This question is what ends the run: without it the run-out timer would still be stored
        // when the next start comes. One call moves the clock five hours, an hour past the tank's
        // four.
        EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank));
    }

    // Oldest first, the order in which the history keeps its runs.
    [[nodiscard]] std::vector<DateTime> TankHistoryStarts() const {
        std::vector<DateTime> starts;
        for (const auto& timer : rig.timers->GetTimersList(TimerType::Tank)) {
            starts.push_back(timer->StartTime);
        }
        return starts;
    }

    BoostsRig rig;
};

// ---- starting ---------------------------------------------------------------------------------------

struct StartTwiceCase {
    const char* name;
    TimerType type;
    TimeSpan endAfterFirstStart;    ///< where the one timer ends after the second start
    std::ptrdiff_t historyEntries;  ///< -1: the type keeps no history
};

class StartTwice : public TimersManagerTest, public ::testing::WithParamInterface<StartTwiceCase> {};

TEST_P(StartTwice, GivesOneTimerTwoSignalsAndOneActivation) {
    const StartTwiceCase& c = GetParam();
    const DateTime first = rig.clock.UtcNow();
    rig.timers->StartTimer(c.type);
    // The minute between the starts tells an extension from a new run: extended, the tank ends 8
    // hours after the first start and has 7 h 59 min left, while a new run would have its full 4
    // hours left.
    rig.clock.Advance(Minute);
    rig.timers->StartTimer(c.type);

    // The second start raises its signal even for the night lock and the likes, whose end it does
    // not move.
    EXPECT_EQ(rig.journal,
              (Journal{"started " + engine::EnumName(c.type), "started " + engine::EnumName(c.type)}));
    EXPECT_TRUE(rig.timers->IsTimerActive(c.type));
    EXPECT_EQ(rig.timers->GetTimeToEnd(c.type), c.endAfterFirstStart - Minute);
    EXPECT_EQ(rig.timers->Serialize()["active"].size(), 1U);
    // The types without a history refuse the question with an exception instead of giving an empty
    // list.
    if (c.historyEntries < 0) {
        EXPECT_THROW(static_cast<void>(rig.timers->GetTimersList(c.type)), std::invalid_argument);
    } else {
        const TimersManager::TimerList& history = rig.timers->GetTimersList(c.type);
        ASSERT_EQ(static_cast<std::ptrdiff_t>(history.size()), c.historyEntries);
        EXPECT_EQ(history.front()->StartTime, first);
        EXPECT_EQ(history.front()->EndTime, first + c.endAfterFirstStart)
            << "the history shares the running timer";
    }
    EXPECT_TRUE(rig.timers->IsDirty());
}

// Tank and hand add their length at the second start, 4 + 4 hours and 10 + 10 minutes; the night
// lock and the likes keep their 2 hours and one day. Tank and likes still have one activation,
// since a start during a run is no new one.
INSTANTIATE_TEST_SUITE_P(
    TimersManager, StartTwice,
    ::testing::Values(StartTwiceCase{"TankIsExtended", TimerType::Tank, Hours(2 * BoostsRig::TankHours), 1},
                      StartTwiceCase{"HandIsExtended", TimerType::HandDD,
                                     TimeSpan::FromMinutes(2 * BoostsRig::RockMusicMinutes), -1},
                      StartTwiceCase{"NightLockStaysAsItWas", TimerType::Night,
                                     TimeSpan::FromHours(BoostsRig::LockHours), -1},
                      StartTwiceCase{"LikesStayAsTheyWere", TimerType::Likes,
                                     TimeSpan::FromDays(BoostsRig::LikesDays), 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TimersManagerTest, TheEleventhActivationDropsTheOldest) {
    std::vector<DateTime> starts;
    // Eleven runs are one more than the history holds. The expected list loses its first start, so
    // the ten newest must remain, in order.
    for (int i = 0; i < 11; ++i) {
        starts.push_back(rig.clock.UtcNow());
        ActivateTankAndLetItRunOut();
    }
    starts.erase(starts.begin());
    EXPECT_EQ(TankHistoryStarts(), starts);
    // The likes have a history of their own, so the tank's runs must not show up there.
    EXPECT_TRUE(rig.timers->GetTimersList(TimerType::Likes).empty());
}

TEST_F(TimersManagerTest, ATimerEndsAtTheFirstQuestionAfterItsEnd) {
    rig.timers->StartTimer(TimerType::Tank);
    rig.clock.Advance(Tank);
    EXPECT_TRUE(rig.timers->IsTimerActive(TimerType::Tank)) << "it ends after its end time, not at it";
    rig.clock.Advance(Minute);
    // The start signal is cleared away so that the journal shows just what the questions below
    // cause.
    rig.journal.clear();

    // Past the end the time left is held at zero; the plain difference would be minus one minute.
    EXPECT_EQ(rig.timers->GetTimeToEnd(TimerType::Tank), TimeSpan::Zero());
    EXPECT_TRUE(rig.journal.empty()) << "asking for the time left ends nothing";
    EXPECT_EQ(rig.timers->Serialize()["active"].size(), 1U) << "a run-out timer stays stored until asked";

    EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank));
    // The second question finds no timer and raises nothing, so the end is told once.
    EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank));
    EXPECT_EQ(rig.journal, Journal{"ended Tank"});
    EXPECT_EQ(rig.timers->Serialize()["active"].size(), 0U);
    EXPECT_EQ(rig.timers->GetTimersList(TimerType::Tank).size(), 1U) << "the history keeps the run";
}

TEST_F(TimersManagerTest, ATimerThatRanOutWhileTheGameWasClosedEndsAtItsFirstQuestion) {
    rig.timers->StartTimer(TimerType::Tank);
    rig.Save();
    rig.clock.Advance(Tank + Hour);
    // The file still lists the tank as active, five hours after its start. The load does not drop
    // it, which leaves the end and its signal to the first question.
    rig.Start();
    EXPECT_TRUE(rig.journal.empty()) << "loading raises nothing";

    EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank));
    EXPECT_EQ(rig.journal, Journal{"ended Tank"});
    // Ending a timer changes the active list, so the manager has to be saved again.
    EXPECT_TRUE(rig.timers->IsDirty());
}

TEST_F(TimersManagerTest, StoppingRemovesTheTimerWithoutASignal) {
    rig.timers->StartTimer(TimerType::Night);
    rig.journal.clear();
    rig.timers->StopTimer(TimerType::Night);
    EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Night));
    EXPECT_EQ(rig.timers->GetTimeToEnd(TimerType::Night), TimeSpan::Zero());
    // Neither the stop nor the question after it raises the ended signal, so listeners do not
    // learn of a stop this way.
    EXPECT_TRUE(rig.journal.empty());
}

TEST_F(TimersManagerTest, ExtendingMovesOnlyARunningTimersEnd) {
    // With no running timer this does nothing: it does not create a timer of one hour.
    rig.timers->ExtendTimer(TimerType::Tank, Hour);
    EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank));
    rig.timers->StartTimer(TimerType::Tank);
    rig.timers->ExtendTimer(TimerType::Tank, Hour);
    EXPECT_EQ(rig.timers->GetTimeToEnd(TimerType::Tank), Tank + Hour);
}

TEST_F(TimersManagerTest, OnlyTankAndLikesKeepAHistory) {
    EXPECT_NO_THROW(static_cast<void>(rig.timers->GetTimersList(TimerType::Tank)));
    EXPECT_NO_THROW(static_cast<void>(rig.timers->GetTimersList(TimerType::Likes)));
    EXPECT_THROW(static_cast<void>(rig.timers->GetTimersList(TimerType::HandDD)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(rig.timers->GetTimersList(TimerType::Night)), std::invalid_argument);
}

// ---- time travel ------------------------------------------------------------------------------------

TEST_F(TimersManagerTest, TimeTravelShortensARunningTimer) {
    rig.timers->StartTimer(TimerType::Tank);
    rig.clock.Advance(Hour);
    // The jump moves the run back and leaves the clock alone: one hour played and two jumped leave
    // 1 of the 4 hours.
    rig.timers->ApplyTimeTravel(Hours(2));
    EXPECT_EQ(rig.timers->GetTimeToEnd(TimerType::Tank), Hour);
    rig.clock.Advance(Hour + Minute);
    EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank));
}

TEST_F(TimersManagerTest, TimeTravelShiftsAllButTheLastTwoActivations) {
    for (int i = 0; i < 5; ++i) {
        ActivateTankAndLetItRunOut();
    }
    std::vector<DateTime> expected = TankHistoryStarts();
    // Five runs less the last two, which stay put, leave the first three to move by the two hours
    // travelled.
    for (std::size_t i = 0; i < 3; ++i) {
        expected[i] -= Hours(2);
    }
    rig.timers->ApplyTimeTravel(Hours(2));
    EXPECT_EQ(TankHistoryStarts(), expected);
}

TEST_F(TimersManagerTest, TimeTravelLeavesAHistoryOfTwoAlone) {
    ActivateTankAndLetItRunOut();
    ActivateTankAndLetItRunOut();
    const std::vector<DateTime> before = TankHistoryStarts();
    // Two is the number of newest runs that stay put, so here none is left to move.
    rig.timers->ApplyTimeTravel(Hours(2));
    EXPECT_EQ(TankHistoryStarts(), before);
}

// ---- runs that ended inside a span ------------------------------------------------------------------

TEST_F(TimersManagerTest, TheRunsEndedInsideASpanAreNamedOnceInTypeOrderAskedOrNot) {
    // Ends: the Hand after 10 min, the night lock after 2 h, the tank after 4 h, the likes after a day.
    const DateTime start = rig.clock.UtcNow();
    // Started out of type order and at the same moment, so the order of the results can come from
    // the type alone.
    for (const TimerType type : {TimerType::Likes, TimerType::Tank, TimerType::Night, TimerType::HandDD}) {
        rig.timers->StartTimer(type);
    }
    struct Case {
        const char* name;
        TimeSpan from;  ///< after the start
        TimeSpan to;
        std::vector<TimerType> ended;
    };
    // A span includes its start and excludes its close, so spans laid end to end name a run once.
    // The hand ends at 10 minutes: it is missing from the span of 0 to 10 minutes and present in
    // that of 10 minutes to an hour.
    const Case cases[] = {
        {"nothing ends in an empty span", Hour, Hour, {}},
        {"an end at the span's close is not inside it", TimeSpan::Zero(), TimeSpan::FromMinutes(10), {}},
        {"an end at the span's start is", TimeSpan::FromMinutes(10), Hour, {TimerType::HandDD}},
        {"the first three hours", TimeSpan::Zero(), Hours(3), {TimerType::HandDD, TimerType::Night}},
        {"two days, every run", TimeSpan::Zero(), Hours(48),
         {TimerType::Tank, TimerType::HandDD, TimerType::Night, TimerType::Likes}},
        {"after the night lock", Hours(3), Hours(48), {TimerType::Tank, TimerType::Likes}},
    };
    // Runs the same cases before and after the timers are taken out of the active list; the
    // answers must not depend on that.
    const auto check = [&](const char* when) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(when) + ": " + c.name);
            std::vector<TimerType> ended{TimerType::Unknown};  // cleared first
            rig.timers->CollectEndedBetween(start + c.from, start + c.to, ended);
            EXPECT_EQ(ended, c.ended);
        }
    };
    rig.clock.Advance(Hours(48));
    check("still stored");
    // These questions end the four runs. The hand and the night lock have no activation history,
    // so their ends must be remembered in another way for the second check to pass.
    for (const TimerType type : {TimerType::Tank, TimerType::HandDD, TimerType::Night, TimerType::Likes}) {
        EXPECT_FALSE(rig.timers->IsTimerActive(type));
    }
    check("ended by a question");
}

TEST_F(TimersManagerTest, ARunEndedBeforeATimeTravelIsNotInsideTheJump) {
    rig.timers->StartTimer(TimerType::HandDD);
    rig.timers->StartTimer(TimerType::Night);
    rig.timers->StartTimer(TimerType::Tank);
    rig.clock.Advance(Hour);
    ASSERT_FALSE(rig.timers->IsTimerActive(TimerType::HandDD)) << "ended in play, ten minutes in";

    // Counted from the common start, the clock stands at 1 h and the span asked for runs from -1 h
    // to 1 h. The jump moves the lock's end from 2 h to 0 h, inside the span, and the tank's from
    // 4 h to 2 h, beyond it. The hand's end at 10 min has to move too, to -1 h 50 min; left where
    // it was, it would be named as ended by the jump.
    rig.timers->ApplyTimeTravel(Hours(2));
    const DateTime now = rig.clock.UtcNow();
    std::vector<TimerType> ended;
    rig.timers->CollectEndedBetween(now - Hours(2), now, ended);
    EXPECT_EQ(ended, std::vector<TimerType>{TimerType::Night}) << "the lock's last hour passed in the jump";
}

// ---- a clock set back -------------------------------------------------------------------------------

struct SetBackCase {
    const char* name;
    TimeSpan setBack;  ///< after one hour of a four-hour tank run
    // The time left right after the clock is set back.
    TimeSpan left;
};

class ClockSetBack : public TimersManagerTest, public ::testing::WithParamInterface<SetBackCase> {};

TEST_P(ClockSetBack, NeverLeavesMoreThanTheRunWasBoughtFor) {
    const SetBackCase& c = GetParam();
    rig.timers->StartTimer(TimerType::Tank);
    rig.clock.Advance(Hour);
    // Set back by a minute, the clock reads 59 minutes into the run and 3 h 1 min are left. Set
    // back by three hours, it stands two hours before the start, where the plain difference would
    // be 6 hours and the answer is held at 4.
    rig.clock.Advance(-c.setBack);

    EXPECT_EQ(rig.timers->GetTimeToEnd(TimerType::Tank), c.left);
    EXPECT_TRUE(rig.timers->IsTimerActive(TimerType::Tank));
    // A cap on the answer alone would not be enough: in the three-hour case this lands 2 h 1 min
    // after the old start, well before the old end at 4 h, so the run itself must have been moved
    // to the new now.
    rig.clock.Advance(c.left + Minute);
    EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank)) << "it ends when the time bought has passed";
    const TimersManager::TimerList& history = rig.timers->GetTimersList(TimerType::Tank);
    ASSERT_EQ(history.size(), 1U);
    // The move keeps start and end together, so the remembered run still lasts 4 hours.
    EXPECT_EQ(history.front()->Length(), Tank);
}

INSTANTIATE_TEST_SUITE_P(TimersManager, ClockSetBack,
                         ::testing::Values(SetBackCase{"AMinute", Minute, Hours(3) + Minute},
                                           SetBackCase{"ToTheStart", Hour, Tank},
                                           SetBackCase{"ThreeHours", Hours(3), Tank},
                                           SetBackCase{"AThousandDays", TimeSpan::FromDays(1000), Tank}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TimersManagerTest, ASavedTimerStartingInTheFutureRunsNoLongerThanItsLength) {
    const std::int64_t now = BoostsRig::Ms(rig.clock.UtcNow());
    const std::int64_t day = 86'400'000;
    // The inner braces make an array with one object in it. The run starts a day ahead and lasts
    // 600'000 ms, so the plain time to its end would be 24 h 10 min; the manager answers with the
    // length, 10 minutes.
    rig.WriteSave(
        TimersManager::FileName,
        nlohmann::json{{"active", {{{"type", "HandDD"}, {"start", now + day}, {"end", now + day + 600'000}}}}}
            .dump());
    rig.Start();
    EXPECT_EQ(rig.timers->GetTimeToEnd(TimerType::HandDD), TimeSpan::FromMinutes(10));
}

// ---- the save ---------------------------------------------------------------------------------------

TEST_F(TimersManagerTest, TheSaveListsActiveTimersInTypeOrderAndTheHistoriesTankFirst) {
    const std::int64_t t0 = BoostsRig::Ms(rig.clock.UtcNow());
    // Started in an order unlike the saved one, so that the text below proves the sorting by type.
    rig.timers->StartTimer(TimerType::Likes);
    rig.timers->StartTimer(TimerType::Night);
    rig.timers->StartTimer(TimerType::Tank);
    rig.timers->StartTimer(TimerType::HandDD);
    rig.Save();
    // Compared as exact text, key order included. Argument 0 is the common start; the others are
    // the ends after 4 hours, 10 minutes, 2 hours and a day. Tank and likes appear twice, as
    // running timers and as the newest entry of their histories.
    const std::string expected = fmt::format(
        R"({{"active":[{{"type":"Tank","start":{0},"end":{1}}},{{"type":"HandDD","start":{0},"end":{2}}},)"
        R"({{"type":"Night","start":{0},"end":{3}}},{{"type":"Likes","start":{0},"end":{4}}}],)"
        R"("last":{{"Tank":[{{"type":"Tank","start":{0},"end":{1}}}],"Likes":[{{"type":"Likes","start":{0},"end":{4}}}]}}}})",
        t0, t0 + 4 * 3'600'000, t0 + 600'000, t0 + 2 * 3'600'000, t0 + 86'400'000);
    EXPECT_EQ(rig.ReadSave(TimersManager::FileName), expected);

    const nlohmann::json saved = rig.timers->Serialize();
    rig.Start();
    EXPECT_EQ(rig.timers->Serialize(), saved);
    // An intact save needs no repair, so loading it leaves nothing to write.
    EXPECT_FALSE(rig.timers->IsDirty());
}

TEST_F(TimersManagerTest, ARunningBoostStaysItsOwnLastActivationAfterARestart) {
    rig.timers->StartTimer(TimerType::Tank);
    rig.Save();
    // The file holds the run twice, under active and under last, so the load has to join the two
    // copies into one timer. Otherwise the second start would extend the active one to 8 hours and
    // leave the history at 4.
    rig.Start();
    rig.timers->StartTimer(TimerType::Tank);
    EXPECT_EQ(rig.timers->GetTimersList(TimerType::Tank).back()->Length(), Hours(2 * BoostsRig::TankHours));
}

struct DamagedCase {
    const char* name;
    // Written to the file as it stands, so it can hold what the manager itself would not save.
    std::string text;
    std::vector<std::string> active;  ///< the active types loaded, in save order
    std::size_t tankHistory;
    std::size_t likesHistory;
    std::string logged;  ///< a part of the log line
};

// Checks nothing, so a row can build a timer that ends before it starts or lies outside the
// calendar.
std::string Timer(const char* type, std::int64_t start, std::int64_t end) {
    return fmt::format(R"({{"type":"{}","start":{},"end":{}}})", type, start, end);
}

const std::int64_t T = 1'714'996'800'000;  // the rig's start, 2024-05-06 12:00
// One hour in the milliseconds that the saves count in.
const std::int64_t H = 3'600'000;

std::string TankHistoryOf(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            list += ',';
        }
        // Runs of 4 hours, 10 hours apart, oldest first: the first starts 200 hours before T, the
        // twelfth 90 hours before it. Up to 20 entries thus lie entirely in the past.
        list += Timer("Tank", T - (20 - i) * 10 * H, T - (20 - i) * 10 * H + 4 * H);
    }
    return list;
}

class DamagedSave : public TimersManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSave, CostsOnlyWhatIsDamaged) {
    const DamagedCase& c = GetParam();
    // The rows are written around T, so it has to agree with the rig's clock before their results
    // mean anything.
    ASSERT_EQ(BoostsRig::Ms(rig.clock.UtcNow()), T);
    rig.WriteSave(TimersManager::FileName, c.text);
    const tests::LogCapture log(spdlog::level::warn);
    rig.Start();

    std::vector<std::string> active;
    // The active types are read from the save form, which lists them in type order.
    const nlohmann::json saved = rig.timers->Serialize();
    for (const auto& timer : saved["active"]) {
        active.push_back(timer["type"].get<std::string>());
    }
    EXPECT_EQ(active, c.active);
    EXPECT_EQ(rig.timers->GetTimersList(TimerType::Tank).size(), c.tankHistory);
    EXPECT_EQ(rig.timers->GetTimersList(TimerType::Likes).size(), c.likesHistory);
    EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("timers.json"), std::string::npos) << log.Text();
    // Whatever the damage, a timer that was accepted may not have more than a day left.
    for (const std::string& type : active) {
        const auto parsed = engine::ParseEnumName<TimerType>(type, false);
        // Stops the test before an empty result would be dereferenced below.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_LE(rig.timers->GetTimeToEnd(*parsed), TimeSpan::FromDays(1));
    }
}

// Damage costs different amounts. A bad timer in the active list is dropped alone and the others
// load, and so is a bad history entry such as the 7. A second active timer of a type ends the
// loading: the first tank stays, while the likes after it and the history are lost. Reading also
// stops at the hand's history: the tank's is kept and the likes' is lost although the text lists
// it first, because histories are read in type order. The name "tank" is accepted as Tank.
INSTANTIATE_TEST_SUITE_P(
    TimersManager, DamagedSave,
    ::testing::Values(DamagedCase{"NotJson", "{\"active\": [", {}, 0, 0, "reading"},
                      DamagedCase{"NotAnObject", "[1, 2]", {}, 0, 0, "not an object"},
                      DamagedCase{"ActiveIsNoArray", R"({"active": 5})", {}, 0, 0, "expected an array"},
                      DamagedCase{"ATimeThatIsText",
                                  "{\"active\": [" + Timer("HandDD", T, T + H) +
                                      R"(, {"type":"Tank","start":"soon","end":1}]})",
                                  {"HandDD"},
                                  0,
                                  0,
                                  "member \"start\" holds a string"},
                      DamagedCase{"ATimeMissing",
                                  R"({"active": [{"type":"Tank","start":1714996800000}, )" +
                                      Timer("Night", T, T + H) + "]}",
                                  {"Night"},
                                  0,
                                  0,
                                  "member \"end\" is missing"},
                      DamagedCase{"ATimeBeyondTheCalendar",
                                  "{\"active\": [" + Timer("Tank", T, 9'223'372'036'854'775'807) + "," +
                                      Timer("Likes", T, T + H) + "]}",
                                  {"Likes"},
                                  0,
                                  0,
                                  "outside the years 1 to 9999"},
                      DamagedCase{"ATimeBeforeTheCalendar",
                                  "{\"active\": [" + Timer("Tank", -62'135'596'800'001, T) + "]}",
                                  {},
                                  0,
                                  0,
                                  "outside the years 1 to 9999"},
                      DamagedCase{"AnEndBeforeItsStart",
                                  "{\"active\": [" + Timer("Tank", T, T - H) + "]}",
                                  {},
                                  0,
                                  0,
                                  "before it starts"},
                      DamagedCase{"ATypeOfNoTimer",
                                  "{\"active\": [" + Timer("Jetpack", T, T + H) + "," +
                                      Timer("tank", T, T + H) + "]}",
                                  {"Tank"},
                                  0,
                                  0,
                                  "no known type"},
                      DamagedCase{"TwoActiveTimersOfOneType",
                                  "{\"active\": [" + Timer("Tank", T, T + H) + "," +
                                      Timer("Tank", T, T + 2 * H) + "," + Timer("Likes", T, T + H) +
                                      "], \"last\": {\"Tank\": [" + Timer("Tank", T, T + H) + "]}}",
                                  {"Tank"},
                                  0,
                                  0,
                                  "a second active timer of type Tank"},
                      DamagedCase{"AHistoryOfTheHand",
                                  "{\"last\": {\"Likes\": [" + Timer("Likes", T, T + H) +
                                      "], \"HandDD\": [], \"Tank\": [" + Timer("Tank", T, T + H) + "]}}",
                                  {},
                                  1,
                                  0,
                                  "no activation history is kept for timer HandDD"},
                      DamagedCase{"AHistoryTooLong",
                                  "{\"last\": {\"Tank\": [" + TankHistoryOf(12) + "]}}",
                                  {},
                                  10,
                                  0,
                                  "the oldest beyond 10 are dropped"},
                      DamagedCase{"ABadHistoryEntry",
                                  "{\"last\": {\"Likes\": [7, " + Timer("Likes", T, T + H) + "]}}",
                                  {},
                                  0,
                                  1,
                                  "a remembered activation is dropped"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TimersManagerTest, TheNewestRunsOfAnOverlongHistoryAreKept) {
    rig.WriteSave(TimersManager::FileName, "{\"last\": {\"Tank\": [" + TankHistoryOf(12) + "]}}");
    rig.Start();
    // Twelve entries lose the two oldest, which start 200 and 190 hours before T, so the first one
    // left is the third: (20 - 2) * 10 = 180 hours before T.
    EXPECT_EQ(BoostsRig::Ms(TankHistoryStarts().front()), T - 18 * 10 * H);
}

}  // namespace
}  // namespace gravetap::boosts
