// A defender's view: hidden until hired, the weapon model of the hired weapon alone (both hands for
// a two-handed defender) with its muzzles, flashes between the shot moment and the shot end, hidden
// again by the night, and the log line of a view without animator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleLook.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/CharViewDoubleWeapon.h"
#include "game/combat/CharacterMuzzle.h"
#include "tests/combat/DefenderFieldRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::combat {
namespace {

// Builds hands of weapon models under a bare body object and puts a view on that body. Models from
// the factory play the buyer, so the view is driven directly and no roster is involved.
class CharViewTest : public rig::DefenderField {
protected:
    // One fewer than the weapons in the Squirrel's row, so index 3 is a real weapon without a
    // model here.
    static constexpr int Weapons = 3;

    /// One hand's weapon models with one muzzle flash each.
    struct Hand {
        // The three lists run in parallel: the same index gives a weapon's object, its flash and
        // its muzzle.
        std::vector<engine::SceneObject*> weapons;
        std::vector<engine::ParticleSystem*> flashes;
        std::vector<CharacterMuzzle*> muzzles;
    };

    // Hangs the weapon objects under the holder. The returned Hand only borrows its pointers: the
    // muzzles belong to the fixture and must outlive the view that gets them.
    Hand MakeHand(const char* name, engine::SceneObject& holder) {
        Hand hand;
        for (int index = 0; index < Weapons; ++index) {
            engine::SceneObject& weapon = scene->CreateObject(name + std::to_string(index), &holder.GetTransform());
            hand.weapons.push_back(&weapon);
            hand.flashes.push_back(&weapon.AddComponent<engine::ParticleSystem>(particles, loop.Time(), random,
                                                                                 engine::ParticleLook{}));
            // The unqualified name is the fixture's owning list, not the one in Hand. The braces
            // deduce a vector holding this single flash.
            muzzles.push_back(std::make_unique<CharacterMuzzle>(std::vector{hand.flashes.back()}));
            hand.muzzles.push_back(muzzles.back().get());
        }
        return hand;
    }

    // Init has to come first, because the weapon is looked up in the row that Data returns. The
    // lookup is dereferenced unchecked, so the index must exist in that row.
    std::unique_ptr<CharModel> HiredModel(int weaponIndex) {
        std::unique_ptr<CharModel> model = modelFactory.Create();
        model->Init(shared::Character::Squirrel);
        model->OnBuyCharacter(*model->Data()->GetWeaponData(weaponIndex), {});
        return model;
    }

    // Gives one flag for each weapon in order, so a comparison also catches a model that should be
    // hidden and is not.
    [[nodiscard]] static std::vector<bool> Shown(const std::vector<engine::SceneObject*>& weapons) {
        std::vector<bool> shown;
        for (const engine::SceneObject* weapon : weapons) {
            shown.push_back(weapon->ActiveSelf());
        }
        return shown;
    }

