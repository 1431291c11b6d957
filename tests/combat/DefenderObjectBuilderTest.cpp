// The eight defenders put together from the shipped looks, animator states and roster on the
// authored battlefield: each gets its own controller, stays hidden until hired, shows the model of
// the weapon it holds, knows every state its controller plays, and fights what walks into its area.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ShippedData.h"
#include "app/map/BattlefieldBuilder.h"
#include "app/map/BattlefieldMap.h"
#include "engine/animation/AnimationClipSet.h"
#include "engine/animation/Animator.h"
#include "engine/config/ConfigError.h"
#include "engine/enums/EnumNames.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "game/combat/AnimalController.h"
#include "game/combat/AnimalStates.h"
#include "game/combat/CharView.h"
#include "game/combat/CharViewDoubleWeapon.h"
#include "game/combat/CharacterAttackArea.h"
#include "game/combat/CharacterMuzzle.h"
#include "game/combat/DefenderBody.h"
#include "game/combat/DefenderLooks.h"
#include "game/combat/DefenderObjectBuilder.h"
#include "game/combat/TankController.h"
#include "game/combat/TankModel.h"
#include "game/combat/TankView.h"
#include "game/combat/TankistController.h"
#include "game/combat/TankistModel.h"
#include "game/combat/TankistView.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "tests/combat/EmptyPuzzleGrades.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/save/ProfileManager.h"
#include "game/zombies/CharacterAnimationQueue.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/TempFolder.h"

namespace gravetap::combat {
namespace {

using zombies::CharacterAnimation;

/// What each animal's controller is and which states it plays for a weapon index.
struct AnimalRow {
    shared::Character character;
    // Points at the type information of the concrete controller class. Such objects last for the
    // whole program, so the pointer never dangles.
    const std::type_info* controller;
    // Both functions take a weapon index and return the animation to play. The noexcept is part of
    // the pointer type, so a controller function declared without it would not compile here.
    CharacterAnimation (*idle)(int) noexcept;
    CharacterAnimation (*shot)(int) noexcept;
};

// Works for a controller class with static IdleAnimation and ShotAnimation functions. The row
// takes them from the class itself, so the tests follow its choice of states instead of repeating
// it.
template <typename Controller>
constexpr AnimalRow Row(shared::Character character) {
    return {character, &typeid(Controller), &Controller::IdleAnimation, &Controller::ShotAnimation};
}

// The order matters beyond the loops: SmallLooks writes its defenders in this order, and the
// broken cases address them by number. Index 0 is Panda, 1 is Kitty and 7 is Mole. The size is
// also compared with the map's places and the shipped looks.
const std::array<AnimalRow, 8> Animals{{
    Row<PandaController>(shared::Character::Panda),
    Row<KittyController>(shared::Character::Kitty),
    Row<LizardController>(shared::Character::Lizard),
    Row<RacoonController>(shared::Character::Racoon),
    Row<PigController>(shared::Character::Pig),
    Row<HedgehogController>(shared::Character::Hedgehog),
    Row<SquirrelContorller>(shared::Character::Squirrel),
    Row<MoleController>(shared::Character::Mole),
}};

std::filesystem::path DataRoot() {
    return app::ShippedDataDir();
}

// Reads the shipped states instead of a test copy, so an edit to that data file can fail the tests
// here.
engine::AnimationClipSet LoadDefenderStates() {
    return engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(DataRoot() / "animation" / "defender.json"));
}

// Returns the first event of that name, or null when the state has none. The pointer leads into
// the state's own list and is valid as long as the clip set is.
const engine::AnimationEvent* FindEvent(const engine::AnimatorState& state, std::string_view name) {
    for (const engine::AnimationEvent& event : state.events) {
        if (event.name == name) {
            return &event;
        }
    }
    return nullptr;
}

// Looks at direct children only and returns null when none has the name. An object deeper in the
// tree is not found.
engine::SceneObject* ChildNamed(const engine::SceneObject& parent, std::string_view name) {
    for (const engine::Transform* child : parent.GetTransform().Children()) {
        if (child->Owner().Name() == name) {
            return &child->Owner();
        }
    }
    return nullptr;
}

// The fixture for builder tests: the shipped roster, looks, states and map on the projectile
// field. Build, BuildTankist and BuildTank each put one fighter on its place from the map, and
// Hire then arms it. Unlike DefenderField, nothing here steps the controllers, so a test that
// needs them to act has to call OnFixedUpdate itself.
class DefenderObjects : public rig::ProjectileField {
protected:
    // The map is declared before battlefield, so it is already loaded when this initialiser builds
    // from it. The scene, meshes and world come from the base fixture.
    DefenderObjects() : battlefield(app::BattlefieldBuilder(*scene, meshes, world).Build(map)) {}
    ~DefenderObjects() override {
        // The defenders hold this fixture's factories and looks, which go before the scene does.
        scene->Destroy(*battlefield.root);
        // Carries out the destruction now. Left for later, it could come after the members the
        // defenders refer to have gone.
        scene->FlushDestroyed();
    }

