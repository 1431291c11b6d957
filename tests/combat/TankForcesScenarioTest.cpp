// The tank boost's fighters in the whole shipped game headless: on the authored battlefield from the
// start (the tankist hidden, the tank standing with its hatch shut and its countdown label above it,
// unseen), and once the roster hires them they fight the wave, the tank striking an area.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec2.hpp>
#include <typeinfo>

#include "app/drive/ScenePath.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/CharController.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/DefenderBody.h"
#include "game/combat/TankController.h"
#include "game/combat/TankView.h"
#include "game/combat/TankistController.h"
#include "game/combat/TankistView.h"
#include "game/world/CameraManager.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::combat {
namespace {

using shared::Character;

class TankForcesScenarioTest : public ::testing::Test {
protected:
    TankForcesScenarioTest() { headless.RunFrames(2); }

    root::GameInstaller& Game() { return headless.session.Game(); }
    CharacterCollection& Roster() { return Game().GetCharacterCollection(); }
    CharController& Fighter(Character character) { return *Roster().Find(character); }
    static DefenderBody& BodyOf(const CharController& controller) {
        return *controller.Owner().GetComponentInChildren<DefenderBody>();
    }

    /// As the tank window does once the boost has started: no gold, weapon 0.
    void Hire(Character character) {
        Roster().BuyCharacter(character,
                              *Game().GetCharacterConfig().GetCharacterData(character).GetWeaponData(0));
    }

    /// Runs frames until `done` or `seconds` have passed; whether it came true.
    template <typename Done>
    bool RunUntil(Done done, double seconds) {
        const int frames = static_cast<int>(seconds / tests::HeadlessGame::FrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) {
                return true;
            }
            headless.RunFrames(1);
        }
        return done();
    }

    /// How many living zombies have lost health.
    int WoundedZombies() {
        int wounded = 0;
        for (zombies::ZombieController* zombie : Game().GetZombieCollection().Zombies()) {
            const zombies::Zombie* model = zombie->Model();
            if (model != nullptr && !zombie->IsDead() && model->HP() < model->HealthMax()) {
                ++wounded;
            }
        }
        return wounded;
    }

    tests::HeadlessGame headless;
};

TEST_F(TankForcesScenarioTest, TheBattlefieldHasThemUnhiredTheTankistHiddenAndTheTankStandingWithItsHatch) {
    ASSERT_NE(Roster().Find(Character::Tankist), nullptr);
    ASSERT_NE(Roster().Find(Character::Tank), nullptr);
    CharController& tankist = Fighter(Character::Tankist);
    CharController& tank = Fighter(Character::Tank);
    EXPECT_EQ(typeid(tankist), typeid(TankistController));
    EXPECT_EQ(typeid(tank), typeid(TankController));
    EXPECT_EQ(typeid(tankist.View()), typeid(TankistView));
    EXPECT_EQ(typeid(tank.View()), typeid(TankView));
    EXPECT_FALSE(Roster().IsCharacterPurchased(Character::Tankist));
    EXPECT_FALSE(Roster().IsCharacterPurchased(Character::Tank));

    EXPECT_FALSE(tankist.View().Owner().ActiveInHierarchy()) << "hidden until hired";
    EXPECT_TRUE(tank.View().Owner().ActiveInHierarchy()) << "the tank stands from the start";
    ASSERT_NE(BodyOf(tank).Hatch(), nullptr);
    EXPECT_TRUE(BodyOf(tank).Hatch()->ActiveInHierarchy()) << "its hatch shut";

    engine::SceneObject* label = app::FindByPath(headless.session.GetScene(), "TankTimerCanvas/TankTimer");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0F)
        << "no countdown before a boost";
    // The label hangs over the tank on screen, whatever the screen's shape.
    const glm::vec3 tankOnScreen =
        Game().GetCameraManager().Active().WorldToScreenPoint(tank.GetTransform().Position());
    const auto corners = label->GetComponent<engine::RectTransform>()->ScreenCorners();
    const glm::vec2 labelCentre = (corners[0] + corners[2]) * 0.5F;
    EXPECT_NEAR(labelCentre.x, tankOnScreen.x, 40.0F);
    EXPECT_LT(labelCentre.y, tankOnScreen.y) << "above it (screen y runs down)";
    EXPECT_GT(labelCentre.x, 0.0F);
    EXPECT_LT(labelCentre.x, static_cast<float>(headless.session.ScreenWidth()));
}

TEST_F(TankForcesScenarioTest, HiredByTheRosterTheTankStrikesAnAreaAndTheTankistShootsTheWave) {
    const engine::DateTime hired = headless.clock.UtcNow();
    Hire(Character::Tank);
    ASSERT_TRUE(Roster().IsCharacterPurchased(Character::Tank));
    // No animal and no finger: whoever wounds a zombie now is the tank.
    EXPECT_EQ(WoundedZombies(), 0);
    EXPECT_TRUE(RunUntil([&] { return WoundedZombies() > 0; }, 60.0)) << "the tank's area attack hits";
    EXPECT_GT(Fighter(Character::Tank).Model().LastShotTime(), hired);
    EXPECT_GE(WoundedZombies(), 2) << "one strike wounds the zombies around its target";

    Hire(Character::Tankist);
    EXPECT_TRUE(Fighter(Character::Tankist).View().Owner().ActiveInHierarchy()) << "shown once hired";
    const engine::DateTime tankistHired = headless.clock.UtcNow();
    EXPECT_TRUE(
        RunUntil([&] { return Fighter(Character::Tankist).Model().LastShotTime() > tankistHired; }, 20.0))
        << "the tankist fires too";
    EXPECT_TRUE(Roster().IsCharacterPurchased(Character::Tankist));
}

}  // namespace
}  // namespace gravetap::combat
