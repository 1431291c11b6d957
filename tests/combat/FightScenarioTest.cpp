// A whole wave won headless on the authored battlefield: three defenders of different weapon kinds
// (a direct gun, a splash flamethrower that leaves burning puddles, a thrown grenade) and the Hand
// tapping the nearest zombie hold the barricades; the wave dies and the next one starts.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/enums/EnumNames.h"
#include "engine/input/MouseButton.h"
#include "engine/render/Camera.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/CharController.h"
#include "game/combat/CharacterAttackArea.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/shared/ResourceType.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/BarricadesBrokenWindow.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::combat {
namespace {

struct DeathCount {
    void OnZombieDied(zombies::ZombieController& /*controller*/, zombies::Zombie& /*record*/) { ++deaths; }
    int deaths = 0;
};

class FightScenarioTest : public ::testing::Test {
protected:
    root::GameInstaller& Game() { return headless.session.Game(); }
    CharacterCollection& Roster() { return Game().GetCharacterCollection(); }

    /// Hires the way the units window will: the price paid first.
    void Hire(shared::Character character, int weaponIndex) {
        const config::CharacterBalanceData& row = Game().GetCharacterConfig().GetCharacterData(character);
        const config::WeaponData* weapon = row.GetWeaponData(weaponIndex);
        ASSERT_NE(weapon, nullptr);
        Game().GetProfileManager().SpendResource(shared::ResourceType::Gold, row.HirePrice());
        Roster().BuyCharacter(character, *weapon);
    }

    /// The living zombie nearest to the barricades once it is close to them, or null: the player
    /// leaves the far road to the defenders.
    zombies::ZombieController* NearestZombie() {
        zombies::ZombieController* nearest = nullptr;
        float nearestZ = HandReach;
        for (zombies::ZombieController* zombie : Game().GetZombieCollection().Zombies()) {
            if (!zombie->IsDead() && zombie->GetPosition().z < nearestZ) {
                nearestZ = zombie->GetPosition().z;
                nearest = zombie;
            }
        }
        return nearest;
    }

    /// One frame; on every other frame the finger comes down on the nearest zombie.
    void FrameWithTap(int frame) {
        engine::Input& input = headless.session.GetInput();
        zombies::ZombieController* zombie = NearestZombie();
        if (frame % 2 == 0 && zombie != nullptr) {
            const glm::vec3 screen =
                Game().GetCameraManager().Active().WorldToScreenPoint(zombie->GetPosition() + glm::vec3{0, 1, 0});
            const glm::vec2 pixel{screen.x, screen.y};
            input.MouseMoved(pixel);
            input.MouseButtonChanged(engine::MouseButton::Primary, true, pixel);
            _isDown = true;
        } else if (_isDown) {
            input.MouseButtonChanged(engine::MouseButton::Primary, false, input.MousePosition());
            _isDown = false;
        }
        headless.RunFrames(1);
    }

    bool IsBrokenWindowOpen() { return Game().GetWindowsManager().IsWindowOpened<windows::BarricadesBrokenWindow>(); }

    /// Metres down the road from the barricades.
    static constexpr float HandReach = 20.0F;

    tests::HeadlessGame headless;
    bool _isDown = false;
};

TEST_F(FightScenarioTest, ThreeDefendersAndTheHandWinTheFirstWave) {
    headless.RunFrames(2);  // the start steps have run and the first wave is on its way
    const waves::ZombieManager& waves = Game().GetZombieManager();
    ASSERT_EQ(waves.WaveNumber, 1);
    Game().GetProfileManager().AddResource(shared::ResourceType::Gold, 20000);
    Hire(shared::Character::Panda, 0);     // a machine gun: one target, straight
    Hire(shared::Character::Lizard, 0);    // a flamethrower: splash, burning, puddles
    Hire(shared::Character::Hedgehog, 0);  // a grenade thrown onto the road, blowing zombies up
    const engine::DateTime hired = headless.clock.UtcNow();

    DeathCount count;
    const engine::Connection died =
        Game().GetSignals().Get<shared::ZombieDiedSignal>().Connect<&DeathCount::OnZombieDied>(count);
    const int& deaths = count.deaths;
    const int firstWave = waves.CurrentZombieCount();
    const float fullHealth = Game().GetBarricades().HPMax();
    bool broken = false;
    const int frames = static_cast<int>(90.0 / tests::HeadlessGame::FrameSeconds);
    for (int frame = 0; frame < frames && deaths < firstWave; ++frame) {
        FrameWithTap(frame);
        broken = broken || IsBrokenWindowOpen();
    }

    EXPECT_GE(deaths, firstWave) << "the whole first wave dies within 90 s";
    EXPECT_FALSE(broken) << "the barricades hold";
    EXPECT_GT(Game().GetBarricades().HP(), fullHealth * 0.5F);
    EXPECT_GE(waves.WaveNumber, 2) << "the next wave has started";
    for (const shared::Character character : {shared::Character::Panda, shared::Character::Lizard, shared::Character::Hedgehog}) {
        SCOPED_TRACE(engine::EnumName(character));
        EXPECT_GT(Roster().Find(character)->Model().LastShotTime(), hired) << "every defender has fired";
    }
    EXPECT_GT(Roster().Hand().Model().LastShotTime(), hired) << "so has the Hand";
}

}  // namespace
}  // namespace gravetap::combat