    [[nodiscard]] CharController::Services Services() {
        // The HUD, the ricochet effects and the shot sound are not set, so the defenders here are
        // built without them.
        return {.modelFactory = modelFactory,
                .characters = characters,
                .animationPool = animation.animationPool,
                .queueFactory = queues,
                .damageFactory = damageFactory,
                .dotFactory = dotFactory,
                .projectiles = *projectilePool,
                .physics = world,
                .gameConfig = gameConfig};
    }

    // Finds the place by character and returns a reference into the battlefield. A character
    // without a place throws, which ends the test with a clear reason.
    [[nodiscard]] const world::DefenderPlace& PlaceOf(shared::Character character) const {
        for (const world::DefenderPlace& place : battlefield.defenders) {
            if (place.character == character) {
                return place;
            }
        }
        throw std::out_of_range("no place on the map");
    }

    CharController& Build(shared::Character character) { return builder.Build(PlaceOf(character), Services()); }
    CharController& BuildTankist() {
        // The tankist's place is optional on the map and is dereferenced unchecked here. The test
        // that uses this first asserts that it is present.
        return builder.BuildTankist(*battlefield.tankist, Services(), tankistModels);
    }
    TankController& BuildTank() {
        return builder.BuildTank(
            *battlefield.tank, Services(),
            DefenderObjectBuilder::TankParts{
                .tank = {.tankFactory = tankModels, .scheduler = scheduler, .signals = *signals},
                .view = {.tweens = tweens}});
    }

    static void Hire(CharController& controller, int weaponIndex) {
        // Takes the weapon from the data of the controller's own model, so the same helper serves
        // the animals, the tankist and the tank. The index must exist in that row.
        controller.OnBuyCharacter(*controller.Model().Data()->GetWeaponData(weaponIndex), {});
    }

    static DefenderBody& BodyOf(const CharController& controller) {
        // Dereferences the result, so the controller must come from one of the build helpers. It
        // is also called while the view is still hidden, so the search has to reach inactive
        // children.
        return *controller.Owner().GetComponentInChildren<DefenderBody>();
    }
    static engine::Animator& AnimatorOf(const CharController& controller) {
        return *controller.Owner().GetComponentInChildren<engine::Animator>();
    }

    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    config::CharacterConfigAsset characters = config::CharacterConfigAsset::Load(ConfigFolder());
    config::GameConfig gameConfig = config::GameConfig::Load(ConfigFolder());
    progression::MacroUpgradeTable milestones =
        progression::MacroUpgradeTable::Load(ConfigFolder(), gameConfig.macroUpgrades);
    tests::EmptyPuzzleGrades puzzles;
    // Stands still until a test advances it. Running the loop alone does not let a cooldown pass.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 3, 1, 12)};
    CharModel::Factory modelFactory{{milestones, profile, characters, puzzles, clock}};
    zombies::CharacterAnimationQueue::Factory queues{animation.animationPool};
    TankistModel::Factory tankistModels{{milestones, profile, characters, puzzles, clock}};
    TankModel::Factory tankModels{{milestones, profile, characters, puzzles, clock}};
    DefenderLooks defenderLooks = DefenderLooks::Load(ConfigFolder());
    engine::AnimationClipSet states = LoadDefenderStates();
    app::BattlefieldMap map = app::BattlefieldMap::FromFile(DataRoot() / "map" / "battlefield.json");
    app::Battlefield battlefield;
    // Comes last because ServicesWith refers to the looks, states and characters declared above
    // it.
    DefenderObjectBuilder builder{ServicesWith(defenderLooks)};

