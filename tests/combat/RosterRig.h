// What the roster tests share: the projectile road with a roster of known numbers (the Hand, the
// eight animals, a tankist and a tank), real defender controllers on real scene objects (views
// without an animator, attack and splash areas), the Hand, and recording stand-ins for the HUD, the
// timers, the tutorial and analytics. Any number of rosters can be built over the same save folder.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/files/PersistentStorage.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEventSystem.h"
#include "game/combat/CharController.h"
#include "game/combat/CharSplashArea.h"
#include "game/combat/CharView.h"
#include "game/combat/CharacterAttackArea.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/DefenderControllers.h"
#include "game/combat/HandController.h"
#include "game/combat/ICharacterAnalytics.h"
#include "game/combat/ICharacterHud.h"
#include "game/combat/IPuzzleGrades.h"
#include "game/combat/ITimerCountdown.h"
#include "game/combat/ITimerStarter.h"
#include "game/combat/ITimerState.h"
#include "game/combat/ITutorialRoster.h"
#include "game/combat/TankController.h"
#include "game/combat/TankView.h"
#include "game/combat/TankistController.h"
#include "game/combat/TankistView.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "game/world/CameraManager.h"
#include "game/world/SceneReferences.h"
#include "game/zombies/CharacterAnimationQueue.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/TempFolder.h"

namespace gravetap::combat::rig {

/// Every HUD call, by kind. The per-step lines go into a fixed array, so that a step allocates nothing.
class HudRecorder final : public combat::ICharacterHud {
public:
    // Damage is narrowed to 64 bits, saturating, so that tests can compare it with plain integers.
    struct Info {
        shared::Character character;
        std::int64_t damage;
    };
    // Lines past this limit are counted but not stored.
    static constexpr std::size_t StepCapacity = 64;

    void UpdateCharacterInfo(shared::Character character, const bignum::InfInt& damage, shared::DamageType) override {
        infos.push_back({character, damage.ToInt64Saturated()});
    }
    // The overload for per-step updates. It records the character of every line, but damage and
    // weapon for the Hand alone; the two floats are ignored.
    void UpdateCharacterInfo(shared::Character character, float, float, const bignum::InfInt* damage, shared::DamageType,
                             std::string_view weaponId) override {
        // The count below rises even when the array is full: after 70 calls stepLineCount is 70,
        // while StepLines returns the first 64.
        if (stepLineCount < StepCapacity) {
            stepLines[stepLineCount] = character;
        }
        ++stepLineCount;
        if (character == shared::Character::Hand) {
            // A null damage pointer is recorded as -1, which is also the starting value, so -1
            // alone does not tell whether a Hand line came at all.
            lastHandDamage = damage != nullptr ? damage->ToInt64Saturated() : -1;
            lastHandWeapon = weaponId;  // within the reserved capacity: no allocation
        }
    }
    void OnCharDeserialize(shared::Character character, bool isPurchased, const bignum::InfInt& damage,
                           shared::DamageType) override {
        // The check sits in the recorder, so any test in which a character is reported as not
        // purchased fails, even if it never looks at `deserialized`.
        EXPECT_TRUE(isPurchased);
        deserialized.push_back({character, damage.ToInt64Saturated()});
    }
    void SetHandWeaponIcon(std::string_view weaponId) override { icons.emplace_back(weaponId); }

    /// The per-step lines since the last Clear, in the order they came.
    [[nodiscard]] std::vector<shared::Character> StepLines() const {
        // The count is clamped because it can exceed the array's size; without that the end
        // iterator would run past the array.
        return {stepLines.begin(),
                stepLines.begin() + static_cast<std::ptrdiff_t>(std::min(stepLineCount, StepCapacity))};
    }
    // The last Hand damage and weapon survive a Clear. The array is not wiped either, but the zero
    // count hides its old entries.
    void Clear() {
        infos.clear();
        deserialized.clear();
        icons.clear();
        stepLineCount = 0;
    }

