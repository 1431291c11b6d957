// A new player who leaves for hours at every step of the tutorial up to the first night: the return
// window never comes up while the tutorial's overlay shows the player what to touch, and the
// tutorial still gets there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/time/TimeSpan.h"
#include "tests/app/TutorialGame.h"

namespace gravetap::tests {
namespace {

using json = nlohmann::ordered_json;

TEST(AwayWindowTutorial, HoursAwayAtEveryStepNeverCoverTheOverlay) {
    TutorialGame game;
    game.Player().Advance(1.0);
    std::set<std::string> stoppedAt;
    std::string step = game.Player().Step();
    int windowsShown = 0;
    constexpr double MostSeconds = 3.0 * 3600.0;
    for (double played = 0.0; step != "FinishFirstNight" && played < MostSeconds; played += 0.5) {
        if (stoppedAt.insert(step).second) {
            game.Player().Advance(0.5);
            game.QuitAndRestart(engine::TimeSpan::FromHours(5));
            for (const double seconds : {0.02, 0.5}) {
                game.Player().Advance(seconds);
                const json state = game.Player().Send({{"cmd", "state"}, {"parts", {"tutorial", "away"}}});
                const bool shown = state["away"]["shown"] == true;
                EXPECT_FALSE(shown && !state["tutorial"]["overlay"].is_null())
                    << "over the overlay at " << step << ": " << state.dump();
                windowsShown += shown && seconds > 0.1 ? 1 : 0;
            }
        }
        game.Player().Move();  // closes the return window like any window no finger explains
        step = game.Player().Step();
    }
    EXPECT_EQ(step, "FinishFirstNight") << "the tutorial goes on past the return window";
    EXPECT_GT(windowsShown, 0) << "hours away late in the tutorial do tell of the boosts and gold";
}

}  // namespace
}  // namespace gravetap::tests