    /// The builder's services on this field, with `otherLooks` in place of the authored ones.
    DefenderObjectBuilder::Services ServicesWith(const DefenderLooks& otherLooks) {
        return {.scene = *scene,
                .meshes = meshes,
                .particles = particles,
                .time = loop.Time(),
                .looks = otherLooks,
                .clips = states,
                .random = random,
                .signals = *signals,
                .mapData = mapData,
                .characters = characters};
    }
};

// For each weapon in the shipped roster, looks up the states that the controller itself names. A
// weapon added to the roster without authored animations fails here, and the trace gives the
// animal and the index.
TEST(DefenderStates, EveryStateAControllerPlaysIsAuthoredWithItsShotEvents) {
    const engine::AnimationClipSet states = LoadDefenderStates();
    const config::CharacterConfigAsset characters = config::CharacterConfigAsset::Load(DataRoot() / "config");
    for (const AnimalRow& animal : Animals) {
        const int weapons = characters.GetCharacterData(animal.character).GetWeaponsCount();
        for (int index = 0; index < weapons; ++index) {
            SCOPED_TRACE(engine::EnumName(animal.character) + " weapon " + std::to_string(index));
            const engine::AnimatorState* idle = states.FindState(engine::EnumName(animal.idle(index)));
            // Has to be an ASSERT, because the next line follows the pointer. The same holds for
            // the shot state and both events below.
            ASSERT_NE(idle, nullptr);
            EXPECT_TRUE(idle->clip->isLooping);
            const engine::AnimatorState* shot = states.FindState(engine::EnumName(animal.shot(index)));
            ASSERT_NE(shot, nullptr);
            EXPECT_FALSE(shot->clip->isLooping) << "its end finishes the queued step";
            // Shorter than the shortest cooldown, so a shot is over before the next begins.
            EXPECT_GE(shot->clip->length, 0.3F);
            // The two bounds keep each shot clip between 0.3 and 0.6 seconds.
            EXPECT_LE(shot->clip->length, 0.6F);
            const engine::AnimationEvent* moment = FindEvent(*shot, CharView::ShotAnimationEvent);
            const engine::AnimationEvent* end = FindEvent(*shot, CharView::ShotEndedEvent);
            ASSERT_NE(moment, nullptr);
            ASSERT_NE(end, nullptr);
            EXPECT_GT(moment->time, 0.0F);
            EXPECT_LT(moment->time, end->time);
            // Together with the checks above, this demands 0 < moment < end < length. In a clip of
            // 0.4 s, events at 0.1 and 0.3 pass, while an end event at 0.4 fails.
            EXPECT_LT(end->time, shot->clip->length) << "the muzzles stop before the state ends";
        }
    }
}

// Does for the tank's crew what the test above does for the animals, with the states taken from
// TankForcesTable. Each fighter is checked for its usual idle and shot only, not for each weapon
// index.
TEST(DefenderStates, TheTankForcesStatesAreAuthoredAndTheirLeavingOnesEndWithTheTimerEvent) {
    const engine::AnimationClipSet states = LoadDefenderStates();
    for (const AnimalStates& fighter : TankForcesTable) {
        SCOPED_TRACE(engine::EnumName(fighter.animal));
        const engine::AnimatorState* idle = states.FindState(engine::EnumName(fighter.usual.idle));
        ASSERT_NE(idle, nullptr);
        EXPECT_TRUE(idle->clip->isLooping);
        const engine::AnimatorState* shot = states.FindState(engine::EnumName(fighter.usual.shot));
        ASSERT_NE(shot, nullptr);
        EXPECT_FALSE(shot->clip->isLooping);
        const engine::AnimationEvent* moment = FindEvent(*shot, CharView::ShotAnimationEvent);
        const engine::AnimationEvent* end = FindEvent(*shot, CharView::ShotEndedEvent);
        ASSERT_NE(moment, nullptr);
        ASSERT_NE(end, nullptr);
        EXPECT_LT(moment->time, end->time);
        EXPECT_LT(end->time, shot->clip->length);
    }
    // The two states played when the boost is over. Neither may loop, since a looping state would
    // have no end for its event to mark.
    for (const CharacterAnimation leaving :
         {CharacterAnimation::TankistHide, CharacterAnimation::TankHatchReturn}) {
        SCOPED_TRACE(engine::EnumName(leaving));
        const engine::AnimatorState* state = states.FindState(engine::EnumName(leaving));
        ASSERT_NE(state, nullptr);
        EXPECT_FALSE(state->clip->isLooping) << "it has an end";
        const engine::AnimationEvent* ended = FindEvent(*state, CharView::TimerEndedEvent);
        ASSERT_NE(ended, nullptr);
        // Unlike the shot-end event, which must come before the end of its clip, this one has to
        // sit exactly on it.
        EXPECT_FLOAT_EQ(ended->time, state->clip->length) << "at the very end";
    }
}

// Follows the tankist through a whole boost: built hidden, hired into its idle, then sent away.
// The important point is that the view stays active while the hide state plays and goes only after
// it.
TEST_F(DefenderObjects, TheTankistIsHiddenUntilHiredAndLeavesThroughItsHideState) {
    ASSERT_TRUE(battlefield.tankist.has_value());
    CharController& tankist = BuildTankist();
    // Applied to a reference to a polymorphic object, typeid gives the class that was really built
    // and not the declared CharController.
    EXPECT_EQ(typeid(tankist), typeid(TankistController));
    EXPECT_EQ(typeid(tankist.View()), typeid(TankistView));
    EXPECT_EQ(&tankist.Owner(), battlefield.tankist->root);
    EXPECT_FALSE(tankist.View().Owner().ActiveSelf());
    EXPECT_EQ(BodyOf(tankist).Hatch(), nullptr);

    Hire(tankist, 0);
    EXPECT_TRUE(tankist.View().Owner().ActiveSelf());
    EXPECT_TRUE(BodyOf(tankist).MainHand().weapons[0]->ActiveSelf());
    ASSERT_NE(AnimatorOf(tankist).CurrentState(), nullptr);
    EXPECT_EQ(AnimatorOf(tankist).CurrentState()->name, "TankistIdle");

    // For the animals ResetOnNight hides the view at once; for the tankist it only starts the hide
    // state.
    tankist.ResetOnNight();  // the boost's end
    EXPECT_EQ(AnimatorOf(tankist).CurrentState()->name, "TankistHide");
    EXPECT_TRUE(tankist.View().Owner().ActiveSelf()) << "still climbing back in";
    // Must be longer than the authored TankistHide clip, or the check below comes too early.
    RunSeconds(1.0);
    EXPECT_FALSE(tankist.View().Owner().ActiveSelf()) << "gone at the end of its state";
}

// The tank differs from the others in that its view and shadow show without hiring. The boost
// changes only the hatch and the animation: the hatch model is hidden while open and shown again
// once the return state has finished.
TEST_F(DefenderObjects, TheTankStandsFromTheStartWithItsHatchShutWhichOpensForTheBoost) {
    ASSERT_TRUE(battlefield.tank.has_value());
    TankController& tank = BuildTank();
    EXPECT_EQ(typeid(tank.View()), typeid(TankView));
    EXPECT_EQ(&tank.Owner(), battlefield.tank->root);
    EXPECT_TRUE(tank.View().Owner().ActiveSelf()) << "on the field unhired";
    EXPECT_TRUE(ChildNamed(tank.Owner(), DefenderObjectBuilder::ShadowName)->ActiveSelf());
    engine::SceneObject* hatch = BodyOf(tank).Hatch();
    ASSERT_NE(hatch, nullptr);
    EXPECT_TRUE(hatch->ActiveSelf());
    EXPECT_FALSE(tank.IsPurchased());

    // The timer starts before the hire, so the check below proves that the timer alone opens the
    // hatch.
    tank.OnTimerStarted(shared::TimerType::Tank);
    EXPECT_FALSE(hatch->ActiveSelf()) << "open for the boost";
    Hire(tank, 0);
    EXPECT_EQ(AnimatorOf(tank).CurrentState()->name, "TankIdle");

    // The hatch must still be hidden right after this call: the return state has begun but has not
    // reached its end.
    tank.OnTimerEnded(shared::TimerType::Tank);
    EXPECT_EQ(AnimatorOf(tank).CurrentState()->name, "TankHatchReturn");
    EXPECT_FALSE(hatch->ActiveSelf());
    // Must cover the whole authored TankHatchReturn clip. A longer clip needs a longer wait here.
    RunSeconds(0.7);
    EXPECT_TRUE(hatch->ActiveSelf()) << "shut at the end of its state";
    EXPECT_TRUE(tank.View().Owner().ActiveSelf());
}

TEST_F(DefenderObjects, EachAnimalGetsItsControllerAndStaysHiddenUntilHired) {
    // Stops the test if the map and the Animals table do not have the same number of entries, so a
    // place added to the map cannot go unchecked.
    ASSERT_EQ(battlefield.defenders.size(), Animals.size());
    for (const AnimalRow& animal : Animals) {
        SCOPED_TRACE(engine::EnumName(animal.character));
        CharController& controller = Build(animal.character);
        EXPECT_EQ(typeid(controller), *animal.controller);
        EXPECT_EQ(controller.GetCharacter(), animal.character);
        // Compares addresses: the controller has to sit on the root object the map made for this
        // place, not on a new one. The next check does the same for the attack area.
        EXPECT_EQ(&controller.Owner(), PlaceOf(animal.character).root);
        EXPECT_EQ(&controller.AttackArea().Owner(), PlaceOf(animal.character).attackArea);
        EXPECT_FALSE(controller.View().Owner().ActiveSelf());
        EXPECT_FALSE(ChildNamed(controller.Owner(), DefenderObjectBuilder::ShadowName)->ActiveSelf());
        // The area must stay active even though the view is hidden, because an inactive one would
        // miss zombies that walked in before the hire.
        EXPECT_TRUE(controller.AttackArea().Owner().ActiveInHierarchy())
            << "an unhired defender's area keeps count";
        // The cast gives null for any other kind of view, so this comes out true for Kitty and
        // false for the other seven.
        const bool isDoubleHanded = dynamic_cast<CharViewDoubleWeapon*>(&controller.View()) != nullptr;
        EXPECT_EQ(isDoubleHanded, animal.character == shared::Character::Kitty);
    }
}

// Goes through each weapon of each animal on one controller, hiring and resetting in turn, so it
// also covers a second hire after a reset.
TEST_F(DefenderObjects, HiringShowsOnlyTheWeaponHeldAndIdlesInItsState) {
    for (const AnimalRow& animal : Animals) {
        CharController& controller = Build(animal.character);
        const DefenderBody& body = BodyOf(controller);
        const int weapons = characters.GetCharacterData(animal.character).GetWeaponsCount();
        // The models are indexed by weapon number below, so the counts must agree before the loop
        // starts.
        ASSERT_EQ(body.MainHand().weapons.size(), static_cast<std::size_t>(weapons));
        for (int index = 0; index < weapons; ++index) {
            SCOPED_TRACE(engine::EnumName(animal.character) + " weapon " + std::to_string(index));
            Hire(controller, index);
            EXPECT_TRUE(controller.View().Owner().ActiveSelf());
            for (int other = 0; other < weapons; ++other) {
                const auto slot = static_cast<std::size_t>(other);
                // Exactly one model may be active. With weapon 1 of 4 held, models 0, 2 and 3 have
                // to be hidden and model 1 shown.
                EXPECT_EQ(body.MainHand().weapons[slot]->ActiveSelf(), other == index) << "model " << other;
                // Only some bodies have a second hand. Where there is one, its models use the same
                // numbering as the main hand.
                if (!body.SecondHand().weapons.empty()) {
                    EXPECT_EQ(body.SecondHand().weapons[slot]->ActiveSelf(), other == index)
                        << "second " << other;
                }
            }
            // Compares pointers, which also covers a weapon without a muzzle: both sides are then
            // null.
            EXPECT_EQ(controller.View().MainMuzzle(),
                      body.MainHand().muzzles[static_cast<std::size_t>(index)]);
            const engine::AnimatorState* state = AnimatorOf(controller).CurrentState();
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(state->name, engine::EnumName(animal.idle(index)));
            // Returns the defender to its hidden state, so the next weapon starts from the same
            // point as the first.
            controller.ResetOnNight();
            EXPECT_FALSE(controller.View().Owner().ActiveSelf());
        }
    }
}

// Checks the direction of the first particle system of each muzzle on the main hand.
TEST_F(DefenderObjects, MuzzlesFlashForwardFromTheWeaponsMouth) {
    for (const AnimalRow& animal : Animals) {
        const CharController& controller = Build(animal.character);
        for (const CharacterMuzzle* muzzle : BodyOf(controller).MainHand().muzzles) {
            // A weapon without a flash keeps a null entry in the list, so the muzzles stay in step
            // with the weapon indices.
            if (muzzle == nullptr) {
                continue;  // a bat does not flash
            }
            ASSERT_FALSE(muzzle->Particles().empty());
            const glm::vec3 up = muzzle->Particles()[0]->GetTransform().Up();
            // The up axis has length 1, so a z of 1 leaves nothing for x and y. The tolerance of
            // 0.0001 allows a tilt of less than one degree.
            EXPECT_NEAR(up.z, 1.0F, 1e-4F)
                << engine::EnumName(animal.character) << " flashes towards the road";
        }
    }
}

TEST_F(DefenderObjects, EveryAttackAreaTakesInAZombieWalkingDownTheRoad) {
    std::vector<CharController*> defenders;
    for (const AnimalRow& animal : Animals) {
        defenders.push_back(&Build(animal.character));
    }
    // Nobody is hired in this test, so the areas only keep count and the zombie walks on unharmed.
    zombies::ZombieController& zombie =
        Spawn(shared::ZombieType::Basic, false, 4.0F, glm::vec3{0.0F, 0.0F, 40.0F}, 1000000);
    // At speed 4 the zombie covers about 0.8 units in this time, so it is still close to its start
    // at z 40, yet the physics has had steps in which to report a wrong contact.
    RunSeconds(0.2);
    for (CharController* defender : defenders) {
        EXPECT_FALSE(defender->AttackArea().Contains(zombie)) << "still beyond every range";
    }
    const bool inEveryArea = RunUntil(
        [&] {
            // All areas must contain the zombie at the same moment. It is not enough that each one
            // holds it at some point of the walk, so the areas need a common stretch of road.
            return std::all_of(defenders.begin(), defenders.end(), [&](CharController* defender) {
                return defender->AttackArea().Contains(zombie);
            });
        },
        15.0);
    EXPECT_TRUE(inEveryArea);
}

// Runs the whole chain from the animation to the kill. The payment in gold is the sign that the
// shot was fired, flew and hit.
TEST_F(DefenderObjects, AHiredDefenderShootsAtTheShotMomentOfItsAnimation) {
    CharController& panda = Build(shared::Character::Panda);
    Hire(panda, 0);
    Spawn(shared::ZombieType::Basic, false, 4.0F, glm::vec3{0.0F, 0.0F, 30.0F},
          1);  // one hit kills and pays
    // The roster drives the controllers every physics step; the cooldown runs on the clock.
    bool hasKicked = false;
    const bool isHit = RunUntil(
        [&] {
            // RunUntil drives only the loop. The manual clock is moved by the same step here, so
            // cooldown and animation advance together.
            clock.Advance(engine::TimeSpan::FromSeconds(Step));
            panda.OnFixedUpdate();
            // The lean lasts only for part of the shot, so it is sampled on each step and
            // remembered. A look at the pose after the loop could find the body at rest again.
            hasKicked = hasKicked || BodyOf(panda).CurrentPose().leanBack > 0.0F;
            return gold.Payments() > 0;
        },
        10.0);
    ASSERT_TRUE(isHit);
    EXPECT_TRUE(hasKicked) << "the body follows the shot state up to the shot moment";
    ASSERT_NE(panda.View().MainMuzzle(), nullptr);
    // Looked at right after the payment, so the flash particles have to outlast the flight of the
    // shot.
    EXPECT_TRUE(panda.View().MainMuzzle()->Particles()[0]->IsAlive()) << "the muzzle flashed with the shot";
}

// PoseAt takes whether the state loops and how far through it is, from 0 to 1. Both kinds must
// give exactly the default pose at both ends, with no tolerance, so the body does not jump when
// one state follows another.
TEST(DefenderBodyPose, IdlesBreatheAndShotsKickAndSettle) {
    for (const bool isLooping : {true, false}) {
        EXPECT_EQ(DefenderBody::PoseAt(isLooping, 0.0F), DefenderBody::Pose{}) << "starts at rest";
        EXPECT_EQ(DefenderBody::PoseAt(isLooping, 1.0F), DefenderBody::Pose{}) << "ends at rest";
    }
    // Halfway through, an idle only lifts the body; the lean has to be exactly zero.
    EXPECT_GT(DefenderBody::PoseAt(true, 0.5F).offset.y, 0.0F);
    EXPECT_EQ(DefenderBody::PoseAt(true, 0.5F).leanBack, 0.0F);
    const DefenderBody::Pose kick = DefenderBody::PoseAt(false, 0.4F);
    EXPECT_GT(kick.leanBack, 0.0F);
    EXPECT_LT(kick.offset.z, 0.0F) << "pushed back, away from the road";
}

// ---- refusals -----------------------------------------------------------------------------------

TEST_F(DefenderObjects, APlaceItCannotFightFromIsRefused) {
    // The places are copied and then changed, so the fixture's own battlefield stays whole. Each
    // copy still points at the real root object, which the checks at the end rely on.
    world::DefenderPlace withoutSplash = PlaceOf(shared::Character::Panda);
    withoutSplash.splashArea = nullptr;
    world::DefenderPlace hand = PlaceOf(shared::Character::Racoon);
    // The rest of this place is still the valid one of Racoon, so the character alone must cause
    // the refusal.
    hand.character = shared::Character::Hand;
    world::DefenderPlace withoutArea = PlaceOf(shared::Character::Mole);
    withoutArea.attackArea = nullptr;
    // The tank's place is complete, but Build is meant for the animals and has to turn it down.
    for (const world::DefenderPlace& place : {withoutSplash, hand, withoutArea, *battlefield.tank}) {
        EXPECT_THROW(static_cast<void>(builder.Build(place, Services())), std::invalid_argument)
            << engine::EnumName(place.character);
    }
    EXPECT_THROW(
        static_cast<void>(builder.BuildTankist(PlaceOf(shared::Character::Kitty), Services(), tankistModels)),
        std::invalid_argument);
    world::DefenderPlace tankWithoutArea = *battlefield.tank;
    tankWithoutArea.attackArea = nullptr;
    // The first place belongs to the wrong fighter and the second is the right one without its
    // area, so both the character and the parts are checked.
    for (const world::DefenderPlace& place : {*battlefield.tankist, tankWithoutArea}) {
        EXPECT_THROW(static_cast<void>(builder.BuildTank(
                         place, Services(),
                         {.tank = {.tankFactory = tankModels, .scheduler = scheduler, .signals = *signals},
                          .view = {.tweens = tweens}})),
                     std::invalid_argument)
            << engine::EnumName(place.character);
    }
    // The refused places shared this root, so a view child here would mean that building had begun
    // before the place was checked. The same goes for the tank below.
    EXPECT_EQ(ChildNamed(*PlaceOf(shared::Character::Panda).root, DefenderObjectBuilder::ViewName), nullptr)
        << "nothing was half built";
    EXPECT_EQ(ChildNamed(*battlefield.tank->root, DefenderObjectBuilder::ViewName), nullptr);
}

// Edits the shipped looks in two ways, with no tank at all and with no hatch. Both texts are read
// outside the EXPECT_THROW, so the reader must accept them and the refusal must come from
// BuildTank.
TEST_F(DefenderObjects, ATankWithoutLooksOrWithoutAHatchIsRefused) {
    std::ifstream file(ConfigFolder() / DefenderLooks::FileName);
    const nlohmann::json text = nlohmann::json::parse(file);
    nlohmann::json withoutHatch = text;
    nlohmann::json withoutTank = text;
    // The list is emptied and filled again with the other entries, which leaves the text that is
    // being looped over unchanged.
    withoutTank["defenders"] = nlohmann::json::array();
    for (const nlohmann::json& entry : text["defenders"]) {
        if (entry["character"] != "Tank") {
            withoutTank["defenders"].push_back(entry);
        }
    }
    for (nlohmann::json& entry : withoutHatch["defenders"]) {
        // Erasing a key that an object lacks does nothing, so the entries without a hatch need no
        // check.
        entry.erase("hatch");
    }
    for (const nlohmann::json& otherText : {withoutHatch, withoutTank}) {
        const DefenderLooks other =
            DefenderLooks::Read(engine::ConfigReader::FromText(otherText.dump(), "looks.json"));
        DefenderObjectBuilder otherBuilder{ServicesWith(other)};
        EXPECT_THROW(static_cast<void>(otherBuilder.BuildTank(
                         *battlefield.tank, Services(),
                         {.tank = {.tankFactory = tankModels, .scheduler = scheduler, .signals = *signals},
                          .view = {.tweens = tweens}})),
                     std::invalid_argument);
    }
}

// The reader knows nothing of the roster and accepts a Racoon with one model too few. Only the
// builder, which has both, can see that the counts differ.
TEST_F(DefenderObjects, LooksWhoseWeaponsDoNotMatchTheRowAreRefused) {
    std::ifstream file(ConfigFolder() / DefenderLooks::FileName);
    nlohmann::json text = nlohmann::json::parse(file);
    for (nlohmann::json& entry : text["defenders"]) {
        if (entry["character"] == "Racoon") {
            // Drops the last model, so the ones that remain keep their weapon numbers.
            entry["weapons"].erase(entry["weapons"].size() - 1);
        }
    }
    const DefenderLooks fewerModels =
        DefenderLooks::Read(engine::ConfigReader::FromText(text.dump(), "looks.json"));
    DefenderObjectBuilder shortOfModels{ServicesWith(fewerModels)};
    EXPECT_THROW(static_cast<void>(shortOfModels.Build(PlaceOf(shared::Character::Racoon), Services())),
                 std::invalid_argument);
}

/// A small valid looks file; the cases below break one field of it at a time.
nlohmann::json SmallLooks() {
    // Starts with an empty list of defenders, which the loop below fills with one entry per
    // animal.
    nlohmann::json looks = nlohmann::json::parse(R"({
        "shadowColour": "#1F2919",
        "muzzleFlashes": {"Bullet": [
            {"maxParticles": 8, "burstCount": 4, "emissionRate": 0, "lifetime": 0.1, "speedMin": 1, "speedMax": 2,
             "spreadAngle": 20, "emitRadius": 0, "gravity": 0, "startSize": 0.1, "endSize": 0,
             "startColour": "#FFE680", "endColour": "#FF9933", "startAlpha": 1, "endAlpha": 0}]},
        "defenders": []
    })");
    // One entry shared by all animals. The barrel is 0.4 long and centred at 0.2, so it ends at
    // 0.4, and the muzzle sits just in front of it at 0.42. There is a single weapon, and no hatch
    // or second hand.
    const nlohmann::json defender = nlohmann::json::parse(R"({
        "shadowWidth": 1,
        "body": [{"name": "Torso", "shape": "Capsule", "radius": 0.3, "height": 0.8, "position": [0, 0.4, 0],
                  "colour": "#FFFFFF"}],
        "weapons": [{"position": [0.2, 0.6, 0.3],
                     "parts": [{"name": "Barrel", "shape": "Box", "size": [0.1, 0.1, 0.4], "position": [0, 0, 0.2],
                                "colour": "#333333", "rotation": [0, 0, 0]}],
                     "muzzle": {"flash": "Bullet", "position": [0, 0, 0.42]}}]
    })");
    // Entries follow the order of Animals, so an index in a broken case also decides which animal
    // it touches: /defenders/7 is Mole.
    for (const AnimalRow& animal : Animals) {
        nlohmann::json entry = defender;
        entry["character"] = engine::EnumName(animal.character);
        looks["defenders"].push_back(std::move(entry));
    }
    return looks;
}

