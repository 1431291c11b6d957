// The real `gravetap drive` program, as a bot runs it: commands on stdin, one JSON reply per line on
// stdout, logs on stderr; the same commands give the same replies; a game that cannot start says so
// on stderr with exit code 1.
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/DriveFuzzCorpus.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using nlohmann::json;

// Starts the built program as a separate process, feeds it a whole script on standard input and
// checks the exit code, the reply lines and the error text once it has ended. Runs within a test
// share one saves folder, so a second run continues from what the first left on disk, and the
// start time passed to it decides how long the player was away. Replies are matched to commands by
// position, so adding or removing a command shifts the indexes checked after it.
class DriveEndToEnd : public ::testing::Test {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so a missing program is
    // reported once and plainly instead of as a string of failed runs.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(tests::ProgramPath()))
            << "the gravetap program is built with the tests, yet it is missing: " << tests::ProgramPath();
    }

    tests::ProgramRun Drive(const std::string& commands, const std::string& extraArguments = "") {
        return DriveFrom(StartMs, commands, extraArguments);
    }
    /// A run over the same saves whose clock starts at `startMs`.
    tests::ProgramRun DriveFrom(std::int64_t startMs, const std::string& commands,
                                const std::string& extraArguments = "") {
        // The start time and the seed are pinned because the replies are compared between runs and
        // with literal values. Extra arguments land after the drive options.
        return tests::RunProgram(fmt::format("--data-dir {} drive --skip-tutorial --start-time {} --seed 3 {}",
                                             tests::Quoted(folder.Path() / "saves"), startMs, extraArguments),
                                 commands, folder.Path());
    }

    // Milliseconds since the Unix epoch: 2024-05-01 at 12:00 UTC, the time the first state reply
    // is checked against.
    static constexpr std::int64_t StartMs = 1714564800000;

    /// One command a line.
    static std::string Lines(std::initializer_list<std::string> commands) {
        // The last command gets its line break too, so the program never sees a half-finished
        // line.
        std::string text;
        for (const std::string& command : commands) {
            text += command + '\n';
        }
        return text;
    }

    // GoogleTest builds a new fixture for each test, so saves are shared between the runs of one
    // test but not between tests.
    tests::TempFolder folder;
};

TEST_F(DriveEndToEnd, AnswersEveryCommandOnItsOwnLine) {
    const auto picture = folder.Path() / "battlefield.png";
    // The doubled braces are how fmt writes a literal brace; the single pair takes the picture's
    // path.
    const std::string commands = fmt::format(R"({{"cmd":"state"}}
{{"cmd":"advance","seconds":2}}
this is not a command
{{"cmd":"screenshot","path":"{}"}}
{{"cmd":"advance","steps":5}}
{{"cmd":"quit"}}
)",
                                             picture.string());
    const tests::ProgramRun run = Drive(commands);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Six lines in, six out: the line that is no command still takes up a reply, and so does the
    // quit.
    ASSERT_EQ(run.lines.size(), 6U) << run.errors;

    const json state = json::parse(run.lines[0]);
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["clock"]["utc"], "2024-05-01T12:00:00.000Z");
    // Asked before any advance, so this is the window present at the very start.
    EXPECT_EQ(state["windows"], json::array({"FakeLoadingScreenWindow"}));
    EXPECT_FALSE(state["widgets"].empty());
    EXPECT_FALSE(state["objects"].empty());

    // Two seconds make 100 steps, so the game runs 50 steps a second. The refused line and the
    // screenshot must not move the clock: five more steps bring it to exactly 105.
    EXPECT_EQ(json::parse(run.lines[1])["clock"]["steps"], 100);
    EXPECT_EQ(json::parse(run.lines[2])["ok"], false);
    EXPECT_EQ(json::parse(run.lines[3])["ok"], true);
    EXPECT_EQ(json::parse(run.lines[4])["clock"]["steps"], 105);
    EXPECT_EQ(json::parse(run.lines[5])["quit"], true);

    // Decoding the file shows that a real picture was written, at 540 by 960 pixels, and not
    // merely that the reply said so.
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_FreeSurface(loaded);
}

