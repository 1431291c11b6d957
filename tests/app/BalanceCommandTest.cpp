// `gravetap balance` as a whole, with a writer that keeps the plot instead of drawing it: the table
// on stdout, the CSV beside it, and every failure named on stderr with exit code 1.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/balance/BalanceCommand.h"
#include "app/balance/PlotModel.h"
#include "tests/app/BalanceFixture.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

// Runs the balance command in process and judges it by its exit code, its two text streams and the
// files it leaves. The command creates its plot writer through a factory and owns it, so KeptPlot
// passes what it saw back through a reference to a string in the fixture. Each test fills in the
// options it needs, runs the command, then reads the results. The file name refused.png makes the
// writer fail, which lets a test choose that failure through the options alone.
class KeptPlot final : public IPlotWriter {
public:
    explicit KeptPlot(std::string& title) : _title(title) {}
    bool WritePlot(const PlotModel& plot, const std::filesystem::path& file, std::string& error) override {
        _title = plot.Title();
        if (file.filename() == "refused.png") {
            error = "disk full";
            return false;
        }
        return true;
    }

private:
    std::string& _title;
};

class BalanceCommandTest : public ::testing::Test {
protected:
    BalanceCommandTest() {
        options.session = tests::DefaultSessionOptions(folder.Path() / "unused");
        // Twelve waves are enough to reach the boss at wave 10 that the tests look for in the
        // table.
        options.waves = 12;
    }

    int Run() {
        // Emptied before each run, so a test that runs several cases can't match a message left by
        // an earlier one. The plotted title is not cleared.
        out.str("");
        err.str("");
        return RunBalance(
            options, [this] { return std::make_unique<KeptPlot>(plotted); }, out, err);
    }

    tests::TempFolder folder;
    BalanceOptions options;
    std::ostringstream out;
    std::ostringstream err;
    std::string plotted;
};

TEST_F(BalanceCommandTest, PrintsTheTableWritesTheCsvAndPlotsTheSamples) {
    options.csv = folder.Path() / "waves.csv";
    options.plot = folder.Path() / "plot.png";
    options.samples = tests::BalanceSamplesFile();
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("    10  boss"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("plot written to " + options.plot.string()), std::string::npos);
    // The title is the samples file's name, which shows that the plot came from the samples and
    // not from a simulated run.
    EXPECT_EQ(plotted, "BalanceSamples.csv");
    std::ifstream csv(options.csv);
    int lines = 0;
    for (std::string line; std::getline(csv, line);) {
        ++lines;
    }
    // One heading line and one line for each of the 12 waves.
    EXPECT_EQ(lines, 13);
    // The game ran in a folder of its own: the data folder it was given is never touched.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "unused"));
}

TEST_F(BalanceCommandTest, WithoutSamplesThePlotDrawsARunOfItsOwn) {
    options.plot = folder.Path() / "plot.png";
    options.simulation.session = options.session;
    // Set on the simulation's own copy of the session options, after the copy is made, so
    // options.session keeps its value.
    options.simulation.session.skipTutorial = true;
    options.simulation.lengthSeconds = 120.0;
    options.simulation.seed = 3;
    ASSERT_EQ(Run(), 0) << err.str();
    // The title is built from the settings above: 120 s become 2 minutes, followed by the seed.
    EXPECT_EQ(plotted, "the built-in player, 2 simulated minutes, seed 3");
    // The run's progress table is printed after the wave table, before the plot is drawn.
    const std::string text = out.str();
    const auto firstHire = text.find("first hire");
    // Checked before the order below, because npos is the largest value and a missing "first hire"
    // would otherwise count as coming after the boss row.
    EXPECT_NE(firstHire, std::string::npos) << text;
    EXPECT_LT(text.find("    10  boss"), firstHire);
    EXPECT_LT(firstHire, text.find("plot written to"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "unused"));
}

TEST_F(BalanceCommandTest, FailuresAreNamedAndExitWithOne) {
    const std::filesystem::path broken = folder.Path() / "broken.csv";
    std::ofstream(broken)
        << "time_s,wave,wave_health,roster_dps,tap_dps,gold_earned,next_price,breaks,event\n"
           "0,1,100,0,20,0,50,0,\n"
           "10,1,100,zero,20,0,50,0,\n";
    // An empty path leaves that output or input unset. The last case therefore asks for no plot
    // and can fail only on its CSV, whose folder "no" is never created.
    const struct {
        const char* what;
        std::filesystem::path plot;
        std::filesystem::path samples;
        std::filesystem::path csv;
        std::string message;
    } cases[] = {
        {"bad row", folder.Path() / "p.png", broken, {}, broken.string() + ": line 3, column 4 (roster_dps)"},
        {"writer refuses",
         folder.Path() / "refused.png",
         tests::BalanceSamplesFile(),
         {},
         "cannot write the plot " + (folder.Path() / "refused.png").string() + ": disk full"},
        {"csv folder missing",
         {},
         {},
         folder.Path() / "no" / "waves.csv",
         "cannot write " + (folder.Path() / "no" / "waves.csv").string()},
    };
    for (const auto& testCase : cases) {
        // All three paths are assigned for every case, so none carries over from the case before.
        options.plot = testCase.plot;
        options.samples = testCase.samples;
        options.csv = testCase.csv;
        EXPECT_EQ(Run(), 1) << testCase.what;
        EXPECT_NE(err.str().find(testCase.message), std::string::npos) << testCase.what << ": " << err.str();
    }
}

TEST_F(BalanceCommandTest, AWriterThatCannotStartIsAReasonNotACrash) {
    options.plot = folder.Path() / "plot.png";
    options.samples = tests::BalanceSamplesFile();
    // Called directly because Run always supplies a working factory. The return type is spelled
    // out since a lambda that only throws would be deduced as void. The exception has to be caught
    // inside the command and turned into a message and code 1.
    const int code = RunBalance(
        options, []() -> std::unique_ptr<IPlotWriter> { throw std::runtime_error("no .ttf font in /fonts"); },
        out, err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("cannot draw the plot: no .ttf font in /fonts"), std::string::npos) << err.str();
}

TEST_F(BalanceCommandTest, ABrokenConfigurationNamesItsFile) {
    options.session.configDir = folder.Path() / "config";
    // The folder exists but is empty, so the run fails on a configuration file it can't find, and
    // the message must name a .json file.
    std::filesystem::create_directories(options.session.configDir);
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(err.str().find("configuration error"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(".json"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace gravetap::app