// Shows that the small file is valid before it is damaged. Without this, a broken case could be
// refused for a reason that has nothing to do with its own change.
TEST(DefenderLooksFile, TheSmallFileAndTheShippedOneRead) {
    const DefenderLooks small =
        DefenderLooks::Read(engine::ConfigReader::FromText(SmallLooks().dump(), "looks.json"));
    ASSERT_NE(small.Find(shared::Character::Mole), nullptr);
    // The muzzle names its flash only as Bullet. One particle entry here shows that the name was
    // resolved to the list under muzzleFlashes.
    EXPECT_EQ(small.Find(shared::Character::Mole)->weapons[0].muzzle->particles.size(), 1U);
    EXPECT_EQ(small.Find(shared::Character::Hand), nullptr);
    const DefenderLooks shipped = DefenderLooks::Load(DataRoot() / "config");
    EXPECT_EQ(shipped.All().size(), Animals.size() + 2) << "and the tankist and the tank";
}

// One damaged field and the place where the reader must report it. The field is given twice, as a
// JSON pointer for the edit and in the dotted form the error uses: /defenders/0/character becomes
// defenders[0].character.
struct BrokenLooksCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    std::string name;
    nlohmann::json::json_pointer field;
    nlohmann::json value;  // null removes the field
    std::string expectedField;
};

