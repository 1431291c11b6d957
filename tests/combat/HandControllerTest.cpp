// The Hand fired by touches on a real road with real zombies, seen through a camera: taps, drags and
// still presses against the cooldown, touches on the interface, ground touches near and far from
// zombies, the night and the boost, ground weapons' area attacks, ricochets, the trail and the night
// reset of the weapon.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/files/PersistentStorage.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "game/combat/HandController.h"
#include "game/combat/ITimerState.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/waves/INightState.h"
#include "game/world/CameraManager.h"
#include "tests/combat/HandTestDoubles.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using zombies::ZombieController;
using shared::ZombieType;

// Takes over the handles it is given, so a hit stays readable after the frame that fired it, until
// the test clears the list.
class AreaAttacksDouble final : public IHandAreaAttacks {
public:
    void FireCharacterAOE(shared::DamageInfo::Handle hit) override { fired.push_back(std::move(hit)); }
    std::vector<shared::DamageInfo::Handle> fired;
};

// Checks on every call that the Hand is named as the attacker, so a test using it needs to look
// only at the number and places of the ricochets.
class RicochetsDouble final : public combat::IRicochetEffects {
public:
    void ShowRicochet(shared::Character attacker, const glm::vec3& position) override {
        EXPECT_EQ(attacker, shared::Character::Hand);
        shown.push_back(position);
    }
    std::vector<glm::vec3> shown;
};

// A bare flag the Hand can poll. Setting it does not fire NightActiveChangedSignal, so a test can
// turn the night on and still keep the current weapon; the weapon's return to base is tested by
// firing the signal itself.
class NightDouble final : public waves::INightState {
public:
    [[nodiscard]] bool IsNightActive() const override { return isActive; }
    bool isActive = false;
};


// The expected numbers of the tests come from here: multiplier 2 turns a damage of 2 into 4 under
// the boost, the ricochet cooldown of 1 s allows two ricochets in two seconds of tapping, and the
// dot duration of 3 s is what a burning or acid hit must carry.
config::GameConfig MakeGameConfig() {
    config::GameConfig config;
    config.rockMusic.multiplier = 2;
    config.fxSettings.handRicochetCooldown = 1.0F;
    config.dots.damagePercent = 50;
    config.dots.duration = 3.0F;
    return config;
}

// A Hand wired to real physics, zombies, profile and camera, with doubles for the night, the area
// attacks and the ricochets. Members are built in the order they are declared and many take
// references to those above them, so that order must be kept: the Hand comes last because Services
// hands it nearly all the others, and it is also the first to be destroyed. Time moves only when a
// test advances the clock.
class HandControllerTest : public rig::ProjectileField {
protected:
    /// The shipped Hand: damage 2 with its base weapon, a quarter of a second between shots.
    static constexpr long BaseDamage = 2;
    static constexpr TimeSpan BaseCooldown = TimeSpan::FromTicks(2'500'000);

    HandControllerTest() {
        // The ground touch tests are laid out around this radius: touches 1.2 m and about 1.35 m
        // from a zombie strike, one 3 m away does not.
        roster.handAttackSphereRadius = 1.5F;
        cameraObject.GetTransform().SetPosition({0.0F, 8.0F, -4.0F});
        cameraObject.GetTransform().LookAt({0.0F, 0.0F, 10.0F});
        window.AddComponent<engine::Image>();
        // Closed at the start so that touches reach the road; a test opens it to put the interface
        // under the whole screen.
        window.SetActive(false);
        hand.Initialize();
        clock.Advance(TimeSpan::FromSeconds(1.0));  // the Hand is made with its cooldown running
    }
    // Some tests dispose the Hand themselves, so Dispose has to stand being called a second time
    // here.
    ~HandControllerTest() override { hand.Dispose(); }

    // The default health leaves room for the base weapon: the longest run of taps here takes 6 x 2
    // = 12 from 100, so the zombie survives and its loss can be counted exactly. Tests that need a
    // sturdier target pass their own health.
    ZombieController& Place(const glm::vec3& position, ZombieType type = ZombieType::Basic, long health = 100,
                            bool isBoss = false) {
        ZombieController& zombie = Spawn(type, isBoss, 0.0F, position, health);
        RunSeconds(Step);  // the physics sees bodies where the last step left them
        return zombie;
    }

