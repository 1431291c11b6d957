// The play window with SDL's dummy video and sound drivers: a game that asks to start again (the
// cheats' progress reset) is let go after its frame and built again behind the loading screen, in
// the same window, and the new game plays and saves as a fresh one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/drive/DriveSession.h"
#include "app/play/GameWindow.h"
#include "app/play/PlayCommand.h"
#include "app/render/SdlLibraries.h"
#include "app/session/GameSession.h"
#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/time/ManualClock.h"
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Helper.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* Cheats = "WindowsCanvas/CheatsWindow/Panel/";

/// The drivers are chosen before SDL starts.
bool UseDummyDrivers() {
    return setenv("SDL_VIDEODRIVER", "dummy", 1) == 0 && setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
}

class GameWindowRestartTest : public ::testing::Test {
protected:
    GameWindowRestartTest() {
        options.session = tests::DefaultSessionOptions(folder.Path());
        options.fontsDir = tests::DataRoot() / "fonts";
    }

    /// Frames until the game has taken over from the loading screen, which builds it on a thread.
    GameSession* StepUntilTheGame() {
        for (int frame = 0; frame < 3000 && window->Session() == nullptr; ++frame) {
            EXPECT_TRUE(window->Step(FrameSeconds));
            SDL_Delay(1);
        }
        return window->Session();
    }

    /// Taps through the cheats to their progress reset, which asks the game to start again.
    static void ResetProgress(GameSession& game, engine::ManualClock& clock) {
        tests::FakeScreenshotWriter screenshots;
        DriveSession drive(game, clock, screenshots);
        const auto tap = [&drive](const std::string& path) {
            const json reply = drive.Handle(json{{"cmd", "click"}, {"path", path}}.dump());
            ASSERT_EQ(reply["ok"], true) << reply.dump();
            (void)drive.Handle(R"({"cmd":"advance","seconds":0.5})");
        };
        (void)drive.Handle(R"({"cmd":"advance","seconds":2})");  // the game's loading screen fades out
        tap("PreferencesCanvas/CheatsButton");
        tap(std::string(Cheats) + "NextButton");
        tap(std::string(Cheats) + "NextButton");
        const json reply = drive.Handle(
            json{{"cmd", "click"}, {"path", std::string(Cheats) + "Switches/ResetProgressButton"}}.dump());
        ASSERT_EQ(reply["ok"], true) << reply.dump();
    }

    const bool dummyDrivers = UseDummyDrivers();
    const SdlLibraries sdl{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    tests::TempFolder folder;
    PlayOptions options;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 6, 1, 9)};
    std::unique_ptr<GameWindow> window;
};

TEST_F(GameWindowRestartTest, AGameThatAsksToStartAgainIsBuiltAgainBehindTheLoadingScreen) {
    ASSERT_TRUE(dummyDrivers);
    window = std::make_unique<GameWindow>(options, clock);
    GameSession* first = StepUntilTheGame();
    ASSERT_NE(first, nullptr) << "the game never took over from the loading screen";
    first->Game().GetProfileManager().AddGold(bignum::InfInt(5000));
    const bignum::InfInt playedGold(first->Game().GetProfileManager().Gold());

    const std::filesystem::path profile =
        shared::Helper::SavesDirectoryPath(engine::PersistentStorage(folder.Path())) / "profile.json";
    ResetProgress(*first, clock);
    ASSERT_TRUE(first->IsRestartRequested());
    ASSERT_FALSE(std::filesystem::exists(profile)) << "the reset deleted it";
    EXPECT_TRUE(window->Step(FrameSeconds));
    EXPECT_EQ(window->Session(), nullptr) << "the loading screen is back";
    EXPECT_FALSE(window->HasQuit());

    GameSession* second = StepUntilTheGame();
    ASSERT_NE(second, nullptr) << "the game was not built again";
    EXPECT_FALSE(second->IsRestartRequested()) << "a new game does not ask again";
    EXPECT_LT(second->Game().GetProfileManager().Gold(), playedGold) << "a fresh profile";
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_TRUE(window->Step(FrameSeconds));
    }
    ASSERT_EQ(window->Session(), second) << "and it plays on";

    second->Game().GetProfileManager().AddGold(bignum::InfInt(7));
    const std::string gold = second->Game().GetProfileManager().Gold().ToFullString();
    window->Quit();
    window.reset();
    const std::optional<std::string> saved = engine::Files::ReadAll(profile);
    ASSERT_TRUE(saved.has_value()) << "the new game saves on its quit";
    EXPECT_EQ(nlohmann::json::parse(*saved)["gold"]["value"], gold);
}

}  // namespace
}  // namespace gravetap::app