class BrokenLooks : public ::testing::TestWithParam<BrokenLooksCase> {};

// Damages a fresh copy of the small file, reads it, and expects a ConfigError that names both the
// file and the field. An exception of any other type is not caught here and fails the test.
TEST_P(BrokenLooks, IsRefusedNamingTheFileAndTheField) {
    const BrokenLooksCase& broken = GetParam();
    nlohmann::json looks = SmallLooks();
    if (broken.value.is_null()) {
        // Removal goes through the parent, since a value cannot erase itself. For /defenders/7
        // that is the defenders array, for /shadowColour it is the whole document.
        nlohmann::json& parent = looks[broken.field.parent_pointer()];
        if (parent.is_array()) {
            // An array erases by position and the pointer holds its last part as text, so it has
            // to be turned into a number first.
            parent.erase(std::stoul(broken.field.back()));
        } else {
            parent.erase(broken.field.back());
        }
    } else {
        // Also adds a field that is not there yet, which is how the hatch and the second hand get
        // into the file.
        looks[broken.field] = broken.value;
    }
    try {
        static_cast<void>(DefenderLooks::Read(engine::ConfigReader::FromText(looks.dump(), "looks.json")));
        // Reached only if the reader threw nothing.
        FAIL() << "the looks were accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), "looks.json");
        EXPECT_EQ(error.Field(), broken.expectedField) << error.what();
    }
}

