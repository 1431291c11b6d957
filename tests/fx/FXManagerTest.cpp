// The screen effects in a real scene stepped by the loop: the medal shower counts the HUD's medals
// up in steps and ends on the profile's total, brings its medals back to the pool and bounces the
// counter; ricochet bursts sit on the ground under the hit, come from the attacker's kind of pool and
// go back after their time or at once when the pools are reset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ShippedData.h"
#include "engine/files/PersistentStorage.h"
#include "engine/loop/GameLoop.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/config/FXSettings.h"
#include "game/config/StartSettings.h"
#include "game/fx/FXConfig.h"
#include "game/fx/FXManager.h"
#include "game/fx/FXParticlesObject.h"
#include "game/fx/IMedalsCounter.h"
#include "game/fx/INightMedals.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "tests/support/TempFolder.h"

namespace gravetap::fx {
namespace {

using bignum::InfInt;
using shared::Character;

// Steps simulated time in fixed frames rather than waiting, so that delays, flights and returns
// come out the same on each run. A test first calls Build with the pool sizes it wants, triggers
// an effect, then calls RunFor to move the scheduler and the tweens forward. One fake supplies the
// medals of the night and the other records the labels it is given. The free counts of the pools
// show what is still out and what has come back.
constexpr double Frame = 0.05;

class NightMedals final : public INightMedals {
public:
    [[nodiscard]] const InfInt& MedalsBeforeNight() const noexcept override { return before; }
    [[nodiscard]] const InfInt& MedalsForNight() const noexcept override { return forNight; }
    InfInt before{100};
    InfInt forNight{30};
};

/// The HUD's medal counter: every value it is given, and its icon.
class MedalsCounter final : public IMedalsCounter {
public:
    explicit MedalsCounter(engine::RectTransform& icon) : _icon(icon) {}
    void SetMedalsLabel(const InfInt& medals) override { shown.push_back(medals.ToFullString()); }
    [[nodiscard]] engine::RectTransform& MedalsIcon() override { return _icon; }
    // Labels are kept in the order they arrive, so a test can compare the whole count-up and not
    // just its end.
    std::vector<std::string> shown;

private:
    engine::RectTransform& _icon;
};

class FXManagerTest : public ::testing::Test {
protected:
    FXManagerTest() {
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(tweens);
        settings.flyTime = 0.5F;
        settings.medalsDelay = 0.1F;
        settings.medalsSpawnR = 1.5F;
        // The profile already holds the night's medals: 100 before the night and 30 for it, as in
        // NightMedals, make 130. A shower therefore ends on the same number its steps lead to.
        profile.AddMedals(InfInt(130));
    }

    // Must run before a test uses an effect, since the fixture starts without a manager. `one`
    // sizes the pool of the Hand's bursts and `group` the pool the other characters share. Bind
    // comes after construction and connects the two fakes.
    FXManager& Build(int medals, int one = 2, int group = 1) {
        manager = std::make_unique<FXManager>(
            FXManager::Services{scene, tweens, scheduler, particles, loop.Time(), random, settings, looks, profile},
            FXManager::Counts{.oneRicochet = one, .groupRicochet = group, .medals = medals},
            FXManager::Places{.medalsLayer = canvas.GetTransform(), .medalsSpawn = spawn});
        manager->Bind(&night, &counter);
        return *manager;
    }

    void RunFor(double seconds) {
        // Adding 0.05 repeatedly is not exact in binary, so the sum may end just under the target;
        // the 1e-6 keeps that from costing an extra frame. A time between frames rounds up: 0.12 s
        // runs 3 frames.
        for (double run = 0.0; run + 1e-6 < seconds; run += Frame) {
            loop.RunFrame(Frame);
        }
    }

    engine::RectTransform& Widget(const char* name, glm::vec2 anchor) {
        return scene.CreateObject(name, &canvas.GetTransform())
            .AddComponent<engine::RectTransform>(
                engine::RectPlacement{anchor, anchor, glm::vec2{0.5F}, glm::vec2{0.0F}, glm::vec2{80.0F}});
    }