TEST_F(DriveEndToEnd, TheSameCommandsGiveTheSameReplies) {
    const std::string commands = R"({"cmd":"advance","seconds":1.5}
{"cmd":"pointer","x":270,"y":480,"down":true}
{"cmd":"advance","steps":3}
{"cmd":"pointer","x":270,"y":480,"down":false}
{"cmd":"state"}
)";
    // Both runs use the same saves, so what the first one leaves behind must not alter the second
    // one's replies either. The script has no quit; the program has to end by itself, with code 0,
    // when its input does.
    const tests::ProgramRun first = Drive(commands);
    const tests::ProgramRun second = Drive(commands);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.lines.size(), 5U);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_FALSE(json::parse(first.lines[4])["zombies"].empty()) << "the same zombies walk the same way";
}

TEST_F(DriveEndToEnd, AFuzzedRunAnswersEveryLineAndEndsCleanly) {
    const std::string picture = (folder.Path() / "fuzz.png").string();
    // 24 seed lines with eight mutations each give at most 216 lines; mutations unfit for a fuzz
    // run are dropped, so the count must be taken from the corpus and not computed.
    const std::vector<std::string> corpus = tests::DriveFuzzCorpus(picture, 8, 20270105);
    std::string input;
    std::size_t answered = 0;
    for (const std::string& line : corpus) {
        input += line + '\n';
        // Blank lines get no reply, so they are left out of the expected count.
        answered += tests::IsAnswered(line) ? 1U : 0U;
    }
    const tests::ProgramRun run = Drive(input);
    ASSERT_EQ(run.exitCode, 0) << run.errors.substr(0, 2000);
    ASSERT_EQ(run.lines.size(), answered) << "one reply per line that is not blank";
    for (std::size_t index = 0; index < run.lines.size(); ++index) {
        // With exceptions off, a broken reply parses to a discarded value, which is not an object;
        // the check below then reports the line instead of the test ending in an exception.
        const json reply = json::parse(run.lines[index], nullptr, false);
        ASSERT_TRUE(reply.is_object() && reply["ok"].is_boolean()) << "reply " << index << ": " << run.lines[index];
    }
}

