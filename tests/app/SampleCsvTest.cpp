// The samples reader: columns by header name in any order, extra columns skipped, and every fault
// of a row named by file, line and column.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/balance/SampleCsv.h"
#include "tests/app/BalanceFixture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

// The full header of 15 columns. It ends with a newline, so the cases below can append their rows
// to it directly.
constexpr const char* Header =
    "time_s,wave,wave_health,roster_dps,tap_dps,gold,gold_earned,next_price,hired,upgrades,nights,medals,"
    "boss,"
    "breaks,event\n";

// Reads from memory under the name run.csv, which is the name every expected message starts with.
std::vector<Sample> Read(const std::string& text) {
    std::istringstream in(text);
    return ReadSamples(in, "run.csv");
}

// Turns the outcome into text that can be compared. A text that reads without a fault gives "no
// error", so a case whose fault goes unnoticed fails on its message.
std::string ErrorOf(const std::string& text) {
    try {
        static_cast<void>(Read(text));
    } catch (const SampleCsvError& error) {
        return error.what();
    }
    return "no error";
}

// The header has the nine columns the reader is given here in a mixed order plus the unknown
// "mood", and leaves out gold, hired, upgrades, nights, medals and boss, which may be absent. The
// rows also cover Windows line ends, a blank line that makes no sample, spaces around fields and
// numbers with exponents, such as 1.5e+04 read as 15000.
TEST(SampleCsv, ReadsColumnsByNameInAnyOrderAndSkipsOthers) {
    const auto samples = Read(
        "event,mood,breaks,next_price,gold_earned,tap_dps,roster_dps,wave_health,wave,time_s\r\n"
        "hire,fine,0,50,140,20,12,125,2,45\r\n"
        "\r\n"
        " night , calm ,2,1.5e+04,2.61e+05,100,3200,1.23457e+15,25,3350.5\r\n"
        "later_event,x,2,0,2.61e+05,0,0,8000,25,3400\n");
    ASSERT_EQ(samples.size(), 3U);
    EXPECT_DOUBLE_EQ(samples[0].timeSeconds, 45.0);
    EXPECT_DOUBLE_EQ(samples[0].rosterDps, 12.0);
    EXPECT_EQ(samples[0].event, SampleEvent::Hire);
    EXPECT_DOUBLE_EQ(samples[1].waveHealth, 1.23457e+15);
    EXPECT_DOUBLE_EQ(samples[1].nextPrice, 15000.0);
    EXPECT_DOUBLE_EQ(samples[1].timeSeconds, 3350.5);
    EXPECT_EQ(samples[1].event, SampleEvent::Night);
    // A milestone the plot does not know is no milestone.
    EXPECT_EQ(samples[2].event, SampleEvent::None);
}

TEST(SampleCsv, FaultsNameTheFileTheLineAndTheColumn) {
    // A sound row at 10 seconds. The comma at its end opens the fifteenth field, an empty event,
    // so the row is as long as the header.
    const std::string good = "10,2,125,0,20,60,90,50,0,0,0,0,0,0,\n";
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "run.csv: the file is empty; expected a header row"},
        {"blank", "\n\n", "run.csv: the file is empty; expected a header row"},
        {"header only", Header, "run.csv: the file has a header but no samples"},
        {"missing column",
         "time_s,wave,wave_health,roster_dps,tap_dps,gold_earned,next_price,event\n1,1,1,1,1,1,1,\n",
         "run.csv: line 1: the header has no column \"breaks\""},
        {"repeated column", std::string("wave,") + Header,
         "run.csv: line 1: column 3 repeats \"wave\" (first in column 1)"},
        {"short row", std::string(Header) + good + "20,2,125\n",
         "run.csv: line 3: 3 fields, but the header has 15"},
        {"long row", std::string(Header) + good + "20,2,125,0,20,60,90,50,0,0,0,0,0,0,,x\n",
         "run.csv: line 3: 16 fields, but the header has 15"},
        {"not a number", std::string(Header) + "10,2,lots,0,20,60,90,50,0,0,0,0,0,0,\n",
         "run.csv: line 2, column 3 (wave_health): \"lots\" is not a number"},
        {"empty number", std::string(Header) + "10,2,125,,20,60,90,50,0,0,0,0,0,0,\n",
         "run.csv: line 2, column 4 (roster_dps): \"\" is not a number"},
        {"number and more", std::string(Header) + "10,2,125,0,20,60,90,50x,0,0,0,0,0,0,\n",
         "run.csv: line 2, column 8 (next_price): \"50x\" is not a number"},
        {"infinite", std::string(Header) + "10,2,125,0,inf,60,90,50,0,0,0,0,0,0,\n",
         "run.csv: line 2, column 5 (tap_dps): \"inf\" is not a finite number"},
        {"not a number at all", std::string(Header) + "10,2,125,0,20,60,nan,50,0,0,0,0,0,0,\n",
         "run.csv: line 2, column 7 (gold_earned): \"nan\" is not a finite number"},
        {"negative", std::string(Header) + "10,2,125,0,20,60,90,50,0,0,0,0,0,-1,\n",
         "run.csv: line 2, column 14 (breaks): -1 is negative"},
        {"time goes back", std::string(Header) + good + "\n" + "5,2,125,0,20,60,90,50,0,0,0,0,0,0,\n",
         "run.csv: line 4, column 1 (time_s): the time goes back from 10 to 5"},
    };
    // The case's name is printed with a mismatch, since all cases share this one check.
    for (const auto& testCase : cases) {
        EXPECT_EQ(ErrorOf(testCase.text), testCase.message) << testCase.what;
    }
}

TEST(SampleCsv, FilesThatCannotBeReadAreNamed) {
    const tests::TempFolder folder;
    // The same idea as ErrorOf, but for a path, so that opening the file is tested as well.
    const auto errorOf = [](const std::filesystem::path& file) -> std::string {
        try {
            static_cast<void>(ReadSampleFile(file));
        } catch (const SampleCsvError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(errorOf(folder.Path() / "nothing.csv"),
              (folder.Path() / "nothing.csv").string() + ": no such file");
    // A folder exists but holds no samples to read, so it must give another message than a missing
    // file.
    const std::string ofFolder = errorOf(folder.Path());
    // Finding the text at position 0 means the message starts with it; whatever follows is left
    // open and printed if the check fails.
    EXPECT_EQ(ofFolder.rfind(folder.Path().string() + ": cannot read the file", 0), 0U) << ofFolder;
}

TEST(SampleCsv, TheFixtureReadsWithItsMilestonesInOrder) {
    const auto samples = ReadSampleFile(tests::BalanceSamplesFile());
    // Rows without a milestone are left out, so the comparison covers only the milestones and
    // their order, repeats included: a boss is won both before and after one is lost.
    std::vector<SampleEvent> events;
    for (const Sample& sample : samples) {
        if (sample.event != SampleEvent::None) {
            events.push_back(sample.event);
        }
    }
    const std::vector<SampleEvent> expected{SampleEvent::Hire,    SampleEvent::Upgrade,  SampleEvent::Wave10,
                                            SampleEvent::BossWon, SampleEvent::BossLost, SampleEvent::BossWon,
                                            SampleEvent::Break,   SampleEvent::Night,    SampleEvent::End};
    EXPECT_EQ(events, expected);
    EXPECT_DOUBLE_EQ(samples.back().timeSeconds, 3600.0);
    // Index 15 is the sixteenth sample, counted with the rows that have no milestone.
    EXPECT_DOUBLE_EQ(samples[15].goldEarned, 1.3e+05);
}

}  // namespace
}  // namespace gravetap::app