    std::vector<Info> infos;
    std::vector<Info> deserialized;
    std::vector<std::string> icons;
    std::array<shared::Character, StepCapacity> stepLines{};
    std::size_t stepLineCount = 0;
    std::int64_t lastHandDamage = -1;
    // Starting with 32 characters gives the string its capacity up front, so later ids up to that
    // length fit without growing it. Until the first Hand line it therefore holds spaces and is
    // not empty.
    std::string lastHandWeapon = std::string(32, ' ');
};

/// Item grades by id, as the puzzle collection would report them.
class PuzzleGradesDouble final : public combat::IPuzzleGrades {
public:
    [[nodiscard]] std::optional<combat::PuzzleGrade> GetPuzzleGrade(std::string_view id) const override {
        // An id without an entry gives nullopt, so a test sets up only the grades it needs.
        const auto found = grades.find(id);
        return found == grades.end() ? std::nullopt : std::optional(found->second);
    }
    // The transparent comparator lets `find` take a string_view without building a temporary
    // string.
    std::map<std::string, combat::PuzzleGrade, std::less<>> grades;
};

/// Timers that run until a test ends them, raising the signals the timers manager raises.
class TimersDouble final : public combat::ITimerState, public combat::ITimerStarter, public combat::ITimerCountdown {
public:
    // Only a reference is kept, so the signals must outlive this object.
    explicit TimersDouble(shared::Signals& signals) : _signals(signals) {}

    /// A timer whose end time has passed ends at this question, as the timers manager does.
    [[nodiscard]] bool IsTimerActive(shared::TimerType type) override {
        const auto end = endTimes.find(type);
        // Ending needs a clock, an end time and a running timer. The comparison includes equality,
        // so a timer ending at 12:00:10 ends when asked at exactly 12:00:10. End runs before the
        // result is read, so the same call fires the ended signal and returns false.
        if (end != endTimes.end() && clock != nullptr && clock->UtcNow() >= end->second && running.contains(type)) {
            End(type);
        }
        return running.contains(type);
    }
    // Unlike IsTimerActive this changes nothing: a timer past its end reports zero here but stays
    // in `running` until someone asks IsTimerActive or calls End. Zero also comes back for a timer
    // without an end time, even while it runs.
    [[nodiscard]] engine::TimeSpan GetTimeToEnd(shared::TimerType type) override {
        const auto end = endTimes.find(type);
        if (end == endTimes.end() || clock == nullptr || !running.contains(type) || clock->UtcNow() >= end->second) {
            return engine::TimeSpan::Zero();
        }
        return end->second - clock->UtcNow();
    }
    // The timer is entered before the signal fires, so a listener that asks about it finds it
    // running, unless an end time has already passed. Starting it twice leaves one entry in
    // `running` but two in `started`, and fires twice. The end time is not touched, so a restart
    // with an old one ends at the next question.
    void StartTimer(shared::TimerType type) override {
        started.push_back(type);
        running.insert(type);
        _signals.Get<shared::TimerStartedSignal>().Fire(type);
    }
    // The timer is removed before the signal fires, so listeners already see it as inactive.
    // Nothing checks that it was running: ending an idle timer fires the signal too.
    void End(shared::TimerType type) {
        running.erase(type);
        _signals.Get<shared::TimerEndedSignal>().Fire(type);
    }

