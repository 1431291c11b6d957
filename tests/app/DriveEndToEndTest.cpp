// The real `gravetap drive` program, as a bot runs it: commands on stdin, one JSON reply per line on
// stdout, logs on stderr; the same commands give the same replies; a game that cannot start says so
// on stderr with exit code 1.
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/DriveFuzzCorpus.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using nlohmann::json;

class DriveEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(tests::ProgramPath()))
            << "the gravetap program is built with the tests, yet it is missing: " << tests::ProgramPath();
    }

    tests::ProgramRun Drive(const std::string& commands, const std::string& extraArguments = "") {
        return tests::RunProgram(fmt::format("--data-dir {} drive --skip-tutorial --start-time 1714564800000 --seed 3 {}",
                                             tests::Quoted(folder.Path() / "saves"), extraArguments),
                                 commands, folder.Path());
    }

    tests::TempFolder folder;
};

TEST_F(DriveEndToEnd, AnswersEveryCommandOnItsOwnLine) {
    const auto picture = folder.Path() / "battlefield.png";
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
    ASSERT_EQ(run.lines.size(), 6U) << run.errors;

    const json state = json::parse(run.lines[0]);
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["clock"]["utc"], "2024-05-01T12:00:00.000Z");
    EXPECT_EQ(state["windows"], json::array({"FakeLoadingScreenWindow"}));
    EXPECT_FALSE(state["widgets"].empty());
    EXPECT_FALSE(state["objects"].empty());

    EXPECT_EQ(json::parse(run.lines[1])["clock"]["steps"], 100);
    EXPECT_EQ(json::parse(run.lines[2])["ok"], false);
    EXPECT_EQ(json::parse(run.lines[3])["ok"], true);
    EXPECT_EQ(json::parse(run.lines[4])["clock"]["steps"], 105);
    EXPECT_EQ(json::parse(run.lines[5])["quit"], true);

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
    const tests::ProgramRun first = Drive(commands);
    const tests::ProgramRun second = Drive(commands);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.lines.size(), 5U);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_FALSE(json::parse(first.lines[4])["zombies"].empty()) << "the same zombies walk the same way";
}

TEST_F(DriveEndToEnd, AFuzzedRunAnswersEveryLineAndEndsCleanly) {
    const std::string picture = (folder.Path() / "fuzz.png").string();
    const std::vector<std::string> corpus = tests::DriveFuzzCorpus(picture, 8, 20270105);
    std::string input;
    std::size_t answered = 0;
    for (const std::string& line : corpus) {
        input += line + '\n';
        answered += tests::IsAnswered(line) ? 1U : 0U;
    }
    const tests::ProgramRun run = Drive(input);
    ASSERT_EQ(run.exitCode, 0) << run.errors.substr(0, 2000);
    ASSERT_EQ(run.lines.size(), answered) << "one reply per line that is not blank";
    for (std::size_t index = 0; index < run.lines.size(); ++index) {
        const json reply = json::parse(run.lines[index], nullptr, false);
        ASSERT_TRUE(reply.is_object() && reply["ok"].is_boolean()) << "reply " << index << ": " << run.lines[index];
    }
}

TEST_F(DriveEndToEnd, AGameThatCannotStartSaysWhyAndAnswersNothing) {
    const auto brokenMap = folder.Path() / "map.json";
    std::ofstream(brokenMap) << R"({"look": {}})";
    const tests::ProgramRun run = Drive(R"({"cmd":"state"})"
                                        "\n",
                                        fmt::format("--map {}", tests::Quoted(brokenMap)));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.errors.find("configuration error"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("map.json"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace gravetap::app
