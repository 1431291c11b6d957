// The runner fed a mutated corpus of real command lines in-process: whatever a line holds, it gets
// exactly one reply, a JSON object that says whether it was carried out, nothing escapes as an
// exception, and the game goes on answering sound commands after it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/drive/DriveSession.h"
#include "tests/app/DriveFuzzCorpus.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t MutationsPerSeed = 100;
constexpr std::uint32_t CorpusSeed = 20270104;
// How often the run is checked to go on with a sound command.
constexpr std::size_t CheckEvery = 25;

class DriveFuzzTest : public ::testing::Test {
protected:
    /// The reply the runner writes for `line`, which must be one line of JSON.
    json Answer(const std::string& line) {
        std::ostringstream out;
        drive.Answer(line, out);
        const std::string text = out.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << line;
        EXPECT_TRUE(!text.empty() && text.back() == '\n') << line;
        return json::parse(text, nullptr, false);
    }

    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    DriveSession drive{game.session, game.clock, screenshots};
};

TEST_F(DriveFuzzTest, EveryLineGetsOneJsonReplyAndTheRunGoesOn) {
    const std::vector<std::string> corpus = tests::DriveFuzzCorpus("fuzz.png", MutationsPerSeed, CorpusSeed);
    std::size_t carriedOut = 0;
    std::size_t refused = 0;
    for (std::size_t index = 0; index < corpus.size(); ++index) {
        const std::string& line = corpus[index];
        if (!tests::IsAnswered(line)) {
            continue;  // the runner skips blank lines
        }
        const json reply = Answer(line);
        ASSERT_TRUE(reply.is_object() && reply.contains("ok") && reply["ok"].is_boolean())
            << "line " << index << ": " << line << " -> " << reply.dump();
        if (reply["ok"] == true) {
            ++carriedOut;
        } else {
            ++refused;
            EXPECT_TRUE(reply["error"].is_string()) << line;
        }
        if (index % CheckEvery == 0) {
            ASSERT_EQ(Answer(R"({"cmd":"pause","paused":false})")["ok"], true) << "after line " << index;
            const json clock = Answer(R"({"cmd":"advance","steps":1})");
            ASSERT_EQ(clock["ok"], true) << "after line " << index << ": " << line << " -> " << clock.dump();
        }
    }
    // A corpus the runner took all of, or none of, would not be testing the edges.
    EXPECT_GT(carriedOut, corpus.size() / 50);
    EXPECT_GT(refused, corpus.size() / 2);
}

}  // namespace
}  // namespace gravetap::app