using Pointer = nlohmann::json::json_pointer;
// Two valid weapons with one box each. As a second hand they clash with the single main weapon of
// the small file. The parts of the first also serve as a well-formed hatch, so that case can fail
// only because an animal carries one.
const nlohmann::json SecondHand = nlohmann::json::parse(R"([
    {"position": [0, 0, 0], "parts": [{"name": "A", "shape": "Box", "size": [1, 1, 1], "position": [0, 0, 0],
                                       "colour": "#000000"}]},
    {"position": [0, 0, 0], "parts": [{"name": "B", "shape": "Box", "size": [1, 1, 1], "position": [0, 0, 0],
                                       "colour": "#000000"}]}])");

// Each case breaks a single rule. The capsule has radius 0.3, so its two caps alone take 0.6 and a
// height of 0.5 cannot hold them. The flat box has one side of 0. Turning Mole into a second Panda
// is reported at the entry itself, while removing Mole leaves no entry to blame, so the error
// names the whole list.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenLooks,
    ::testing::Values(
        BrokenLooksCase{"UnknownCharacter", Pointer("/defenders/0/character"), "Bear",
                        "defenders[0].character"},
        BrokenLooksCase{"NotAFighter", Pointer("/defenders/1/character"), "Hand", "defenders[1].character"},
        BrokenLooksCase{"HatchOnAnAnimal", Pointer("/defenders/2/hatch"), SecondHand[0]["parts"],
                        "defenders[2].hatch"},
        BrokenLooksCase{"AnimalTwice", Pointer("/defenders/7/character"), "Panda", "defenders[7].character"},
        BrokenLooksCase{"AnimalMissing", Pointer("/defenders/7"), nullptr, "defenders"},
        BrokenLooksCase{"UnknownShape", Pointer("/defenders/0/body/0/shape"), "Cone",
                        "defenders[0].body[0].shape"},
        BrokenLooksCase{"CapsuleShorterThanItsCaps", Pointer("/defenders/0/body/0/height"), 0.5,
                        "defenders[0].body[0].height"},
        BrokenLooksCase{"FlatBox",
                        Pointer("/defenders/2/weapons/0/parts/0/size"),
                        {0.1, 0, 0.4},
                        "defenders[2].weapons[0].parts[0].size"},
        BrokenLooksCase{"NoBody", Pointer("/defenders/3/body"), nlohmann::json::array(), "defenders[3].body"},
        BrokenLooksCase{"NoWeapons", Pointer("/defenders/3/weapons"), nlohmann::json::array(),
                        "defenders[3].weapons"},
        BrokenLooksCase{"UnknownFlash", Pointer("/defenders/4/weapons/0/muzzle/flash"), "Confetti",
                        "defenders[4].weapons[0].muzzle.flash"},
        BrokenLooksCase{"SecondHandOfAnotherCount", Pointer("/defenders/1/secondWeapons"), SecondHand,
                        "defenders[1].secondWeapons"},
        BrokenLooksCase{"ShadowOfNoWidth", Pointer("/defenders/5/shadowWidth"), 0,
                        "defenders[5].shadowWidth"},
        BrokenLooksCase{"FlashWithBadParticles", Pointer("/muzzleFlashes/Bullet/0/lifetime"), nullptr,
                        "muzzleFlashes.Bullet[0].lifetime"},
        BrokenLooksCase{"NoShadowColour", Pointer("/shadowColour"), nullptr, "shadowColour"}),
    [](const auto& broken) { return broken.param.name; });

}  // namespace
}  // namespace gravetap::combat
