// The zombie view: which of the ten players and which shadow a zombie gets, its looks, poses that
// move only the body, hit effects listed once and given back at a reset (never twice), and death
// effects, among them those that take the body's place and send the zombie back at once.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshRenderer.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieFireAshDieFX.h"
#include "game/zombies/ZombieHitPilaFX.h"
#include "game/zombies/ZombieView.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/ZombieFieldRig.h"
#include "tests/zombies/ZombieViewRig.h"

namespace gravetap::zombies {
namespace {

using ZombieViewTest = rig::ZombieViewRig;

// The tolerance bounds each axis by itself, not the distance: an offset of 0.0001 on all three
// axes still counts as near, though the points lie about 0.00017 apart.
bool IsNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4F) {
    return glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3{tolerance}));
}

// Bosses follow the five ordinary bodies, so a boss index is the ordinary one plus five: Acid
// gives 0 and 5, Fire 4 and 9. Unknown has to give -1 for both, never a shifted index such as 4.
TEST(ZombieViewPlayers, OrdinaryBodiesComeFirstThenTheBossesInTypeOrder) {
    struct Case {
        shared::ZombieType type;
        int ordinary;
        int boss;
    };
    for (const Case& test :
         {Case{shared::ZombieType::Acid, 0, 5}, Case{shared::ZombieType::Armor, 1, 6}, Case{shared::ZombieType::Basic, 2, 7},
          Case{shared::ZombieType::Electro, 3, 8}, Case{shared::ZombieType::Fire, 4, 9}, Case{shared::ZombieType::Unknown, -1, -1}}) {
        // All cases share the two checks below, so the trace is what tells which type failed.
        SCOPED_TRACE(engine::EnumName(test.type));
        EXPECT_EQ(ZombieView::PlayerIndex(test.type, false), test.ordinary);
        EXPECT_EQ(ZombieView::PlayerIndex(test.type, true), test.boss);
    }
}

// One view takes two types in a row, so the second half also proves that the first look is undone:
// player 0 goes off and the ordinary shadow disappears.
TEST_F(ZombieViewTest, AZombieGetsOnlyItsPlayerItsShadowAndItsLooks) {
    ZombieView& view = MakeZombie();
    // Collects every enabled index instead of asking about the expected one, so a player left on
    // from an earlier type fails the comparison too.
    const auto enabledPlayers = [&] {
        std::vector<std::size_t> enabled;
        for (std::size_t index = 0; index < ZombieView::PlayerCount; ++index) {
            if (view.Player(index).IsEnabled()) {
                enabled.push_back(index);
            }
        }
        return enabled;
    };

    view.UpdateInfo(shared::ZombieType::Acid, false);
    EXPECT_EQ(view.CurrentPlayerIndex(), 0);
    EXPECT_EQ(enabledPlayers(), std::vector<std::size_t>{0});
    EXPECT_TRUE(view.IsShadowShown(false));
    EXPECT_FALSE(view.IsShadowShown(true));
    // The expected looks are read from the same settings the view uses, so retuning the shipped
    // data does not break the test. It does rely on that data having an entry for this type and
    // rank.
    const config::ZombieSettings& acid = *config.GetZombieSettings(shared::ZombieType::Acid, false);
    EXPECT_EQ(view.GetTransform().LocalScale(), acid.scale);
    EXPECT_EQ(view.Body().Colour(), acid.aliveMaterial);

    view.UpdateInfo(shared::ZombieType::Fire, true);
    EXPECT_EQ(view.CurrentPlayerIndex(), 9);
    EXPECT_EQ(enabledPlayers(), std::vector<std::size_t>{9});
    EXPECT_TRUE(view.IsShadowShown(true));
    EXPECT_FALSE(view.IsShadowShown(false));
    const config::ZombieSettings& fireBoss = *config.GetZombieSettings(shared::ZombieType::Fire, true);
    EXPECT_EQ(view.GetTransform().LocalScale(), fireBoss.scale);
    EXPECT_EQ(view.Body().Colour(), fireBoss.aliveMaterial);
    EXPECT_EQ(view.Body().Shape().height, fireBoss.mesh.height);

    // The first argument picks the boss or the ordinary shadow, the second shows or hides it. The
    // shadow is shown again before the death, because otherwise the check after it would pass on a
    // shadow that was already hidden.
    view.ShowShadow(true, false);
    EXPECT_FALSE(view.IsShadowShown(true));
    view.ShowShadow(true, true);
    view.OnZombieDied(shared::ZombieType::Fire, true);
    EXPECT_FALSE(view.IsShadowShown(true));
    EXPECT_FALSE(view.IsShadowShown(false));
    EXPECT_EQ(view.Body().Colour(), fireBoss.deadMaterial);
}