    // A test may insert here directly to have a timer running without a started signal or an entry
    // in `started`.
    std::set<shared::TimerType> running;
    std::vector<shared::TimerType> started;
    /// Timers with an end; the others run until End.
    std::map<shared::TimerType, engine::DateTime> endTimes;
    // While this is null, end times have no effect and IsTimerActive ends nothing by itself. The
    // fixture below does not set it, so a test that uses endTimes must do so.
    const engine::IClock* clock = nullptr;

private:
    shared::Signals& _signals;
};

class TutorialRecorder final : public combat::ITutorialRoster {
public:
    void CompleteTutorialStep(shared::TutorialAction action) override { steps.push_back(action); }
    std::vector<shared::TutorialAction> steps;
};

class AnalyticsRecorder final : public combat::ICharacterAnalytics {
public:
    void SendCharacterUnlocked(shared::Character character) override { unlocked.push_back(character); }
    std::vector<shared::Character> unlocked;
};

/// The animals in roster order: their save keys are their positions.
inline constexpr std::array<shared::Character, 8> AnimalOrder{
    shared::Character::Panda, shared::Character::Kitty,    shared::Character::Lizard,   shared::Character::Racoon,
    shared::Character::Pig,   shared::Character::Hedgehog, shared::Character::Squirrel, shared::Character::Mole};

/// One defender on the field, with the pieces a test pokes at.
struct Defender {
    // None of these pointers own anything: they refer to components and objects of the scene and
    // dangle once the roster's root is destroyed.
    CharController* controller = nullptr;
    /// Holds the view, which shows it only while the defender is hired.
    engine::SceneObject* body = nullptr;
    CharacterAttackArea* attackArea = nullptr;
    // Stays null for a tankist or tank built by MakeTankForce, which creates no splash area.
    CharSplashArea* splashArea = nullptr;
};

/// One roster as the game composes it; the collection sits on `root`.
struct Roster {
    // Parent of every defender's object and of the attack and splash areas, so destroying it takes
    // the whole roster away.
    engine::SceneObject* root = nullptr;
    CharacterCollection* collection = nullptr;
    // In the order of AnimalOrder, so an index here is also the position that the save keys use.
    std::vector<Defender> animals;
    // For a roster built without tank forces, all pointers in this and in `tank` are null.
    Defender tankist;
    Defender tank;

    [[nodiscard]] CharacterCollection& operator*() const noexcept { return *collection; }
    [[nodiscard]] CharacterCollection* operator->() const noexcept { return collection; }
    // The result of Find is dereferenced unchecked, so the character must belong to this roster.
    [[nodiscard]] CharController& Animal(shared::Character character) const { return *collection->Find(character); }
};

// Member order matters here: members are built from top to bottom, and later ones take references
// to earlier ones, such as storage to the folder's path, milestones to the game config and the
// model factories to milestones, profile and clock. Moving one above what it uses would hand out
// an object not yet constructed.
class RosterField : public ProjectileField {
protected:
    static constexpr int NightCharactersNeed = 5;
    static constexpr int TankDamageFactor = 2;
    static constexpr int RockMusicMultiplier = 2;
    /// Hand: base 1 × HandBase's bonus 2.
    static constexpr long HandDamage = 2;

    // In MakeRoster the cooldown is set either here or on the character's row, not on both: Panda
    // has 2.5 on the row and 0 on its weapons, Kitty 0 on the row and 0.5 on its weapon.
    static config::WeaponData Weapon(const char* id, int damageBonus, float cooldown = 0.0F) {
        config::WeaponData weapon;
        weapon.id = id;
        weapon.damageType = shared::DamageType::Basic;
        weapon.damageBonus = damageBonus;
        weapon.cooldown = cooldown;
        weapon.tags = shared::WeaponTag::Basic;
        return weapon;
    }

    static config::CharacterData Row(shared::Character character, const char* price, const char* damageBase, float cooldown,
                             std::vector<config::WeaponData> weapons) {
        config::CharacterData row;
        row.character = character;
        row.priceCreate = price;
        row.priceUpgradeBase = "100";
        row.priceUpgradeMultiplier = 1.5F;
        row.damageBase = damageBase;
        row.cooldown = cooldown;
        // Each weapon's id is added to puzzleIds as well, so both lists have the same order and
        // length.
        for (const config::WeaponData& weapon : weapons) {
            row.weaponsConfig.Add(weapon);
            row.puzzleIds.push_back(weapon.id);
        }
        return row;
    }