    // Drops the depth that the camera returns in z. A touch at the resulting pixel sends a ray
    // through the point, but anything standing nearer to the camera on that line is met first.
    [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& point) const {
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    /// The middle of a zombie's body on the screen.
    [[nodiscard]] glm::vec2 ScreenOf(const ZombieController& zombie) const {
        // The position lies at the zombie's feet, on the road, so the aim is raised to meet the
        // body and not the ground beside it.
        return ScreenOf(zombie.GetPosition() + glm::vec3{0.0F, 0.9F, 0.0F});
    }

    /// One frame of the game: the trail's physics step, then the firing.
    void Frame() {
        // Button and pointer events have to be queued before this call to belong to the frame.
        // Neither the clock nor the physics world moves here, so zombies stay where Place left
        // them, and a test that wants time to pass advances the clock itself.
        input.BeginFrame();
        hand.OnFixedUpdate();
        hand.OnUpdate();
        input.EndFrame();
    }
    /// Press and release in two frames; the clock first runs out any weapon's cooldown.
    void Tap(glm::vec2 screen) {
        // The clock moves before the press and not after it, so once a shot is fired TimeToShot
        // still reads the full cooldown. Tests about the cooldown itself send the button events by
        // hand, because these two seconds would hide it.
        clock.Advance(TimeSpan::FromSeconds(2.0));
        input.MouseButtonChanged(engine::MouseButton::Primary, true, screen);
        Frame();
        input.MouseButtonChanged(engine::MouseButton::Primary, false, screen);
        Frame();
    }
    // The loss is worked out in a value of its own, since SubStract changes the number it is
    // called on.
    [[nodiscard]] static InfInt Lost(const zombies::Zombie& record) {
        InfInt lost(record.HealthMax());
        lost.SubStract(record.HP());
        return lost;
    }

    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    // Loaded from the real config folder, so weapon ids, damage and cooldowns are the game's own.
    // A change to the Hand's balance there has to be matched by BaseDamage and BaseCooldown.
    config::CharacterConfigAsset roster = config::CharacterConfigAsset::Load(ConfigFolder());
    config::GameConfig gameConfig = MakeGameConfig();
    progression::MacroUpgradeTable milestones{{}, gameConfig.macroUpgrades};
    rig::NoUpgradedItems puzzles;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 3, 1, 12)};
    rig::HandDDTimer timer{clock};
    NightDouble night;
    AreaAttacksDouble areaAttacks;
    RicochetsDouble ricochets;
    // The models get the same timer as the Hand, so the boost a test starts on it is seen by both.
    HandModel::Factory modelFactory{{milestones, profile, roster, puzzles, clock}, gameConfig, &timer};

    engine::SceneObject& cameraObject = scene->CreateObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    world::CameraManager cameras{{&camera}};
    tests::UiTestScene ui{{720.0F, 1280.0F}};
    engine::UiEventSystem uiEvents{ui.canvases};
    /// A window over the whole screen, closed until a test opens it.
    engine::SceneObject& window = ui.Box("window", {-5000.0F, -5000.0F}, {10000.0F, 10000.0F});
    engine::Input input;
    // Passes the input's pointer events on to the interface, which is how an open window comes to
    // claim a touch. It has to follow both the input and uiEvents, as it ties the two together.
    engine::Connection pointerToUi = input.PointerEvents().Connect<&engine::UiEventSystem::HandlePointerEvent>(uiEvents);

    // Only the receiver of the area attacks varies, so a second Hand can be built with the real
    // pool and be otherwise identical. Two such Hands share the input, the clock and the signals.
    // The designated initializers must keep the order of the fields in Services.
    [[nodiscard]] HandController::Services Services(IHandAreaAttacks& strikes) {
        return {.input = input,
                .uiEvents = uiEvents,
                .cameras = cameras,
                .physics = world,
                .zombieCollection = collection,
                .areaAttacks = strikes,
                .signals = *signals,
                .random = random,
                .clock = clock,
                .gameConfig = gameConfig,
                .charConfig = roster,
                .modelFactory = modelFactory,
                .damageFactory = damageFactory,
                .dotFactory = dotFactory,
                .nightManager = &night,
                .timerManager = &timer,
                .fxManager = &ricochets};
    }

    /// Its ground weapons strike through a recording double; the last test uses the real pool.
    HandController hand{Services(areaAttacks)};
};

// ---- taps, drags and presses -------------------------------------------------------------------------

