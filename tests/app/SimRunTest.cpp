// The built-in player on the shipped game: an hour on a fresh profile (its invariants, the CSV, the
// milestones in order), the strategies' options, a player's profile left as it was, bad outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/sim/SimCommand.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/SimCsv.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {
namespace {

// Reads a clock from the front of a line and ignores what follows, so a whole table line can be
// passed: a line that starts with 0:03:01 gives 0 * 3600 + 3 * 60 + 1 = 181. Text with no number
// in front gives 0.
double ClockSeconds(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    char colon = 0;
    std::istringstream(text) >> hours >> colon >> minutes >> colon >> seconds;
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

TEST(SimRun, AnHourOnAFreshProfileKeepsItsInvariantsAndWritesEverySampleAndMilestone) {
    const SimResult result = RunShippedSim(ShippedSimOptions(3600.0, 3));
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.header, app::SampleWriter::Header);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(result.badLines.empty()) << result.badLines.front();
    ASSERT_FALSE(result.rows.empty());

    // The empty name is a plain sample and "end" the closing row; the others are milestones. The
    // list is closed, so an event with a new name fails here until it is added.
    const std::set<std::string> events{"", "hire", "upgrade", "wave10", "boss_won", "boss_lost", "break", "night", "end"};
    int samples = 0;
    for (std::size_t index = 0; index < result.rows.size(); ++index) {
        const SimRow& row = result.rows[index];
        EXPECT_TRUE(events.contains(row.event)) << row.event;
        EXPECT_GE(row.gold, 0.0);
        EXPECT_GE(row.medals, 0.0);
        samples += row.event.empty() ? 1 : 0;
        // Only running totals are compared with the row before. Gold held and the wave are left
        // out because spending lowers the one and a break sets the other back. Equal values pass,
        // since a milestone may share its time with a sample.
        if (index > 0) {
            const SimRow& before = result.rows[index - 1];
            EXPECT_GE(row.time, before.time) << "row " << index;
            EXPECT_GE(row.goldEarned, before.goldEarned) << "row " << index;
            EXPECT_GE(row.upgrades, before.upgrades) << "row " << index;
            EXPECT_GE(row.nights, before.nights) << "row " << index;
            EXPECT_GE(row.breaks, before.breaks) << "row " << index;
        }
    }
    // 3600 s / 10 s makes 360 steps, and the sample at the start makes 361. Milestone rows and the
    // end row carry an event name and are not counted.
    EXPECT_NEAR(samples, 361, 2) << "a sample every 10 s, the first at the start";
    EXPECT_EQ(result.rows.back().event, "end");
    EXPECT_GE(result.rows.back().time, 3600.0);

    // The milestones come in the order a game is played.
    const SimRow* hire = FirstEvent(result, "hire");
    // FirstEvent gives a null pointer when the run has no such row, so all three are asserted
    // before anything reads through them.
    const SimRow* wave10 = FirstEvent(result, "wave10");
    const SimRow* boss = FirstEvent(result, "boss_won");
    ASSERT_NE(hire, nullptr);
    ASSERT_NE(wave10, nullptr);
    ASSERT_NE(boss, nullptr);
    EXPECT_LE(hire->time, wave10->time);
    EXPECT_LE(wave10->time, boss->time);
    // The same event name also marks waves 20, 30 and so on; the first one has to be wave 10
    // itself.
    EXPECT_EQ(wave10->wave, 10);
    int lastTenth = 0;
    int nights = 0;
    for (const SimRow& row : result.rows) {
        // The reset comes before the wave10 check, so a tenth wave on the very row where the night
        // count changes is already judged as part of the new cycle.
        if (row.nights != nights) {
            nights = row.nights;
            lastTenth = 0;
        }
        if (row.event == "wave10") {
            // Whole division compares decades: after wave 10 a row at 21 passes (2 > 1), while one
            // at 19 fails (1 > 1). After a night lastTenth is 0, so wave 10 passes again.
            EXPECT_GT(row.wave / 10, lastTenth / 10) << "each tenth wave once a cycle, at " << row.time;
            lastTenth = row.wave;
        }
    }

    // The table: a line per milestone in time order, then the summary.
    std::istringstream table(result.table);
    double lastTime = 0.0;
    int lines = 0;
    // The loop stops at the summary's "end:" line before counting it, so lines holds the
    // milestones alone.
    for (std::string line; std::getline(table, line) && line.find("end:") == std::string::npos; ++lines) {
        const double time = ClockSeconds(line);
        EXPECT_GE(time, lastTime) << line;
        lastTime = time;
    }
    EXPECT_GT(lines, 5);
    EXPECT_NE(result.table.find("first hire"), std::string::npos);
    EXPECT_NE(result.table.find("end: wave"), std::string::npos);
    EXPECT_NE(result.table.find("longest stretch without progress"), std::string::npos);
}

TEST(SimRun, TheStrategyAndTheTappingRateDecideWhatIsBoughtAndTapped) {
    struct Case {
        app::SimStrategyKind strategy;
        double tapsPerSecond;
        bool buys;
    };
    // The idle case neither taps nor buys; the other two do both, at different rates.
    for (const Case& test : {Case{app::SimStrategyKind::Idle, 0.0, false}, Case{app::SimStrategyKind::Cheapest, 5.0, true},
                             Case{app::SimStrategyKind::BestValue, 2.0, true}}) {
        app::SimOptions options = ShippedSimOptions(120.0, 5);
        options.strategy = test.strategy;
        options.tapsPerSecond = test.tapsPerSecond;
        options.sampleSeconds = 5.0;
        const SimResult result = RunShippedSim(options);
        // The rate differs in each case, so it is enough to tell which one failed.
        SCOPED_TRACE(test.tapsPerSecond);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        int samples = 0;
        for (const SimRow& row : result.rows) {
            samples += row.event.empty() ? 1 : 0;
            if (test.tapsPerSecond == 0.0) {
                EXPECT_EQ(row.tapDps, 0.0);
            }
        }
        // 120 s / 5 s makes 24 steps, plus the sample at the start.
        EXPECT_NEAR(samples, 25, 1) << "a sample every 5 s";
        const SimRow& last = result.rows.back();
        // Comparing with the flag checks both ways: a buying strategy must have bought, and the
        // idle one must have bought nothing.
        EXPECT_EQ(last.upgrades > 0, test.buys);
        EXPECT_EQ(last.hired > 0, test.buys);
        if (test.tapsPerSecond > 0.0) {
            EXPECT_GT(last.wave, 3) << "a tapping player makes progress";
        }
    }
}

TEST(SimRun, WithTheTutorialItFollowsTheLessonsAndPlaysOn) {
    app::SimOptions options = ShippedSimOptions(600.0, 2);
    options.session.skipTutorial = false;
    const SimResult result = RunShippedSim(options);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_NE(FirstEvent(result, "hire"), nullptr) << result.table;
    EXPECT_NE(FirstEvent(result, "boss_won"), nullptr) << "past the tutorial's first boss\n" << result.table;
    EXPECT_GT(result.rows.back().upgrades, 0);
}

// Maps each file's full path to its bytes, so comparing two results shows a file added, removed or
// changed. The full path is the key, so only two readings of the same folder can be equal. Empty
// folders and file times are not seen.
std::map<std::filesystem::path, std::string> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

TEST(SimRun, APlayersProfileIsPlayedFromACopyAndLeftAsItWas) {
    TempFolder profile;
    {
        HeadlessGame player;
        player.RunFrames(120);
        // The game is quit before the copy so that its save files are written by then. The copy
        // stays inside this block because the saves folder is reached through the player object.
        player.session.Quit();
        std::filesystem::copy(player.saves.Path(), profile.Path(), std::filesystem::copy_options::recursive);
    }
    const auto before = FilesUnder(profile.Path());
    // Without this check two empty maps would compare equal at the end and prove nothing.
    ASSERT_FALSE(before.empty()) << "the player's game was saved";

    app::SimOptions options = ShippedSimOptions(60.0, 2);
    options.profileDir = profile.Path();
    const SimResult result = RunShippedSim(options);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // Shows that the run really played, so the untouched folder is not just the result of a run
    // that did nothing.
    EXPECT_GT(result.rows.back().wave, 1);
    EXPECT_EQ(FilesUnder(profile.Path()), before);
}

TEST(SimRun, WhatCannotBeReadOrWrittenStopsTheStartNamingIt) {
    TempFolder folder;
    const std::filesystem::path noSaves = folder.Path() / "empty";
    // The folder exists but is empty, so what fails is the lack of a save, not the lack of a
    // folder.
    std::filesystem::create_directories(noSaves);
    app::SimOptions copy = ShippedSimOptions(10.0, 1);
    copy.profileDir = noSaves;
    app::SimOptions csv = ShippedSimOptions(10.0, 1);
    // The folder "missing" is never created, so the file cannot be opened for writing.
    csv.csvFile = folder.Path() / "missing" / "samples.csv";
    for (const auto& [options, named] : {std::pair{copy, noSaves.string()}, std::pair{csv, csv.csvFile.string()}}) {
        std::ostringstream out;
        std::ostringstream err;
        // RunSim is called directly with separate streams, so the test can see that the path is
        // named among the errors and that the normal output stays empty.
        EXPECT_EQ(app::RunSim(options, out, err), 1);
        EXPECT_NE(err.str().find(named), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << "nothing was played";
    }
}

}  // namespace
}  // namespace gravetap::tests