TEST_F(ZombieViewTest, AZombieOfNoKnownTypeShowsTheDefaultBodyAndPlaysNothing) {
    ZombieView& view = MakeZombie();
    const tests::LogCapture log(spdlog::level::err);
    view.UpdateInfo(shared::ZombieType::Unknown, false);
    EXPECT_EQ(view.CurrentPlayer(), nullptr);
    EXPECT_NE(log.Text().find("no body plays a zombie of type Unknown"), std::string::npos) << log.Text();
    // Without a current player the request must do nothing. The 0.2 seconds are 12 frames, enough
    // for a clip started by mistake to move the pose away from its default.
    view.PlayAnimation(ZombieAnimation::Walk1);
    RunSeconds(0.2F);
    EXPECT_EQ(view.Body().Pose(), ZombiePose{});
}

TEST_F(ZombieViewTest, AnimationsPoseTheBodyAndNeverTheZombieObject) {
    ZombieView& view = MakeZombie({4.0F, 0.0F, 12.0F});
    // The view sits on a child of the zombie object, so the parent's transform is the one that
    // gameplay moves. It is kept as a reference, so the checks at the end read its state after all
    // three clips.
    engine::Transform& zombie = view.Owner().GetTransform().Parent()->Owner().GetTransform();
    view.UpdateInfo(shared::ZombieType::Basic, false);

    view.PlayAnimation(ZombieAnimation::Walk2);
    // Asserted, since the next line dereferences the clip.
    ASSERT_NE(view.CurrentPlayer()->CurrentClip(), nullptr);
    EXPECT_EQ(view.CurrentPlayer()->CurrentClip()->name, "Walk2");
    // Stops 18 frames into the walk. The pose there depends on the clip's keys, so the checks ask
    // for signs and a lower bound, not exact values.
    RunSeconds(0.3F);
    const ZombiePose walking = view.Body().Pose();
    EXPECT_GT(walking.offset.y, 0.0F) << "a bob";
    EXPECT_GT(walking.bodyAngles.x, 0.0F) << "leaning into the walk";
    EXPECT_GT(walking.leftArmRaise, 45.0F) << "arms held out";

    view.PlayAnimation(ZombieAnimation::Death);
    // Running 0.1 seconds past the end makes sure the last key was reached, and that the final
    // pose stays once the clip is over.
    RunSeconds(view.CurrentPlayer()->CurrentClip()->length + 0.1F);
    EXPECT_NEAR(view.Body().Pose().bodyAngles.x, -90.0F, 1e-3F) << "lying on its back";
    // Checks that the pose really reaches the transform: a pitch of -90 degrees turns up from (0,
    // 1, 0) to (0, 0, -1), and a dot product of 1 between unit vectors means the same direction.
    EXPECT_NEAR(glm::dot(view.Body().GetTransform().Up(), glm::vec3(0.0F, 0.0F, -1.0F)), 1.0F, 1e-3F);

    view.PlayAnimation(ZombieAnimation::AfterHandExplosion);
    RunSeconds(view.CurrentPlayer()->CurrentClip()->length + 0.1F);
    EXPECT_NEAR(view.Body().Pose().bodyAngles.x, 0.0F, 1e-3F) << "up again";

    // Compared exactly, because no clip may write to this transform at all. The quaternion's first
    // number is w, so the expected rotation is the identity.
    EXPECT_EQ(zombie.Position(), glm::vec3(4.0F, 0.0F, 12.0F));
    EXPECT_EQ(zombie.Rotation(), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
}

TEST_F(ZombieViewTest, EveryAnimationNameHasAClipThatEndsOnlyWhenItShould) {
    for (const auto& entry : engine::EnumTraits<ZombieAnimation>::Entries) {
        if (entry.value == ZombieAnimation::Unknown) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        const engine::AnimationClip* clip = clips.FindClip(entry.name);
        // A missing clip ends the whole test here, not just this round of the loop, as the pointer
        // is used below.
        ASSERT_NE(clip, nullptr);
        // Names the clips that must loop. An animation added to the enum is expected to end unless
        // it is listed here too.
        const bool loops = entry.value == ZombieAnimation::Walk1 || entry.value == ZombieAnimation::Walk2 ||
                           entry.value == ZombieAnimation::Walk3 || entry.value == ZombieAnimation::Walk4 ||
                           entry.value == ZombieAnimation::ZombieBossWalk ||
                           entry.value == ZombieAnimation::Fly || entry.value == ZombieAnimation::Empty ||
                           // the turn's tween reports its end; a clip ending too would report it twice
                           entry.value == ZombieAnimation::RotateToTarget;
        EXPECT_EQ(clip->isLooping, loops);
    }
}

TEST_F(ZombieViewTest, HitEffectsPlayOnTheCarrierAreListedOnceAndGoBackAtAReset) {
    ZombieView& view = MakeZombie({1.0F, 0.0F, 5.0F});
    // A boss is used so that the effect's scale can be checked against the boss setting.
    view.UpdateInfo(shared::ZombieType::Electro, true);
    view.PlayHitFX(shared::ZombieFX::Electro);
    view.PlayHitFX(shared::ZombieFX::HitPila);
    ASSERT_EQ(view.ListedFX().size(), 2U);
    ZombieFXController& electro = *view.ListedFX()[0];
    EXPECT_EQ(electro.GetTransform().Parent(), &view.FXContainer());
    EXPECT_EQ(electro.GetTransform().LocalPosition(), glm::vec3{0.0F});
    EXPECT_EQ(electro.GetTransform().LocalScale(), glm::vec3{config.miscSettings.zombieFxBossScale});
    EXPECT_TRUE(electro.IsPlaying());

    const tests::LogCapture log(spdlog::level::warn);
    // These values have no hit effect to play. They must be passed over quietly, neither growing
    // the list nor logging a warning.
    for (shared::ZombieFX nothing : {shared::ZombieFX::Unknown, shared::ZombieFX::Armor, shared::ZombieFX::Basic}) {
        view.PlayHitFX(nothing);
    }
    EXPECT_EQ(view.ListedFX().size(), 2U);
    EXPECT_TRUE(log.Text().empty()) << log.Text();

    view.OnReturnToPool();
    EXPECT_TRUE(view.ListedFX().empty());
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::Electro), 0U);
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitPila), 0U);
    // The reference is still good after the return: the pool keeps the object and only stops it
    // and moves it back under the shared container.
    EXPECT_FALSE(electro.IsPlaying());
    EXPECT_EQ(electro.GetTransform().Parent(), &containers.ZombieFX());
}

