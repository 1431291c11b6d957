// The real `gravetap drive` program starting the game again by itself, in the same process, when a
// backup is restored, an exported save imported or the progress reset through the windows: the
// reply says so, the very next state is the other save's game, and the game built again saves
// normally, so that the next process plays on from it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using nlohmann::json;

constexpr const char* Cheats = "WindowsCanvas/CheatsWindow/Panel/";
constexpr const char* Saves = "WindowsCanvas/SavesWindow/Panel/";

/// The commands of one run, one a line; Mark gives the line whose reply a test reads.
class Script {
public:
    std::size_t Mark() const noexcept { return _lines.size(); }

    Script& Send(const json& command) {
        _lines.push_back(command.dump());
        return *this;
    }
    Script& Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    /// Taps, then runs the frame that hears it and the windows' animations.
    Script& Click(const std::string& path, double seconds = 0.5) {
        return Send({{"cmd", "click"}, {"path", path}}).Advance(seconds);
    }
    Script& State() {
        return Send({{"cmd", "state"}, {"parts", {"windows", "waves", "profile", "roster", "saves"}}});
    }
    /// Through the cheats window, as a developer tops up the gold.
    Script& AddGold(int amount) {
        Click("PreferencesCanvas/CheatsButton");
        Click(std::string(Cheats) + "Currencies/GoldField", 0.02);
        Send({{"cmd", "type"}, {"text", std::to_string(amount)}, {"enter", true}});
        Click(std::string(Cheats) + "Currencies/AddGoldButton", 0.02);
        return Click(std::string(Cheats) + "CloseButton");
    }
    /// Some progress of its own: gold, a defender hired with it and a minute of waves.
    Script& Play(int gold) {
        AddGold(gold);
        Send({{"cmd", "hire"}, {"character", "Panda"}});
        return Advance(60.0);
    }
    /// More of it, with the defender the save has hired.
    Script& PlayOn(int gold) {
        AddGold(gold);
        return Advance(60.0);
    }
    Script& OpenSavesWindow() {
        Click("PreferencesCanvas/PreferencesButton");
        return Click("WindowsCanvas/PreferencesWindow/Panel/SavesButton");
    }

    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& line : _lines) {
            text += line + '\n';
        }
        return text + R"({"cmd":"quit"})" + '\n';
    }

private:
    std::vector<std::string> _lines;
};

/// What a restart must bring back: the save's wave and gold.
struct Game {
    json wave;
    json gold;
};

Game GameIn(const json& state) {
    return {state["waves"]["waveNumber"], state["profile"]["gold"]["amount"]};
}

class DriveRestartEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(tests::ProgramPath())) << tests::ProgramPath();
    }

    /// A run over the same saves, `hours` after the first one started; every reply must be ok.
    std::vector<json> Run(const Script& script, int hours) {
        const std::int64_t startMs = FirstStartMs + std::int64_t{hours} * 3600 * 1000;
        const std::string text = script.Text();
        const tests::ProgramRun run =
            tests::RunProgram(fmt::format("--data-dir {} drive --skip-tutorial --start-time {} --seed 5",
                                          tests::Quoted(folder.Path() / "saves"), startMs),
                              text, folder.Path());
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        std::vector<json> replies;
        for (const std::string& line : run.lines) {
            replies.push_back(json::parse(line));
            EXPECT_EQ(replies.back()["ok"], true) << line;
        }
        EXPECT_EQ(replies.size(), static_cast<std::size_t>(std::ranges::count(text, '\n'))) << run.errors;
        return replies;
    }

    /// Plays on in the game built again, up to a state read just before the quit.
    static std::size_t PlayOnToTheQuit(Script& script) {
        script.Advance(2.0).AddGold(4321).Advance(5.0);
        const std::size_t last = script.Mark();
        script.State();
        return last;
    }

    /// The game built again wrote as usual: a new process plays its save, which holds the other
    /// save and the progress made since.
    void ExpectTheNextStartToPlayOn(const json& lastState, const Game& restored, int hours) {
        const Game before = GameIn(lastState);
        EXPECT_EQ(lastState["saves"]["writingStopped"], false) << "the game built again writes";
        EXPECT_GE(std::stoll(before.gold.get<std::string>()),
                  std::stoll(restored.gold.get<std::string>()) + 4321);
        Script next;
        next.State();
        const std::vector<json> started = Run(next, hours);
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(GameIn(started[0]).gold, before.gold) << "what the restarted game saved at its quit";
        EXPECT_EQ(GameIn(started[0]).wave, before.wave);
    }

    /// The restart's own checks: the reply of the tap that asked says so, and the next state is
    /// the other game, before its first frame, in the same process. The script reads the state
    /// just before that tap.
    static void ExpectRestartedInto(const std::vector<json>& replies, std::size_t asking,
                                    const Game& expected) {
        ASSERT_GT(replies.size(), asking + 1);
        EXPECT_FALSE(replies[asking - 1].contains("restarted")) << "only the command that asked";
        EXPECT_NE(GameIn(replies[asking - 1]).gold, expected.gold) << "the game played on before";
        EXPECT_EQ(replies[asking]["restarted"], true) << replies[asking].dump();
        const json& state = replies[asking + 1];
        EXPECT_EQ(state["windows"], json::array({"FakeLoadingScreenWindow"})) << "a fresh start";
        EXPECT_EQ(state["saves"]["writingStopped"], false);
        EXPECT_EQ(GameIn(state).wave, expected.wave);
        EXPECT_EQ(GameIn(state).gold, expected.gold);
    }

    /// Two hours after the first run: the script, then the tap at `path` that asks the game to
    /// start again, and play in the game built again up to its quit; then a third start. Returns
    /// the state read just before that quit.
    json RestartByTap(Script script, const std::string& path, const Game& expected) {
        script.State();
        const std::size_t asking = script.Mark();
        script.Send({{"cmd", "click"}, {"path", path}});
        script.State();
        const std::size_t last = PlayOnToTheQuit(script);
        const std::vector<json> replies = Run(script, 2);
        ExpectRestartedInto(replies, asking, expected);
        if (replies.size() <= last) {
            ADD_FAILURE() << "the run ended early";
            return {};
        }
        ExpectTheNextStartToPlayOn(replies[last], expected, 3);
        return replies[last];
    }

    /// Leaves a save with a wave and gold of its own; returns them as the quit saved them.
    Game PlayFirstRun(Script script = {}) {
        script.Advance(2.0).Play(100000);
        const std::size_t last = script.Mark();
        script.State();
        const std::vector<json> replies = Run(script, 0);
        if (replies.size() <= last) {
            ADD_FAILURE() << "the first run did not answer";
            return {};
        }
        const Game game = GameIn(replies[last]);
        EXPECT_GT(game.wave.get<int>(), 1) << "the waves moved on";
        return game;
    }

    static constexpr std::int64_t FirstStartMs = 1780308000000;  // 2026-06-01 10:00 UTC
    tests::TempFolder folder;
};