    /// Panda: 50 × 2 every 2.5 s (or 50 × 4 with its second weapon); Kitty: 10 every half second;
    /// the other animals 10 every 2 s. Hire prices rise by 100 along the roster from 100.
    static config::CharacterConfigAsset MakeRoster() {
        // The animals follow the same order as AnimalOrder, between the Hand and the tank forces,
        // whose hire price is 0.
        std::vector<config::CharacterData> rows{
            Row(shared::Character::Hand, "0", "1", 0.0F, {Weapon("HandBase", 2, 0.25F), Weapon("HandFire", 5, 1.0F)}),
            Row(shared::Character::Panda, "100", "50", 2.5F, {Weapon("PandaGun", 2), Weapon("PandaMinigun", 4)}),
            Row(shared::Character::Kitty, "200", "10", 0.0F, {Weapon("KittyUzi", 1, 0.5F)}),
            Row(shared::Character::Lizard, "300", "10", 2.0F, {Weapon("LizardGun", 1)}),
            Row(shared::Character::Racoon, "400", "10", 2.0F, {Weapon("RacoonGun", 1)}),
            Row(shared::Character::Pig, "500", "10", 2.0F, {Weapon("PigGun", 1)}),
            Row(shared::Character::Hedgehog, "600", "10", 2.0F, {Weapon("HedgehogGun", 1)}),
            Row(shared::Character::Squirrel, "700", "10", 2.0F, {Weapon("SquirrelGun", 1)}),
            Row(shared::Character::Mole, "800", "10", 2.0F, {Weapon("MoleGun", 1)}),
            Row(shared::Character::Tankist, "0", "7", 1.5F, {Weapon("TankistGun", 1)}),
            Row(shared::Character::Tank, "0", "9", 1.0F, {Weapon("TankGun", 1)}),
        };
        config::CharacterConfigAsset asset(std::move(rows), 1.5F);
        // Init runs before the asset is handed out, so the `characters` member is ready for the
        // factories declared after it.
        asset.Init();
        return asset;
    }

    // The macro upgrade part is also passed to `milestones`, so a change here alters the generated
    // milestones as well.
    static config::GameConfig MakeGameConfig() {
        config::GameConfig config;
        config.nightSettings.charactersNeed = NightCharactersNeed;
        config.tank.tankDamageFactor = TankDamageFactor;
        config.rockMusic.multiplier = RockMusicMultiplier;
        config.macroUpgrades.upgradeType = shared::UpgradeType::MultiProfit;
        config.macroUpgrades.parameter = 2;
        return config;
    }

    ~RosterField() override {
        // The controllers read the factories and services below: they go first.
        for (const Roster& roster : _rosters) {
            scene->Destroy(*roster.root);
        }
        // This body runs before the fixture's own members are destroyed, while the scene belongs
        // to the base class and outlives them. Flushing here completes the removal while the
        // services still exist, rather than leaving it to the scene's own end.
        scene->FlushDestroyed();
    }

    struct RosterOptions {
        bool withTankForces = true;
        /// False: no HUD, timers, tutorial or analytics, as before those exist.
        bool withCollaborators = true;
        /// Reads the save from the shared folder.
        bool start = true;
        /// The tankist's and the tank's own controllers, views and models instead of plain fighters.
        bool ownTankForces = false;
    };

