// The game stopped at every step of the tutorial and started again on its saves: by a quit, where
// everything is written, and by a kill, where the saves stay as they were on disk. Each time the
// tutorial resumes at a step the player can finish, and the player still reaches the first night.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/app/TutorialGame.h"

namespace gravetap::tests {
namespace {

using json = nlohmann::ordered_json;

enum class Stop { Quit, Kill };

/// The step a quit at a step resumes at: a half-done interaction starts again from the window that
/// leads into it, a step only a closed window reports moves on, and the rest resume as they were.
/// (The first-boss lesson's shop steps resume at the blocking shop step once that lesson has begun.)
const std::map<std::string, std::set<std::string>> ResumedAfterQuit{
    {"Begining", {"Begining"}},
    {"FirstWave", {"FirstWave"}},
    {"OpenUnitsWindow", {"OpenUnitsWindow"}},
    {"UpgradeHand", {"OpenUnitsWindow"}},
    {"CloseUnitsWindow", {"SecondWave", "ThirdWave"}},
    {"SecondWave", {"SecondWave"}},
    {"ClickPandaButton", {"OpenUnitsWindow"}},
    {"ClickHireButton", {"OpenUnitsWindow"}},
    {"ThirdWave", {"ThirdWave"}},
    {"CollectOneThousand", {"CollectOneThousand"}},
    {"OpenBarricadesWindowNoBlock", {"OpenBarricadesWindowNoBlock"}},
    {"OpenBarricadesWindowBlock", {"OpenBarricadesWindowBlock"}},
    {"BuyFirstUpgrade", {"OpenBarricadesWindowNoBlock", "OpenBarricadesWindowBlock"}},
    {"WaitForWindowClose", {"CollectTenThousands", "OpenHandChangeWindow"}},
    {"CollectTenThousands", {"CollectTenThousands"}},
    {"HireFiveCharacters", {"HireFiveCharacters"}},
    {"OpenHandChangeWindow", {"OpenHandChangeWindow"}},
    {"StartRockMusic", {"OpenHandChangeWindow"}},
    {"OpenTankWindow", {"OpenTankWindow"}},
    {"StartTank", {"OpenTankWindow"}},
    {"ShowDeathWindow", {"ShowDeathWindow"}},
    {"OpenNightStartWindowFinger", {"OpenNightStartWindowFinger"}},
    {"StartFirstNight", {"OpenNightStartWindowNoFinger"}},
    {"OpenNightStartWindowNoFinger", {"OpenNightStartWindowNoFinger"}},
    {"StartFirstBoss", {"CollectTenThousands", "HireFiveCharacters"}},
    {"FinishFirstNight", {"FinishFirstNight", "OpenPuzzlesWindow"}},
};

class TutorialRestartTest : public ::testing::TestWithParam<Stop> {};

TEST_P(TutorialRestartTest, EveryStepResumesAndTheFirstNightIsStillReached) {
    TutorialGame game;
    game.Player().Advance(1.0);
    std::set<std::string> stoppedAt;
    std::string journey;
    std::string step = game.Player().Step();
    constexpr double MostSeconds = 3.0 * 3600.0;
    double played = 0.0;
    while (step != "OpenPuzzlesWindow" && played < MostSeconds) {
        if (!stoppedAt.contains(step)) {
            // Once per step: a step a repair leads back to would otherwise be stopped at for ever.
            stoppedAt.insert(step);
            game.Player().Advance(0.5);
            if (GetParam() == Stop::Quit) {
                game.QuitAndRestart();
            } else {
                game.KillAndRestart();
            }
            game.Player().Advance(0.5);
            const std::string resumed = game.Player().Step();
            journey += step + " -> " + resumed + "; ";
            ASSERT_NE(resumed, "None") << "stopped at " << step;
            if (GetParam() == Stop::Quit) {
                const auto expected = ResumedAfterQuit.find(step);
                ASSERT_NE(expected, ResumedAfterQuit.end()) << "a step the table does not know: " << step;
                EXPECT_TRUE(expected->second.contains(resumed)) << step << " resumed at " << resumed;
            }
            step = resumed;
            continue;
        }
        game.Player().Move();
        played += 0.5;
        step = game.Player().Step();
    }
    EXPECT_EQ(step, "OpenPuzzlesWindow")
        << "stuck after the stops " << journey << " in "
        << game.Player()
               .Send({{"cmd", "state"}, {"parts", {"tutorial", "windows", "night", "profile", "roster"}}})
               .dump();
    EXPECT_GE(stoppedAt.size(), 15U);
}

INSTANTIATE_TEST_SUITE_P(QuitAndKill, TutorialRestartTest, ::testing::Values(Stop::Quit, Stop::Kill),
                         [](const ::testing::TestParamInfo<Stop>& stop) {
                             return stop.param == Stop::Quit ? std::string("Quit") : std::string("Kill");
                         });

}  // namespace
}  // namespace gravetap::tests