TEST_F(DriveRestartEndToEnd, ARestoredBackupIsPlayedAtOnceAndSavesAgain) {
    const Game early = PlayFirstRun();
    // Two hours on, the start backs up the first run's save; then the game moves on from it.
    Script script;
    script.Advance(2.0).PlayOn(900000).OpenSavesWindow();
    script.Click(std::string(Saves) + "Backup0/RestoreButton", 0.02);  // the first press asks
    (void)RestartByTap(script, std::string(Saves) + "Backup0/RestoreButton", early);
}

TEST_F(DriveRestartEndToEnd, AnImportedSaveIsPlayedAtOnceAndSavesAgain) {
    Script exporting;
    exporting.Advance(2.0).Play(100000).OpenSavesWindow().Click(std::string(Saves) + "ExportButton", 0.02);
    const std::size_t exportedAt = exporting.Mark();
    exporting.State();
    const std::vector<json> first = Run(exporting, 0);
    ASSERT_GT(first.size(), exportedAt);
    const Game exported = GameIn(first[exportedAt]);
    std::vector<std::filesystem::path> exports;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "saves" / "exports")) {
        exports.push_back(entry.path());
    }
    ASSERT_EQ(exports.size(), 1U);

    Script script;
    script.Advance(2.0)
        .PlayOn(900000)
        .Send({{"cmd", "clipboard"}, {"file", exports[0].string()}})
        .OpenSavesWindow();
    (void)RestartByTap(script, std::string(Saves) + "ImportButton", exported);
}

TEST_F(DriveRestartEndToEnd, AResetProgressStartsAFreshProfileAtOnceAndSavesAgain) {
    Script fresh;
    fresh.State();
    const std::vector<json> newPlayer = Run(fresh, 0);
    ASSERT_FALSE(newPlayer.empty());
    const Game start = GameIn(newPlayer[0]);
    std::filesystem::remove_all(folder.Path() / "saves");
    (void)PlayFirstRun();

    Script script;
    script.Advance(2.0).Click("PreferencesCanvas/CheatsButton");
    script.Click(std::string(Cheats) + "NextButton").Click(std::string(Cheats) + "NextButton");
    const json played = RestartByTap(script, std::string(Cheats) + "Switches/ResetProgressButton", start);
    const json& roster = played["roster"];
    const auto panda =
        std::ranges::find_if(roster, [](const json& fighter) { return fighter["character"] == "Panda"; });
    ASSERT_NE(panda, roster.end());
    EXPECT_EQ((*panda)["hired"], false) << "the hire went with the progress";
}

}  // namespace
}  // namespace gravetap::app
