// The game controller as the composition root builds it: its start and late start on the first
// frame (the first wave, the loading screen away), and the physics steps it forwards to the zombies.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameController.h"
#include "game/zombies/ZombieController.h"
#include "tests/core/ComposedGame.h"
#include "tests/support/LogCapture.h"

namespace gravetap::core {
namespace {

using GameControllerTest = tests::ComposedGame;

TEST_F(GameControllerTest, StartsTheRunOnTheFirstFrameOnly) {
    auto game = Compose();
    tests::LogCapture log(spdlog::level::info);
    RunFrames(*game, 3);
    const std::string text = log.Text();
    const std::string lateStartLine = "info: GameController OnLateStart\n";
    const auto start = text.find("info: GameController OnStart\n");
    const auto lateStart = text.find(lateStartLine);
    ASSERT_NE(start, std::string::npos) << text;
    ASSERT_NE(lateStart, std::string::npos) << text;
    EXPECT_LT(start, lateStart);
    EXPECT_LT(lateStart, text.find("StartNewWave START")) << "the late start begins the wave";
    // The search may begin on the late start line itself, because "GameController OnStart" is no
    // part of "GameController OnLateStart". The next check must step past the line it found, or it
    // would find the same one again.
    EXPECT_EQ(text.find("GameController OnStart", lateStart), std::string::npos) << "once per run";
    EXPECT_EQ(text.find(lateStartLine, lateStart + lateStartLine.size()), std::string::npos);
    EXPECT_TRUE(game->GetZombieManager().IsWaveStarted());
    EXPECT_FALSE(game->GetWindowsManager().IsWindowOpened<FakeLoadingScreenWindow>());
}

TEST_F(GameControllerTest, EveryPhysicsStepWalksTheZombiesOnTheRoad) {
    auto game = Compose(true);
    RunFrames(*game, 3);  // the wave starts; the spawner places the first zombie after a step
    const auto& onRoad = game->GetZombieCollection().Zombies();
    ASSERT_EQ(onRoad.size(), 1U) << "the one spawn point is taken until the first walks out";
    zombies::ZombieController& first = *onRoad.front();
    const float startDistance = glm::distance(first.GetPosition(), Target);

    RunFrames(*game, 60);
    // The margin of half a unit keeps rounding from passing as a walk.
    EXPECT_LT(glm::distance(first.GetPosition(), Target), startDistance - 0.5F)
        << "a second of physics steps walked it towards the target";
    EXPECT_EQ(first.MoveState(), zombies::ZombieMoveState::Moving);
}

}  // namespace
}  // namespace gravetap::core