TEST_F(HandControllerTest, ATapOnAZombieHitsItAndStartsTheCooldown) {
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});
    zombies::Zombie& record = *zombie.Model();
    // Guards the constants of the fixture: if the shipped base weapon changes, the test stops here
    // and not at a puzzling number further down.
    ASSERT_EQ(hand.WeaponID(), "HandBase");
    ASSERT_EQ(hand.Cooldown(), BaseCooldown);

    Tap(ScreenOf(zombie));

    EXPECT_EQ(Lost(record), InfInt(BaseDamage));
    // Gold follows the damage dealt, 2 for 2. One strike makes one payment, which is why the other
    // tests use gold.Payments() as their count of strikes.
    EXPECT_EQ(gold.Total(), InfInt(BaseDamage));
    EXPECT_EQ(hand.TimeToShot(), BaseCooldown);
    EXPECT_FLOAT_EQ(hand.ShotProgress(), 0.0F);
    // The base weapon strikes the zombie directly and sends nothing to the area attacks.
    EXPECT_TRUE(areaAttacks.fired.empty());
}

TEST_F(HandControllerTest, AStillPressFiresOnceAndADragFiresAlongItOncePerCooldown) {
    ZombieController& left = Place({-1.5F, 0.0F, 10.0F});
    ZombieController& right = Place({1.5F, 0.0F, 10.0F});
    // Low on the bodies: where the line passes between them, the ground it meets is near both.
    const glm::vec2 from = ScreenOf(left.GetPosition() + glm::vec3{0.0F, 0.3F, 0.0F});
    const glm::vec2 to = ScreenOf(right.GetPosition() + glm::vec3{0.0F, 0.3F, 0.0F});

    input.MouseButtonChanged(engine::MouseButton::Primary, true, from);
    Frame();
    EXPECT_EQ(gold.Payments(), 1);
    for (int frame = 0; frame < 20; ++frame) {  // a second held still
        clock.Advance(TimeSpan::FromMilliseconds(50));
        Frame();
    }
    EXPECT_EQ(gold.Payments(), 1) << "holding still fires once per press";

    // Twenty frames of 50 ms sliding across: the first fires at once, then one every 250 ms.
    for (int frame = 1; frame <= 20; ++frame) {
        // The button is still down from the hold, so this is the same press turning into a drag,
        // and the cooldown has long run out.
        clock.Advance(TimeSpan::FromMilliseconds(50));
        input.MouseMoved(from + (to - from) * (static_cast<float>(frame) / 20.0F));
        Frame();
    }
    // One strike from the press and four from the drag: with 250 ms being five frames, the drag
    // fires in frames 1, 6, 11 and 16, and the next would come in frame 21.
    EXPECT_EQ(gold.Payments(), 5);
    EXPECT_EQ(Lost(*left.Model()) + Lost(*right.Model()), InfInt(5 * BaseDamage));
    EXPECT_GT(Lost(*right.Model()), InfInt(0)) << "the drag reached the second zombie";
}

TEST_F(HandControllerTest, APointerThatOnlyPassesOverTheRoadDoesNotFire) {
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});
    for (int frame = 0; frame < 10; ++frame) {
        // A full cooldown passes before each frame, so the cooldown cannot be what holds the fire
        // back; only the missing press can.
        clock.Advance(BaseCooldown);
        input.MouseMoved(ScreenOf(zombie) + glm::vec2{static_cast<float>(frame), 0.0F});
        Frame();
    }
    EXPECT_EQ(gold.Payments(), 0);
}

TEST_F(HandControllerTest, ATouchOnTheInterfaceNeverFires) {
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});
    window.SetActive(true);
    tests::LogCapture log(spdlog::level::warn);

    // A finger first: the interface has not seen the mouse yet.
    input.TouchDown(0, ScreenOf(zombie));
    Frame();
    // The move is there because a drag fires too: both the press and the slide have to be stopped
    // by the window.
    input.TouchMoved(0, ScreenOf(zombie) + glm::vec2{5.0F, 0.0F});
    Frame();
    input.TouchUp(0, ScreenOf(zombie));
    Frame();
    Tap(ScreenOf(zombie));

    EXPECT_EQ(gold.Payments(), 0);
    // A touch taken by the interface must not start the cooldown either.
    EXPECT_EQ(hand.TimeToShot(), TimeSpan::Zero());
    EXPECT_EQ(log.Text(), "") << "no ray was cast";

    window.SetActive(false);
    // The same tap fires once the window is closed, which shows that the window was what stopped
    // the earlier ones.
    Tap(ScreenOf(zombie));
    EXPECT_EQ(gold.Payments(), 1);
}