    // First, so that it outlives every subscriber in the scene.
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    engine::ParticleRegistry particles;
    engine::TweenEngine tweens;
    engine::Scene scene;
    // Members are built in the order they are declared. The loop needs the scene and the scheduler
    // needs the loop's time, so moving these lines would pass on objects that do not exist yet.
    engine::GameLoop loop{scene};
    engine::Scheduler scheduler{loop.Time()};
    engine::Random random{5};
    config::FXSettings settings;
    FXConfig looks = FXConfig::Load(app::ShippedDataDir() / "config");
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    // Built in its own initialiser because the widgets below become its children during
    // construction, so the canvas and its components must be complete before `spawn` and `icon`
    // are set.
    engine::SceneObject& canvas = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = scene.CreateObject("Canvas");
        object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::RectTransform>();
        return object;
    }();
    engine::RectTransform& spawn = Widget("Spawn", {0.5F, 0.5F});
    engine::RectTransform& icon = Widget("MedalsIcon", {0.5F, 0.95F});
    NightMedals night;
    MedalsCounter counter{icon};
    // Declared last so that it is destroyed first, while the scene, tweens, scheduler and profile
    // passed to it still exist.
    std::unique_ptr<FXManager> manager;
};

// Zero and negative amounts must take nothing from the pool, start no tween and leave the label
// alone.
TEST_F(FXManagerTest, NoMedalsShowNothing) {
    FXManager& fx = Build(20);
    fx.PlayMedalFX(0);
    fx.PlayMedalFX(-3);
    RunFor(2.0);
    EXPECT_TRUE(counter.shown.empty());
    EXPECT_EQ(fx.FreeMedals(), 20U);
    EXPECT_EQ(tweens.PlayingCount(), 0U);
}

TEST_F(FXManagerTest, ThreeMedalsCountUpInThirdsAndEndOnTheProfilesTotal) {
    FXManager& fx = Build(3);
    fx.PlayMedalFX(3);
    // All three medals leave the pool within the call itself, before a single frame has run.
    EXPECT_EQ(fx.FreeMedals(), 0U);
    RunFor(0.2);
    EXPECT_TRUE(counter.shown.empty()) << "they grow, then fly";
    RunFor(2.0);
    // 33 % of 30 is 9.9 a step: 109.9 and 119.8 shown whole, then the profile's 130.
    EXPECT_EQ(counter.shown, (std::vector<std::string>{"109", "119", "130"}));
    EXPECT_EQ(fx.FreeMedals(), 3U) << "back in the pool as they land";
    EXPECT_FLOAT_EQ(icon.Owner().GetTransform().LocalScale().x, 1.0F) << "the bounce ends at rest";
}

TEST_F(FXManagerTest, MedalsBeyondThePoolAreSkippedButTheLastStillShowsTheTotal) {
    FXManager& fx = Build(2);
    fx.PlayMedalFX(4);
    RunFor(3.0);
    // Four medals make steps of 25 % of 30, which is 7.5: 107.5 and 115, shown as 107 and 115.
    // With two medals in the pool, the third and fourth steps have nothing to carry them, so 130
    // is not shown in this shower.
    EXPECT_EQ(counter.shown, (std::vector<std::string>{"107", "115"})) << "two medals for the first two quarters";
    counter.shown.clear();
    // A shower of one is its own last medal and goes straight to the profile's 130. It also needs
    // a medal from the first shower to be back in the pool.
    fx.PlayMedalFX(1);
    RunFor(3.0);
    EXPECT_EQ(counter.shown, (std::vector<std::string>{"130"}));
}

TEST_F(FXManagerTest, ARicochetSitsOnTheGroundAndComesBackAfterItsTime) {
    FXManager& fx = Build(0, 2, 1);
    fx.ShowRicochet(Character::Hand, {1.0F, 2.0F, 3.0F});
    EXPECT_EQ(fx.FreeRicochets(Character::Hand), 1U);
    EXPECT_EQ(fx.FreeRicochets(Character::Panda), 1U) << "the Hand has its own kind";
    // GetRicochet hands over a burst without firing it, so no timed return is pending and the test
    // gives it back itself further down.
    FXParticlesObject* other = fx.GetRicochet(Character::Hand);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(fx.GetRicochet(Character::Hand), nullptr) << "the pool is spent";
    fx.ReturnRicochet(*other);

    // Kitty and Pig draw from the same group pool of one: Kitty's burst empties it, so Pig's call
    // must do nothing rather than fail.
    fx.ShowRicochet(Character::Kitty, {-2.0F, 1.5F, 4.0F});
    fx.ShowRicochet(Character::Pig, {0.0F, 0.0F, 0.0F});  // none left: nothing happens
    EXPECT_EQ(fx.FreeRicochets(Character::Kitty), 0U);

    // The extra frame makes sure that a return due exactly at returnTime has been carried out. The
    // next wait alone lasts the group's full return time, so Kitty's burst is back by then
    // whichever of the two times is longer.
    RunFor(looks.oneRicochet.returnTime + Frame);
    EXPECT_EQ(fx.FreeRicochets(Character::Hand), 2U);
    RunFor(looks.groupRicochet.returnTime);
    EXPECT_EQ(fx.FreeRicochets(Character::Kitty), 1U);
}

TEST_F(FXManagerTest, ABurstIsPlacedAtGroundHeightAndAResetBringsEveryBurstBack) {
    FXManager& fx = Build(0, 1, 1);
    FXParticlesObject* burst = fx.GetRicochet(Character::Hand);
    ASSERT_NE(burst, nullptr);
    burst->UpdateInfo({1.0F, 2.0F, 3.0F}, Character::Hand);
    // The height of 2 is replaced by 0, while x and z stay those of the hit.
    EXPECT_EQ(burst->Owner().GetTransform().Position(), (glm::vec3{1.0F, 0.0F, 3.0F}));
    burst->Fire();
    fx.ShowRicochet(Character::Mole, {0.0F, 0.0F, 0.0F});
    // Both bursts are out and fired here, so the reset has to fetch them and also cancel their
    // pending returns. Otherwise the run below could put the Hand's burst into its pool of one a
    // second time.
    fx.ResetPools();
    EXPECT_EQ(fx.FreeRicochets(Character::Hand), 1U);
    EXPECT_EQ(fx.FreeRicochets(Character::Mole), 1U);
    RunFor(2.0);
    EXPECT_EQ(fx.FreeRicochets(Character::Hand), 1U) << "the cancelled return does not come twice";
}

}  // namespace
}  // namespace gravetap::fx