TEST_F(ZombieViewTest, AnEffectThatReturnedByItselfIsNotReturnedAgainByAReset) {
    ZombieView& first = MakeZombie();
    ZombieView& second = MakeZombie({3.0F, 0.0F, 0.0F});
    first.UpdateInfo(shared::ZombieType::Basic, false);
    second.UpdateInfo(shared::ZombieType::Armor, false);
    first.PlayHitFX(shared::ZombieFX::HitPila);
    ZombieFXController* effect = first.ListedFX()[0];
    // The extra 1.1 seconds leave room for the effect to go back after its play time, with nobody
    // asking for it.
    RunSeconds(effect->PlayTime() + 1.1F);
    EXPECT_FALSE(effect->IsTaken());
    EXPECT_TRUE(first.ListedFX().empty()) << "forgotten as it went back";

    // The pool lends its last returned effect first: the second zombie now holds the same one.
    second.PlayHitFX(shared::ZombieFX::HitPila);
    ASSERT_EQ(second.ListedFX().size(), 1U);
    // The rest of the test rests on both zombies having held the same object. With a different
    // one, a wrong second return by the first zombie would go unnoticed.
    ASSERT_EQ(second.ListedFX()[0], effect);
    const tests::LogCapture log(spdlog::level::warn);
    // Both ways of clearing a view are tried on the first zombie. If it still remembered the
    // effect, either would pull it off the second zombie in mid-play.
    first.Reset();
    first.OnResetProgress();
    EXPECT_TRUE(effect->IsTaken()) << "still the second zombie's";
    EXPECT_EQ(effect->GetTransform().Parent(), &second.FXContainer());
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitPila), 1U);
    EXPECT_TRUE(log.Text().empty()) << log.Text();

    second.Reset();
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitPila), 0U);
    // With every effect inactive, the pool has got back all it made, and the shared one was
    // counted once.
    EXPECT_EQ(pools.GetSceneObjectPool<ZombieHitPilaFX>().InactiveCount(),
              pools.GetSceneObjectPool<ZombieHitPilaFX>().TotalCount());
}