    // Held by pointer, so the addresses handed to the views stay valid while the list grows for
    // the second hand.
    std::vector<std::unique_ptr<CharacterMuzzle>> muzzles;
    engine::SceneObject& body = scene->CreateObject("Body");
    engine::SceneObject& shadow = scene->CreateObject("Shadow");
};

TEST_F(CharViewTest, ShowsTheHiredWeaponAloneInBothHandsAndFlashesItsMuzzlesForTheShot) {
    const Hand first = MakeHand("Right", body);
    const Hand second = MakeHand("Left", body);
    auto& view = body.AddComponent<CharViewDoubleWeapon>(
        shared::Character::Squirrel, CharView::Parts{.shadow = &shadow, .weapons = first.weapons, .muzzles = first.muzzles,
                                             .animator = nullptr},
        second.weapons, second.muzzles);
    // Adding the view is enough to hide body and shadow; nothing was called on it yet.
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_FALSE(shadow.ActiveSelf());

    // The same view is bought for again without a reset, so each pass also checks that the former
    // weapon is hidden: after index 1 the flags must be false, true, false.
    for (int index = 0; index < Weapons; ++index) {
        // The temporary model lives only to the end of this statement.
        view.OnBuyCharacter(*HiredModel(index));
        std::vector<bool> expected(Weapons, false);
        expected[static_cast<std::size_t>(index)] = true;
        EXPECT_EQ(Shown(first.weapons), expected) << index;
        EXPECT_EQ(Shown(second.weapons), expected) << index;
        EXPECT_EQ(view.MainMuzzle(), first.muzzles[static_cast<std::size_t>(index)]);
        EXPECT_EQ(view.AddMuzzle(), second.muzzles[static_cast<std::size_t>(index)]);
        EXPECT_TRUE(body.ActiveSelf() && shadow.ActiveSelf());
    }

    view.OnShotAnimation();
    // The loop ended with index 2, so that weapon's flashes are the ones to play, in both hands.
    EXPECT_TRUE(first.flashes[2]->IsPlaying() && second.flashes[2]->IsPlaying());
    EXPECT_FALSE(first.flashes[1]->IsPlaying()) << "only the muzzles of the weapon in hand";
    view.OnShotEnded();
    EXPECT_FALSE(first.flashes[2]->IsPlaying() || second.flashes[2]->IsPlaying());

    view.ResetOnNight();
    EXPECT_FALSE(body.ActiveSelf() || shadow.ActiveSelf());
}

TEST_F(CharViewTest, AWeaponWithoutModelShowsNoneAndFlashesNothing) {
    const Hand hand = MakeHand("Gun", body);
    auto& view = body.AddComponent<CharView>(
        shared::Character::Squirrel,
        CharView::Parts{.shadow = nullptr, .weapons = hand.weapons, .muzzles = hand.muzzles, .animator = nullptr});
    // A weapon with a model is shown first, so the next buy has to hide it and drop its muzzle.
    view.OnBuyCharacter(*HiredModel(1));
    view.OnBuyCharacter(*HiredModel(3));  // the roster's fourth weapon has no model here
    EXPECT_EQ(Shown(hand.weapons), std::vector<bool>(Weapons, false));
    EXPECT_EQ(view.MainMuzzle(), nullptr);
    EXPECT_EQ(view.AddMuzzle(), nullptr) << "a one-handed view has no second muzzle";
    // With no main muzzle the shot must pass without effect, and the flash of the former weapon
    // must stay dark.
    view.OnShotAnimation();
    EXPECT_FALSE(hand.flashes[1]->IsPlaying());
    EXPECT_TRUE(body.ActiveSelf());
}

TEST_F(CharViewTest, LoadingShowsOnlyAHiredDefender) {
    auto& view = body.AddComponent<CharView>(
        shared::Character::Squirrel, CharView::Parts{.shadow = &shadow, .weapons = {}, .muzzles = {}, .animator = nullptr});
    // Initialised but never bought, which is what the view gets when the save holds an unhired
    // defender.
    std::unique_ptr<CharModel> unhired = modelFactory.Create();
    unhired->Init(shared::Character::Squirrel);
    view.OnDeserialize(*unhired);
    EXPECT_FALSE(body.ActiveSelf() || shadow.ActiveSelf());
    view.OnDeserialize(*HiredModel(0));
    EXPECT_TRUE(body.ActiveSelf() && shadow.ActiveSelf());
}

TEST_F(CharViewTest, WithoutAnimatorPlayingOnlyLogs) {
    auto& view = body.AddComponent<CharView>(
        shared::Character::Mole, CharView::Parts{.shadow = nullptr, .weapons = {}, .muzzles = {}, .animator = nullptr});
    // Opened before the call, so that the line is caught.
    const tests::LogCapture log;
    view.PlayAnimation(zombies::CharacterAnimation::MoleRocketShot);
    EXPECT_NE(log.Text().find("Mole ANIMATOR == NULL"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace gravetap::combat
