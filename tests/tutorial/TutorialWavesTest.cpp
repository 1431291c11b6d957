// The tutorial together with the real wave generator: a step that starts a wave starts it with the
// scripted size, the generator's reports move the tutorial on, and the first boss step completes at
// once when it becomes active with no wave running.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/random/Random.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/ZombieController.h"
#include "tests/support/WaveRig.h"
#include "tests/tutorial/TutorialRig.h"

namespace gravetap::tests {
namespace {

using Action = shared::TutorialAction;

// A real wave generator is wired to a real tutorial manager to check that they drive each other.
// Completing a step can start a wave, and the death of its zombies comes back through the
// generator as the completion of the next step. The constructor authors the steps, starts the
// manager and then builds the generator on it; this order matters because the generator is given a
// plain pointer to the manager.
class TutorialWavesTest : public ::testing::Test, protected WaveRig<engine::Random> {
protected:
    // The fixed seed makes every run draw the same random numbers.
    TutorialWavesTest() : WaveRig<engine::Random>(7U) {
        config::WaveSetting& waves = gameConfig.waveSettings;
        waves.firstWaveHP = 10;
        waves.firstBossHP = 200;
        waves.firstBossWaveNumber = 10;
        waves.bossPeriod = 10;
        waves.bossHPMultiplier = 3;
        waves.startZombieCount = 5;
        waves.zombieCountStep = 1;
        waves.maxZombieCount = 40;
        waves.zombiesToStartNewWave = 2;
        waves.extraWavePeriod = 1000;
        // Author() makes steps that start no wave, so the others are inserted by hand between its
        // two. The flow becomes Begining, FirstWave (starts a wave), StartTank, StartFirstBoss,
        // HireFiveCharacters, Complete.
        lessons.Author({Action::Begining});
        lessons.config.steps.insert(lessons.config.steps.begin() + 1,
                                    {tutorial::TutorialStep(Action::FirstWave, true),
                                     tutorial::TutorialStep(Action::StartTank, false),
                                     tutorial::TutorialStep::Create(Action::StartFirstBoss),
                                     tutorial::TutorialStep(Action::HireFiveCharacters, false)});
        // Another Start() after this would replace the manager and leave the generator with a dead
        // pointer.
        lessons.Start();
        waves::ZombieManager::Services services = generator.ManagerServices();
        services.tutorial = lessons.manager.get();
        zombieManager = std::make_unique<waves::ZombieManager>(services);
        zombieManager->Initialize();
    }
    // The generator goes first, while the manager it points to and the WaveRig base are still
    // alive.
    ~TutorialWavesTest() override { zombieManager.reset(); }

    // Reports the front zombie as dead until none is left. The loop ends because the generator
    // takes a zombie off its list when it hears the signal.
    void KillAll() {
        while (!zombieManager->LiveZombies().empty()) {
            signals->Get<shared::ZombieDiedSignal>().Fire(deathController,
                                                          *zombieManager->LiveZombies().front());
        }
    }

    TutorialRig lessons;
    std::unique_ptr<waves::ZombieManager> zombieManager;
};

TEST_F(TutorialWavesTest, TheGeneratorFollowsTheStepsAndTheFirstBossStepPassesAtOnce) {
    tutorial::TutorialManager& manager = *lessons.manager;
    manager.CompleteTutorialStep(Action::Begining);
    EXPECT_EQ(manager.ActiveAction(), Action::FirstWave);
    ASSERT_TRUE(zombieManager->IsWaveStarted());
    // Three comes from the scripted first wave; startZombieCount would give five.
    EXPECT_EQ(zombieManager->LiveZombies().size(), 3U);

    KillAll();
    EXPECT_EQ(manager.ActiveAction(), Action::StartTank);
    EXPECT_FALSE(zombieManager->IsWaveStarted()) << "a step that starts no wave leaves the field empty";

    lessons.journal.clear();
    // StartFirstBoss comes next and passes within this same call, as no wave is running, so the
    // active step is already the one after it.
    manager.CompleteTutorialStep(Action::StartTank);
    EXPECT_EQ(manager.ActiveAction(), Action::HireFiveCharacters);
    EXPECT_TRUE(zombieManager->IsWaveStarted());
    ASSERT_FALSE(lessons.journal.empty());
    // The last overlay told must not be that of the boss step, which has passed by now.
    EXPECT_EQ(lessons.journal.back(), "overlay HireFiveCharacters")
        << "the overlay follows the step now active";
}

}  // namespace
}  // namespace gravetap::tests