TEST_F(ZombieViewTest, AnOrdinaryDeathEffectPlaysOnTheCarrierUnlistedAndReturnsByItself) {
    ZombieView& view = MakeZombie();
    view.UpdateInfo(shared::ZombieType::Basic, false);
    // The result tells whether the zombie went back to its pool, not whether an effect played:
    // here it is false, yet one effect is active.
    EXPECT_FALSE(view.PlayDieFX(shared::ZombieFX::HitStandartDeath)) << "the body stays";
    EXPECT_TRUE(view.ListedFX().empty());
    ASSERT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitStandartDeath), 1U);
    view.Reset();
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitStandartDeath), 1U) << "a reset leaves death effects alone";
    RunSeconds(fxConfig.zombieStandartDeathFX._playTime + 1.1F);
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::HitStandartDeath), 0U);
}

// The rig builds a view without a controller, so nothing can send the zombie back. The call must
// report that with an error and return false, while the effect still starts.
TEST_F(ZombieViewTest, ADeathEffectThatReplacesTheBodySaysSoWhenNoControllerCanReturnTheZombie) {
    ZombieView& view = MakeZombie({2.0F, 0.0F, 3.0F});
    view.UpdateInfo(shared::ZombieType::Acid, false);
    const tests::LogCapture log(spdlog::level::err);
    EXPECT_FALSE(view.PlayDieFX(shared::ZombieFX::AcidFountainDie)) << "no zombie went back";
    EXPECT_NE(log.Text().find("no controller returns the zombie"), std::string::npos) << log.Text();
    EXPECT_EQ(fxPool.ActiveCount(shared::ZombieFX::AcidFountainDie), 1U) << "the effect plays all the same";
}

// ---- with the real zombie object and controller ------------------------------------------------

class ZombieViewOnTheRoadTest : public rig::ZombieField {
protected:
    /// The effect objects at the scene's root: death effects that took a body's place.
    template <typename T>
    [[nodiscard]] T* RootEffect() const {
        // Only roots are searched, so effects hanging on a zombie's carrier are not found. The
        // taken check leaves out those at rest, and null means that none is playing.
        for (engine::SceneObject* root : scene->Roots()) {
            if (auto* effect = root->GetComponent<T>(); effect != nullptr && effect->IsTaken()) {
                return effect;
            }
        }
        return nullptr;
    }
};