TEST_F(DriveEndToEnd, ARestartHoursLaterShowsTheReturnWindowOnceAndItClosesByPath) {
    // A player with gold from the cheats, Panda hired and levelled, then the wave moved past the
    // first boss in the save, as hours of play would have left it.
    const std::string cheats = "WindowsCanvas/CheatsWindow/Panel/";
    // The path prefix is inserted at each {0}. Steps between the commands give the game frames in
    // which to act on a click or on typed text before the next command relies on it.
    const tests::ProgramRun play = Drive(fmt::format(R"({{"cmd":"advance","seconds":3}}
{{"cmd":"click","path":"PreferencesCanvas/CheatsButton"}}
{{"cmd":"advance","seconds":0.5}}
{{"cmd":"click","path":"{0}Currencies/GoldField"}}
{{"cmd":"advance","steps":1}}
{{"cmd":"type","text":"100000000","enter":true}}
{{"cmd":"click","path":"{0}Currencies/AddGoldButton"}}
{{"cmd":"advance","steps":1}}
{{"cmd":"click","path":"{0}CloseButton"}}
{{"cmd":"advance","seconds":0.5}}
{{"cmd":"hire","character":"Panda"}}
{{"cmd":"upgrade","character":"Panda"}}
{{"cmd":"quit"}}
)",
                                                     cheats));
    ASSERT_EQ(play.exitCode, 0) << play.errors;
    // Any refused step would leave a different save behind, so the test stops here rather than
    // failing later for an unclear reason.
    for (const std::string& line : play.lines) {
        ASSERT_EQ(json::parse(line)["ok"], true) << line;
    }
    const auto waves = folder.Path() / "saves" / "data" / "zombies.json";
    json saved = json::parse(std::ifstream(waves));
    saved["waveNumber"] = 20;
    // The stream is a temporary that closes at the end of this statement, so the edited save is
    // fully on disk before the next program starts.
    std::ofstream(waves) << saved.dump();

    const std::string state = R"({"cmd":"state","parts":["windows","profile","away"]})";
    // Five hours are 18,000,000 milliseconds, counted from the first run's start and not from its
    // end.
    const std::int64_t hoursLater = StartMs + 5 * 3600 * 1000;
    // The replies are used by index: 0 is the profile before the first step, 2 the state with the
    // window open, 4 the click and 6 the state after closing.
    const tests::ProgramRun back = DriveFrom(hoursLater, Lines({R"({"cmd":"state","parts":["profile"]})",
                                                                R"({"cmd":"advance","steps":1})", state,
                                                                R"({"cmd":"advance","seconds":0.5})",
                                                                R"({"cmd":"click","path":"WindowsCanvas/AwayWindow/Panel/OkButton"})",
                                                                R"({"cmd":"advance","steps":1})", state,
                                                                R"({"cmd":"quit"})"}));
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    ASSERT_EQ(back.lines.size(), 8U) << back.errors;
    // Taken before the first step, so it holds the gold as loaded, ahead of the payment for the
    // time away.
    const json loaded = json::parse(back.lines[0]);
    const json opened = json::parse(back.lines[2]);
    EXPECT_EQ(opened["windows"], json::array({"AwayWindow"}));
    const json& away = opened["away"];
    EXPECT_EQ(away["shown"], true);
    EXPECT_EQ(away["travelled"], false);
    // The first run advanced about four seconds, so some 17,996 of the 18,000 seconds remain; the
    // bounds accept 17,991 to 18,000.
    EXPECT_GT(away["seconds"].get<int>(), 5 * 3600 - 10) << "the first run played a few seconds";
    EXPECT_LE(away["seconds"].get<int>(), 5 * 3600);
    EXPECT_EQ(away["waveFrom"], 20);
    EXPECT_GT(away["waveTo"].get<int>(), 20);
    const long long paid = std::stoll(away["gold"].get<std::string>());
    EXPECT_GT(paid, 0);
    // The amounts are strings of digits, so they are compared as 64-bit numbers. The gain must
    // match to the last coin, which a shortened display text could not show.
    EXPECT_EQ(std::stoll(opened["profile"]["gold"]["amount"].get<std::string>()) -
                  std::stoll(loaded["profile"]["gold"]["amount"].get<std::string>()),
              paid)
        << "the window shows what the profile gained";
    EXPECT_EQ(json::parse(back.lines[4])["hit"], "WindowsCanvas/AwayWindow/Panel/OkButton");
    const json closed = json::parse(back.lines[6]);
    EXPECT_EQ(closed["windows"], json::array());
    EXPECT_EQ(closed["away"]["shown"], false);

    // Ten seconds on lies after the half second or so that the previous run played, so the clock
    // does not run backwards between the two.
    const tests::ProgramRun again = DriveFrom(hoursLater + 10'000, Lines({R"({"cmd":"advance","steps":1})", state}));
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    ASSERT_EQ(again.lines.size(), 2U) << again.errors;
    const json restarted = json::parse(again.lines[1]);
    EXPECT_EQ(restarted["away"]["shown"], false) << "a restart right after has nothing new to tell";
    EXPECT_EQ(restarted["profile"]["gold"], closed["profile"]["gold"]) << "and pays nothing";
}

TEST_F(DriveEndToEnd, AGameThatCannotStartSaysWhyAndAnswersNothing) {
    const auto brokenMap = folder.Path() / "map.json";
    // The map is well-formed JSON but lacks its content, so the start fails on what the file says
    // and not on its syntax.
    std::ofstream(brokenMap) << R"({"look": {}})";
    const tests::ProgramRun run = Drive(R"({"cmd":"state"})"
                                        "\n",
                                        fmt::format("--map {}", tests::Quoted(brokenMap)));
    EXPECT_EQ(run.exitCode, 1);
    // A command was waiting on the input, yet standard output must stay empty, so a bot never
    // takes an error text for a reply.
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.errors.find("configuration error"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("map.json"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace gravetap::app