    /// A roster with its collection on its own objects.
    Roster& BuildRoster(const RosterOptions& options) {
        // The entry is added first, so the count used in the name already includes it: the first
        // root is "Characters 1".
        Roster& roster = _rosters.emplace_back();
        roster.root = &scene->CreateObject("Characters " + std::to_string(_rosters.size()));
        // A null HUD reaches every defender of a roster without collaborators.
        combat::ICharacterHud* const defenderHud = options.withCollaborators ? &hud : nullptr;
        std::vector<CharController*> animals;
        for (const shared::Character character : AnimalOrder) {
            // One loop fills both lists, which keeps them in the same order; the local one is
            // moved into the collection's parts afterwards.
            roster.animals.push_back(MakeDefender(*roster.root, character, defenderHud));
            animals.push_back(roster.animals.back().controller);
        }
        // Both flags are needed for the tank forces' own controllers: without withTankForces
        // neither branch runs and the collection gets null for tankist and tank.
        if (options.withTankForces && options.ownTankForces) {
            roster.tankist = MakeTankForce(*roster.root, shared::Character::Tankist, defenderHud);
            roster.tank = MakeTankForce(*roster.root, shared::Character::Tank, defenderHud);
        } else if (options.withTankForces) {
            roster.tankist = MakeDefender(*roster.root, shared::Character::Tankist, defenderHud);
            roster.tank = MakeDefender(*roster.root, shared::Character::Tank, defenderHud);
        }
        // Rosters share the fixture's storage, signals, doubles and trail object, which lets a
        // second one read what a first one saved. The Hand is not shared: a new one is made for
        // each roster and owned through the unique_ptr. One timers double serves as both timer
        // state and timer starter.
        roster.collection = &roster.root->AddComponent<CharacterCollection>(
            CharacterCollection::Services{.storage = storage,
                                          .signals = *signals,
                                          .gameConfig = gameConfig,
                                          .characters = characters,
                                          .timers = options.withCollaborators ? &timers : nullptr,
                                          .hud = options.withCollaborators ? &hud : nullptr,
                                          .tutorial = options.withCollaborators ? &tutorial : nullptr,
                                          .analytics = options.withCollaborators ? &analytics : nullptr,
                                          .timerStarter = options.withCollaborators ? &timers : nullptr},
            CharacterCollection::Parts{.animals = std::move(animals),
                                       .tankist = roster.tankist.controller,
                                       .tank = roster.tank.controller,
                                       .hand = std::make_unique<HandController>(HandServices()),
                                       .trail = &trail});
        // The two model factories went to the controllers before the collection existed, so they
        // are given it here, before ManualStart. They belong to the fixture, not to the roster: a
        // second roster with this option calls BindRoster on the same two again.
        if (options.ownTankForces) {
            tankistModels.BindRoster(*roster.collection);
            tankModels.BindRoster(*roster.collection);
        }
        // With `start` false the test calls ManualStart itself, for example after putting
        // something into the save first.
        if (options.start) {
            roster.collection->ManualStart();
        }
        return roster;
    }
    // An overload instead of a `= {}` default argument, which compilers reject here: the nested
    // struct's member initializers cannot be used there until the enclosing class is complete.
    Roster& BuildRoster() { return BuildRoster(RosterOptions{}); }

    /// Hires with the weapon at `weaponIndex` of the character's row.
    static void Hire(CharacterCollection& collection, shared::Character character, int weaponIndex = 0) {
        CharController& controller = *collection.Find(character);
        // Neither the character nor the weapon is checked, so both must exist. Index 1 for Panda,
        // for instance, is PandaMinigun, with 50 × 4 = 200 damage instead of 100.
        collection.BuyCharacter(character, *controller.Model().Data()->GetWeaponData(weaponIndex));
    }

    // Declared before `storage`, which is built from its path, and therefore destroyed after it.
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    config::CharacterConfigAsset characters = MakeRoster();
    config::GameConfig gameConfig = MakeGameConfig();
    /// A milestone at level 3 that doubles the speed, then the generated ones every hundred levels.
    progression::MacroUpgradeTable milestones{{{shared::UpgradeType::SpeedUp, 2, 3}},
                                              gameConfig.macroUpgrades};
    PuzzleGradesDouble puzzles;
    // Time stands at a fixed noon until a test moves it, so results do not depend on the real
    // date.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 3, 1, 12)};
    TimersDouble timers{*signals};
    HudRecorder hud;
    TutorialRecorder tutorial;
    AnalyticsRecorder analytics;