TEST_F(ZombieViewOnTheRoadTest, ClipEndsReachTheController) {
    ZombieController& zombie = Spawn(shared::ZombieType::Basic);
    RunSeconds(0.2);
    // Five damage leaves the zombie alive, so it plays the hit clip and walks on; the 1000 further
    // down kills it. Each wait then needs the view to pass the clip's end on to the controller.
    Deal(zombie, {.damage = 5, .hitFx = shared::ZombieFX::HitPila});
    EXPECT_EQ(zombie.CurrentAction(), ZombieAction::HitAndAliveOnGround);
    EXPECT_EQ(zombie.View().ListedFX().size(), 1U);
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::MovingToBarricades, 1.0)) << "the hit clip's end";

    Deal(zombie, {.damage = 1000});
    EXPECT_EQ(zombie.CurrentAction(), ZombieAction::DieOnGround);
    EXPECT_TRUE(RunUntilAction(zombie, ZombieAction::ReturnToPool, 2.0)) << "the death clip's end";
}

TEST_F(ZombieViewOnTheRoadTest, AFireAshDeathLeavesTheRunningPoseInAshWhileTheZombieIsAlreadyPooled) {
    ZombieController& zombie = Spawn(shared::ZombieType::Fire, true, 2.0F, {1.5F, 0.0F, 14.0F});
    RunSeconds(0.37);
    ZombieView& view = zombie.View();
    // A light hit first, so that a listed effect exists for the death to give back.
    Deal(zombie, {.damage = 2, .hitFx = shared::ZombieFX::Fire});
    ASSERT_EQ(view.ListedFX().size(), 1U);
    const ZombiePose running = view.Body().Pose();
    // A default pose would make the later comparison worthless, since an ash body that was never
    // posed would match it as well.
    ASSERT_NE(running, ZombiePose{});
    // Place, turn and lean are copied before the deadly hit, because the zombie is pooled within
    // that call and its transform can't be relied on afterwards.
    const glm::vec3 where = zombie.GetTransform().Position();
    const glm::quat turned = zombie.GetTransform().Rotation();
    const glm::vec3 bodyUp = view.Body().GetTransform().Up();

    Deal(zombie, {.damage = 1000, .dieFx = shared::ZombieFX::FireAshDie});
    EXPECT_TRUE(IsPooled(zombie)) << "back in its pool in the same step";
    EXPECT_TRUE(view.ListedFX().empty()) << "its hit effects went back with it";
    EXPECT_EQ(fxPool->ActiveCount(shared::ZombieFX::Fire), 0U);

    auto* ash = RootEffect<ZombieFireAshDieFX>();
    ASSERT_NE(ash, nullptr);
    const config::ZombieSettings& settings = *config.GetZombieSettings(shared::ZombieType::Fire, true);
    EXPECT_TRUE(IsNear(ash->GetTransform().Position(), where));
    // A quaternion and its negative are the same rotation, hence the absolute value. Together the
    // two bounds hold it within 0.00001 of 1, which means equal turns.
    EXPECT_LT(glm::abs(glm::dot(ash->GetTransform().Rotation(), turned)), 1.0F + 1e-5F);
    EXPECT_GT(glm::abs(glm::dot(ash->GetTransform().Rotation(), turned)), 1.0F - 1e-5F);
    EXPECT_TRUE(IsNear(ash->GetTransform().LossyScale(), settings.scale));
    EXPECT_TRUE(ash->IsAshShown());
    EXPECT_EQ(ash->AshBody().Pose(), running);
    // The pose alone is relative to its object. Comparing the up direction in the world also
    // covers the turn taken over from the zombie.
    EXPECT_TRUE(IsNear(ash->AshBody().GetTransform().Up(), bodyUp, 1e-4F)) << "the same lean in the world";
    EXPECT_EQ(ash->AshBody().Colour(), settings.ashDieMaterial);

    RunSeconds(0.5);
    // The pose must stay exactly equal while time runs, so no clip may go on driving the ash body.
    EXPECT_EQ(ash->AshBody().Pose(), running) << "frozen";
    RunSeconds(static_cast<double>(ash->PlayTime()) + 1.0);
    EXPECT_FALSE(ash->IsTaken());
    EXPECT_EQ(fxPool->ActiveCount(shared::ZombieFX::FireAshDie), 0U);
}

}  // namespace
}  // namespace gravetap::zombies