TEST_F(HandControllerTest, ATouchOfTheSkyLogsNoHitAndCostsNothing) {
    tests::LogCapture log(spdlog::level::warn);
    // The ray through this pixel meets neither a zombie nor the road. Tap has already run out the
    // old cooldown, so any time left afterwards could only come from the miss.
    Tap({360.0F, 5.0F});
    EXPECT_NE(log.Text().find(HandController::NoHitMessage), std::string::npos) << log.Text();
    EXPECT_EQ(hand.TimeToShot(), TimeSpan::Zero());
}

// ---- ground touches ----------------------------------------------------------------------------------

TEST_F(HandControllerTest, AGroundTouchStrikesAZombieWithinTheRadiusAndNothingBeyond) {
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});

    Tap(ScreenOf(glm::vec3{3.0F, 0.0F, 10.0F}));
    EXPECT_EQ(gold.Payments(), 0);
    EXPECT_EQ(hand.TimeToShot(), TimeSpan::Zero()) << "the next touch may fire at once";

    // Pressed by hand and not through Tap, so that no time passes after the miss: had the miss
    // started a cooldown, this touch could not fire.
    input.MouseButtonChanged(engine::MouseButton::Primary, true, ScreenOf(glm::vec3{1.2F, 0.0F, 10.0F}));
    Frame();
    EXPECT_EQ(Lost(*zombie.Model()), InfInt(BaseDamage));
}

TEST_F(HandControllerTest, AGroundTouchBetweenTwoZombiesStrikesOneOfThem) {
    ZombieController& left = Place({-0.9F, 0.0F, 10.0F});
    ZombieController& right = Place({0.9F, 0.0F, 10.0F});
    for (int tap = 0; tap < 6; ++tap) {
        // The touch is about 1.35 m from either zombie (0.9 m to the side, 1 m in front), so both
        // are inside the radius of 1.5 m. The payments show that one is struck per tap; which one
        // is left open, so the losses are checked as a sum.
        Tap(ScreenOf(glm::vec3{0.0F, 0.0F, 9.0F}));
        EXPECT_EQ(gold.Payments(), tap + 1);
    }
    EXPECT_EQ(Lost(*left.Model()) + Lost(*right.Model()), InfInt(6 * BaseDamage));
}

// ---- night and boost ---------------------------------------------------------------------------------

TEST_F(HandControllerTest, DuringTheNightOneTapKillsAnyZombieBossesIncluded) {
    night.isActive = true;
    // The health is far beyond the Hand's damage of 2, so a death can only come from the night's
    // rule.
    ZombieController& zombie = Place({-1.5F, 0.0F, 10.0F}, ZombieType::Armor, 1'000'000);
    ZombieController& boss = Place({1.5F, 0.0F, 12.0F}, ZombieType::Basic, 1'000'000'000, true);
    zombies::Zombie& zombieRecord = *zombie.Model();
    zombies::Zombie& bossRecord = *boss.Model();

    Tap(ScreenOf(zombie));
    Tap(ScreenOf(boss));

    EXPECT_TRUE(zombieRecord.IsDead());
    EXPECT_TRUE(bossRecord.IsDead());
}

TEST_F(HandControllerTest, TheBoostDoublesAndIgnoresResistanceUntilItEnds) {
    // The Hand does not hear of the boost's end by itself here. Without this callback its damage
    // would stay as it was worked out during the boost.
    timer.onEnded = [this] { hand.OnRockMusic(); };  // what the collection does at the boost's end
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F}, ZombieType::Fire, 1000);
    zombies::Zombie& record = *zombie.Model();

    Tap(ScreenOf(zombie));
    EXPECT_EQ(Lost(record), InfInt(1)) << "a basic hit on a fire zombie is resisted";

    timer.Start(TimeSpan::FromSeconds(10));
    // Called after the timer has started, so that the damage is worked out anew with the boost on.
    hand.OnRockMusic();
    EXPECT_EQ(hand.Damage(), InfInt(2 * BaseDamage));
    Tap(ScreenOf(zombie));
    // The boosted tap takes the full 4, where the resisted one took 1 of 2: 1 + 4 = 5 in all.
    EXPECT_EQ(Lost(record), InfInt(1 + 2 * BaseDamage));

    // Passes the end of the 10 s boost, yet nothing happens until the timer is next asked. The
    // following shot asks, the callback resets the damage to 2, and that same shot is resisted
    // again: 1 + 4 + 1 = 6.
    clock.Advance(TimeSpan::FromSeconds(11));
    Tap(ScreenOf(zombie));
    EXPECT_EQ(hand.Damage(), InfInt(BaseDamage)) << "the shot's question ended the boost";
    EXPECT_EQ(Lost(record), InfInt(2 + 2 * BaseDamage));
}