    CharModel::Factory modelFactory{{milestones, profile, characters, puzzles, clock}};
    // Takes the timers directly, so the Hand's model has them even in a roster built without
    // collaborators.
    HandModel::Factory handModelFactory{
        {milestones, profile, characters, puzzles, clock}, gameConfig, &timers};
    zombies::CharacterAnimationQueue::Factory characterQueues{animation.animationPool};
    TankistModel::Factory tankistModels{{milestones, profile, characters, puzzles, clock}};
    TankModel::Factory tankModels{{milestones, profile, characters, puzzles, clock}};
    /// The tank's countdown label, its fade and its hatch.
    engine::SceneObject& tankTimerObject = scene->CreateObject("TankTimer");
    // The fade and the label sit on one object, and all tanks built by MakeTankForce in this
    // fixture share them, as they do the hatch.
    engine::CanvasGroup& tankTimerGroup = tankTimerObject.AddComponent<engine::CanvasGroup>();
    engine::TextLabel& tankTimerText = tankTimerObject.AddComponent<engine::TextLabel>();
    engine::SceneObject& tankHatch = scene->CreateObject("Hatch");

    engine::SceneObject& cameraObject = scene->CreateObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    // The camera component has to exist first, as its address is passed in.
    world::CameraManager cameras{{&camera}};
    engine::CanvasStack canvases;
    engine::UiEventSystem uiEvents{canvases};
    engine::Input input;
    engine::SceneObject& trail = scene->CreateObject("Trail");

    // Nearly all of these are references to members of the fixture or its base, which is why the
    // rosters must be gone before those members are. The timers are set whatever withCollaborators
    // says: that option affects the collection's services and the defenders' HUD, not the Hand.
    [[nodiscard]] HandController::Services HandServices() {
        return {.input = input,
                .uiEvents = uiEvents,
                .cameras = cameras,
                .physics = world,
                .zombieCollection = collection,
                .areaAttacks = *projectilePool,
                .signals = *signals,
                .random = random,
                .clock = clock,
                .gameConfig = gameConfig,
                .charConfig = characters,
                .modelFactory = handModelFactory,
                .damageFactory = damageFactory,
                .dotFactory = dotFactory,
                .timerManager = &timers};
    }

private:
    // The HUD is the only service that differs between rosters, and the only one that may be null.
    [[nodiscard]] CharController::Services DefenderServices(combat::ICharacterHud* defenderHud) {
        return {.modelFactory = modelFactory,
                .characters = characters,
                .animationPool = animation.animationPool,
                .queueFactory = characterQueues,
                .damageFactory = damageFactory,
                .dotFactory = dotFactory,
                .projectiles = *projectilePool,
                .physics = world,
                .gameConfig = gameConfig,
                .hud = defenderHud};
    }

