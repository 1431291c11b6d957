// A new player who leaves in the middle of the tutorial's first night and comes back hours later,
// when the tank the tutorial gave has long gone home: the night's wave is still the one the
// defenders were fighting, the barricades still hold through the night, and the tutorial ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/time/TimeSpan.h"
#include "tests/app/TutorialGame.h"

namespace gravetap::tests {
namespace {

TEST(TutorialNightAway, HoursAwayDuringTheFirstNightKeepItsWaveAndTheTutorialEnds) {
    TutorialGame game;
    ASSERT_TRUE(game.Player().PlayUntil("FinishFirstNight", 3.0 * 3600.0)) << game.Player().State().dump();
    game.Player().Advance(0.5);
    const TutorialPlayer::json before = game.Player().Send({{"cmd", "state"}, {"parts", {"waves", "night"}}});
    game.QuitAndRestart(engine::TimeSpan::FromHours(5));
    game.Player().Advance(0.5);
    const TutorialPlayer::json back =
        game.Player().Send({{"cmd", "state"}, {"parts", {"waves", "away", "tutorial"}}});
    EXPECT_EQ(before["waves"]["waveNumber"], back["waves"]["waveNumber"])
        << "the night is fought on its own wave";
    EXPECT_EQ("0", back["away"]["gold"]) << "the night's reset would take it back";
    ASSERT_EQ("FinishFirstNight", back["tutorial"]["step"]);

    EXPECT_TRUE(game.Player().PlayUntil("OpenPuzzlesWindow", 600.0))
        << "before " << before.dump() << "; now "
        << game.Player()
               .Send({{"cmd", "state"}, {"parts", {"tutorial", "windows", "night", "waves", "away"}}})
               .dump();
}

}  // namespace
}  // namespace gravetap::tests