// ---- ground weapons ----------------------------------------------------------------------------------

struct GroundWeaponCase {
    const char* weapon;
    shared::DamageType damageType;
    shared::PhysicsType physics;
    // Whether the hit must carry a dot; if so, the dot has to share the damage type of the hit.
    bool hasDot;
};

TEST_F(HandControllerTest, AGroundWeaponSetsOffItsAreaAttackOnTheGroundEvenThroughAZombie) {
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});
    const std::vector<GroundWeaponCase> cases{
        {"HandFire", shared::DamageType::Fire, shared::PhysicsType::None, true},
        {"HandExplosion", shared::DamageType::Fire, shared::PhysicsType::HandExplosion, false},
        {"HandAcid", shared::DamageType::Acid, shared::PhysicsType::None, true},
        {"HandElectro", shared::DamageType::Electro, shared::PhysicsType::None, false},
    };
    for (const GroundWeaponCase& c : cases) {
        SCOPED_TRACE(c.weapon);
        hand.ChangeWeapon(c.weapon);
        ASSERT_EQ(hand.WeaponID(), c.weapon);
        // Drops the previous weapon's hit, so that the count of one below belongs to this case
        // alone.
        areaAttacks.fired.clear();

        Tap(ScreenOf(zombie));

        ASSERT_EQ(areaAttacks.fired.size(), 1U);
        const shared::DamageInfo& hit = *areaAttacks.fired.front();
        EXPECT_EQ(hit.Character, shared::Character::Hand);
        EXPECT_EQ(hit.WeaponIndex, hand.Model().WeaponIndex());
        // The Hand has no place on the road, so its hits carry the origin as the attacker's
        // position.
        EXPECT_EQ(hit.CharPosition, glm::vec3(0.0F));
        EXPECT_EQ(hit.GetDamage(), hand.Damage());
        EXPECT_EQ(hit.DamageType, c.damageType);
        EXPECT_EQ(hit.Physics, c.physics);
        EXPECT_EQ(hit.Modifier, shared::DamageModifier::None);
        EXPECT_EQ(hit.Dot != nullptr, c.hasDot);
        if (hit.Dot) {
            EXPECT_EQ(hit.Dot->DamageType, c.damageType);
            EXPECT_FLOAT_EQ(hit.Dot->Duration, 3.0F);
        }
        // The ray passed the zombie and met the ground behind it.
        EXPECT_NEAR(hit.TargetPosition.y, 0.0F, 1e-3F);
        // From the camera at height 8 and z = -4, the ray through the body at height 0.9 and z =
        // 10 comes down at about z = 11.8. A ray stopped by the zombie would end short of that.
        EXPECT_GT(hit.TargetPosition.z, 10.0F);
    }
    EXPECT_EQ(gold.Payments(), 0) << "the area attack, not the Hand, strikes the zombie";
}

TEST_F(HandControllerTest, AGroundWeaponAtNightCarriesTheNightToItsAreaAttack) {
    hand.ChangeWeapon("HandElectro");
    timer.Start(TimeSpan::FromMinutes(1));
    Tap(ScreenOf(glm::vec3{0.0F, 0.0F, 8.0F}));
    // The boost lasts a minute and the taps use up only seconds of it, so both are on for the
    // second tap and the night has to win over the boost. No signal is fired, so the Hand keeps
    // its electric weapon.
    night.isActive = true;
    Tap(ScreenOf(glm::vec3{0.0F, 0.0F, 8.0F}));
    ASSERT_EQ(areaAttacks.fired.size(), 2U);
    EXPECT_EQ(areaAttacks.fired[0]->Modifier, shared::DamageModifier::HandDD);
    EXPECT_EQ(areaAttacks.fired[1]->Modifier, shared::DamageModifier::Night);
    EXPECT_NEAR(glm::distance(areaAttacks.fired[1]->TargetPosition, glm::vec3(0.0F, 0.0F, 8.0F)), 0.0F, 1e-2F);
}