    // Builds a plain fighter, or for an animal the controller that DefenderControllers picks by
    // character. The view goes on a child object and not on the root, so hiding the body leaves
    // the controller's own object alone.
    Defender MakeDefender(engine::SceneObject& parent, shared::Character character, combat::ICharacterHud* defenderHud) {
        engine::SceneObject& root =
            scene->CreateObject(std::string(engine::EnumName(character)), &parent.GetTransform());
        // Sizes the view's lists to the row: Panda gets two weapon and two muzzle slots, the
        // others one. The slots hold null pointers, as no weapon objects exist in this rig.
        const int weapons = characters.GetCharacterData(character).GetWeaponsCount();
        Defender defender;
        defender.body = &scene->CreateObject("Body", &root.GetTransform());
        CharView& view = defender.body->AddComponent<CharView>(
            character,
            CharView::Parts{.weapons = std::vector<engine::SceneObject*>(static_cast<std::size_t>(weapons)),
                            .muzzles = std::vector<CharacterMuzzle*>(static_cast<std::size_t>(weapons))});
        // The volumes stay where they are authored when the defender turns to its target.
        defender.attackArea = &scene->CreateObject("AttackArea", &parent.GetTransform())
                                   .AddComponent<CharacterAttackArea>(nullptr, random);
        defender.splashArea =
            &scene->CreateObject("SplashArea", &parent.GetTransform()).AddComponent<CharSplashArea>(*signals);
        // A child of the defender's own object, so it turns with the defender, unlike the two
        // areas above, which hang on the roster's root.
        engine::Transform& spawnPoint =
            scene->CreateObject("ShotSpawnPoint", &root.GetTransform()).GetTransform();
        const CharController::Parts parts{.view = view,
                                          .attackArea = *defender.attackArea,
                                          .splashArea = defender.splashArea,
                                          .shotSpawnPoint = spawnPoint};
        // The tank forces are plain fighters until their own controllers exist.
        defender.controller = world::IsAnimalDefender(character)
                                  ? &DefenderControllers::Add(root, character, DefenderServices(defenderHud), parts)
                                  : &root.AddComponent<CharController>(character, DefenderServices(defenderHud), parts);
        return defender;
    }

    /// The tankist or the tank with its own view and controller; the tank reads the rig's timers.
    Defender MakeTankForce(engine::SceneObject& parent, shared::Character character, combat::ICharacterHud* defenderHud) {
        engine::SceneObject& root =
            scene->CreateObject(std::string(engine::EnumName(character)), &parent.GetTransform());
        Defender defender;
        defender.body = &scene->CreateObject("Body", &root.GetTransform());
        // One slot each, matching the single weapon in the tankist's and the tank's rows; a second
        // weapon there would need more slots here.
        CharView::Parts viewParts{.weapons = std::vector<engine::SceneObject*>(1),
                                  .muzzles = std::vector<CharacterMuzzle*>(1)};
        defender.attackArea = &scene->CreateObject("AttackArea", &parent.GetTransform())
                                   .AddComponent<CharacterAttackArea>(nullptr, random);
        engine::Transform& spawnPoint =
            scene->CreateObject("ShotSpawnPoint", &root.GetTransform()).GetTransform();
        // The tankist returns from inside this branch, so everything after it builds the tank,
        // whatever other character is passed.
        if (character == shared::Character::Tankist) {
            CharView& view = defender.body->AddComponent<TankistView>(std::move(viewParts));
            defender.controller = &root.AddComponent<TankistController>(
                DefenderServices(defenderHud),
                CharController::Parts{.view = view, .attackArea = *defender.attackArea, .shotSpawnPoint = spawnPoint},
                tankistModels);
            return defender;
        }
        // Kept as a TankView because the controller takes it twice: as the general view in its
        // parts and as the tank's own view.
        TankView& view = defender.body->AddComponent<TankView>(
            std::move(viewParts), TankView::TankParts{.tweens = tweens,
                                                      .timerCanvasGroup = &tankTimerGroup,
                                                      .timerText = &tankTimerText,
                                                      .hatch = &tankHatch});
        // The same timers double acts as timer manager and as countdown, so what a test puts into
        // `running` and `endTimes` shows through both. As with the Hand, it is passed even to a
        // roster without collaborators.
        defender.controller = &root.AddComponent<TankController>(
            DefenderServices(defenderHud),
            CharController::Parts{.view = view, .attackArea = *defender.attackArea, .shotSpawnPoint = spawnPoint},
            view,
            TankController::TankServices{.tankFactory = tankModels,
                                         .scheduler = scheduler,
                                         .signals = *signals,
                                         .timerManager = &timers,
                                         .countdown = &timers});
        return defender;
    }

    std::deque<Roster> _rosters;  // a deque: tests hold references to the rosters they build
};

}  // namespace gravetap::combat::rig