TEST_F(HandControllerTest, AGroundWeaponsStrikeFromThePoolLandsWhereTheTouchDid) {
    // The fixture's own pool takes the place of the recording double, so the area attack really
    // reaches the zombies.
    HandController poolHand{Services(*projectilePool)};
    poolHand.Initialize();
    poolHand.ChangeWeapon("HandFire");
    hand.Dispose();  // only the Hand under test fires
    ZombieController& near = Place({0.0F, 0.0F, 10.0F});
    ZombieController& far = Place({4.0F, 0.0F, 10.0F});
    zombies::Zombie& nearRecord = *near.Model();
    zombies::Zombie& farRecord = *far.Model();

    clock.Advance(TimeSpan::FromSeconds(2.0));
    input.MouseButtonChanged(engine::MouseButton::Primary, true, ScreenOf(glm::vec3{1.0F, 0.0F, 10.0F}));
    // Frame would update the fixture's Hand, so the steps of a frame are written out for this one.
    input.BeginFrame();
    poolHand.OnUpdate();
    input.EndFrame();
    EXPECT_EQ(gold.Payments(), 0) << "the strike comes a moment later";
    // The pool strikes as the world is stepped, not at the moment of the touch. The near zombie is
    // 1 m from the touch and the far one 3 m, so the strike has to reach the first and miss the
    // second.
    RunSeconds(0.2);

    EXPECT_GT(Lost(nearRecord), InfInt(0));
    EXPECT_EQ(Lost(farRecord), InfInt(0));
    EXPECT_TRUE(areaAttacks.fired.empty());
    poolHand.Dispose();
}

// ---- ricochets, trail, weapons and the night ---------------------------------------------------------

TEST_F(HandControllerTest, RicochetsShowAtMostOncePerTheirCooldownWhereTheTouchLands) {
    Place({0.0F, 0.0F, 10.0F});
    const glm::vec3 touched{0.0F, 0.0F, 7.0F};
    for (int tap = 0; tap < 8; ++tap) {
        // Tap is not used, because its two seconds would outlast the ricochet cooldown and let
        // every tap show one.
        clock.Advance(BaseCooldown);  // a tap every quarter second for two seconds
        input.MouseButtonChanged(engine::MouseButton::Primary, true, ScreenOf(touched));
        Frame();
        input.MouseButtonChanged(engine::MouseButton::Primary, false, ScreenOf(touched));
        Frame();
    }
    // The taps come at 0.25 s, 0.5 s and so on up to 2 s. The first shows a ricochet, the one at
    // 1.25 s shows the second, and a third would be due only at 2.25 s. The touches are 3 m from
    // the zombie, so a ricochet needs no strike.
    ASSERT_EQ(ricochets.shown.size(), 2U);
    EXPECT_NEAR(glm::distance(ricochets.shown.front(), touched), 0.0F, 1e-2F);
}

TEST_F(HandControllerTest, TheTrailFollowsAMovingPointerOffTheInterface) {
    engine::SceneObject& trail = scene->CreateObject("HandTrail");
    // The Hand moves whatever object it is given here. No button is pressed in this test: the
    // trail follows the pointer, not the shots.
    hand.UpdateInfo(&trail);
    const glm::vec2 pointer{200.0F, 900.0F};

    input.MouseMoved({210.0F, 910.0F});  // the first position the input sees moves nothing
    Frame();
    input.MouseMoved(pointer);
    Frame();
    const glm::vec3 expected = trail.GetTransform().Position();
    // Projecting the trail back through the camera checks its place without repeating the Hand's
    // own arithmetic; z is the distance from the camera.
    const glm::vec3 onScreen = camera.WorldToScreenPoint(expected);
    EXPECT_NEAR(onScreen.x, pointer.x, 0.5F) << "under the finger";
    EXPECT_NEAR(onScreen.y, pointer.y, 0.5F) << "under the finger";
    EXPECT_NEAR(onScreen.z, 2.0F, 1e-3F) << "2 m in front of the camera";

    window.SetActive(true);
    input.MouseMoved({500.0F, 300.0F});
    Frame();
    EXPECT_NEAR(glm::distance(trail.GetTransform().Position(), expected), 0.0F, 1e-3F) << "over the interface";
}

TEST_F(HandControllerTest, NoFrameAllocatesWhileTheHandDoesNotFire) {
    engine::SceneObject& trail = scene->CreateObject("HandTrail");
    hand.UpdateInfo(&trail);
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});
    input.MouseButtonChanged(engine::MouseButton::Primary, true, ScreenOf(zombie));
    // The shot comes before the counting, since only frames without a shot have to be free of
    // allocations.
    Frame();
    ASSERT_EQ(gold.Payments(), 1);

    std::size_t heldStill = 0;
    {
        // Lives in its own block so that the counting ends before the drag below fires again.
        tests::AllocationCounter allocations;
        for (int frame = 0; frame < 15; ++frame) {  // held still well past the cooldown
            clock.Advance(TimeSpan::FromMilliseconds(50));
            Frame();
        }
        heldStill = allocations.Count();
    }
    // One pixel is enough to turn the held press into a drag, and the cooldown ran out during the
    // 750 ms of holding.
    input.MouseMoved(ScreenOf(zombie) + glm::vec2{1.0F, 0.0F});
    Frame();
    ASSERT_EQ(gold.Payments(), 2) << "the drag fired";

    tests::AllocationCounter allocations;
    // Fifteen frames of 10 ms make 150 ms, inside the cooldown of 250 ms. The offset starts at 2
    // because the pointer already stands at 1, so it really moves in every frame.
    for (int frame = 2; frame < 17; ++frame) {  // dragged inside the new cooldown, the trail following
        clock.Advance(TimeSpan::FromMilliseconds(10));
        input.MouseMoved(ScreenOf(zombie) + glm::vec2{static_cast<float>(frame), 0.0F});
        Frame();
    }
    EXPECT_EQ(gold.Payments(), 2);
    EXPECT_EQ(heldStill, 0U);
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(HandControllerTest, TheNightReturnsTheBaseWeaponAndItsResetRestartsAtLevelOne) {
    hand.ChangeWeapon("HandAcid");
    // The signal also fires when the night ends; that must leave the weapon alone.
    signals->Get<shared::NightActiveChangedSignal>().Fire(false);
    EXPECT_EQ(hand.WeaponID(), "HandAcid");
    signals->Get<shared::NightActiveChangedSignal>().Fire(true);
    EXPECT_EQ(hand.WeaponID(), "HandBase");

    hand.ChangeWeapon("HandExplosion");
    // The level is raised first, so a reset that changed only the weapon would be caught by the
    // level and damage checks below.
    for (int level = 0; level < 9; ++level) {
        hand.Upgrade();
    }
    hand.ResetOnNight();
    EXPECT_EQ(hand.WeaponID(), "HandBase");
    EXPECT_EQ(hand.Model().Level(), 1);
    EXPECT_EQ(hand.Damage(), InfInt(BaseDamage));
    EXPECT_EQ(hand.Cooldown(), BaseCooldown);
    const CharacterUpgradeData upgrade = hand.GetUpgradeData();
    EXPECT_EQ(upgrade.Level, 1);
    EXPECT_EQ(upgrade.DamageBonus, InfInt(BaseDamage));
    EXPECT_EQ(upgrade.DamageType, shared::DamageType::Basic);

    hand.Dispose();
    // The Hand can still change weapons after Dispose; what it loses is its subscription to the
    // night.
    hand.ChangeWeapon("HandAcid");
    signals->Get<shared::NightActiveChangedSignal>().Fire(true);
    EXPECT_EQ(hand.WeaponID(), "HandAcid") << "no longer listening";
}

TEST_F(HandControllerTest, ItsSaveEntryRestoresWeaponAndLevel) {
    hand.ChangeWeapon("HandElectro");
    hand.Upgrade();
    const nlohmann::json saved = hand.Serialize();

    // Clears weapon and level between saving and loading, so what is read afterwards can only come
    // from the saved entry.
    hand.ResetOnNight();
    hand.Deserialize(saved);
    EXPECT_EQ(hand.WeaponID(), "HandElectro");
    EXPECT_EQ(hand.Model().Level(), 2);

    nlohmann::json foreign = saved;
    foreign["character"] = "Panda";
    // The level differs as well, so an entry applied in part before it is refused would show up.
    // Deserialize has to check the character before it changes anything: the level stays 2, not 7.
    foreign["level"] = 7;
    EXPECT_THROW(hand.Deserialize(foreign), std::invalid_argument);
    EXPECT_EQ(hand.Model().Data()->Character(), shared::Character::Hand);
    EXPECT_EQ(hand.Model().Level(), 2);
}

}  // namespace
}  // namespace gravetap::combat
