// What the defender tests share: the projectile road with one or more defenders standing beside it,
// each built as the game builds one — a body with a real animator over hand-made states whose shots
// carry the shot-moment and shot-end events, an attack volume and a splash volume of real triggers,
// a shot spawn point and the controller of its animal — a model clock that follows the loop, and
// barricades the zombies can be put at. The shot sound, the sparks and the HUD calls are recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationClipSet.h"
#include "engine/animation/Animator.h"
#include "engine/config/ConfigReader.h"
#include "engine/enums/EnumNames.h"
#include "engine/files/PersistentStorage.h"
#include "engine/loop/GameTime.h"
#include "engine/loop/ILoopSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DateTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/CharController.h"
#include "game/combat/CharSplashArea.h"
#include "game/combat/CharView.h"
#include "game/combat/CharacterAttackArea.h"
#include "game/combat/DefenderControllers.h"
#include "game/combat/ICharacterHud.h"
#include "game/combat/IRicochetEffects.h"
#include "game/combat/IShotSound.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/CharacterData.h"
#include "game/config/GameConfig.h"
#include "game/config/StartSettings.h"
#include "tests/combat/EmptyPuzzleGrades.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/save/ProfileManager.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/BarricadesBrokenWindowOpener.h"
#include "game/zombies/CharacterAnimation.h"
#include "game/zombies/CharacterAnimationQueue.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/TempFolder.h"

namespace gravetap::combat::rig {

/// The time the models read: the loop's game time from a fixed start, so cooldowns run with the steps.
class LoopClock final : public engine::IClock {
public:
    // The reference is kept, so each UtcNow call reads the loop's current time instead of the time
    // at construction. The GameTime must outlive the clock.
    explicit LoopClock(const engine::GameTime& time) noexcept : _time(time) {}
    [[nodiscard]] engine::DateTime UtcNow() const override {
        // With 2.5 seconds of game time gone, this gives the fixed start plus 2.5 seconds. A
        // cooldown of 1 second is therefore over after one second of steps, however long the test
        // really takes.
        return engine::DateTime::FromCalendar(2026, 3, 1, 12) + engine::TimeSpan::FromSeconds(_time.time);
    }

private:
    const engine::GameTime& _time;
};

// One PlayShot call, stamped with the loop's game time at the moment of the call, so a test can
// measure the gap between two shots.
struct ShotHeard {
    shared::Character character;
    int weaponIndex;
    double time;
};

// Stands in for the game's shot sound. Shots are kept in call order, and those of different
// defenders share the one list, so a test with several defenders has to look at the character as
// well.
class ShotSoundRecorder final : public IShotSound {
public:
    explicit ShotSoundRecorder(const engine::GameTime& time) noexcept : _time(time) {}
    void PlayShot(shared::Character character, int weaponIndex) override {
        shots.push_back({character, weaponIndex, _time.time});
    }
    std::vector<ShotHeard> shots;

private:
    const engine::GameTime& _time;
};

class RicochetRecorder final : public combat::IRicochetEffects {
public:
    void ShowRicochet(shared::Character attacker, const glm::vec3& position) override {
        // The position is copied into the record, so it stays valid after the caller's vector has
        // gone.
        shown.push_back({attacker, position});
    }
    struct Shown {
        shared::Character attacker;
        glm::vec3 position;
    };
    std::vector<Shown> shown;
};

/// What the defenders tell the HUD.
class CharacterHudRecorder final : public combat::ICharacterHud {
public:
    struct Info {
        shared::Character character;
        std::int64_t damage;
        shared::DamageType damageType;
    };
    // The long form of a HUD update. The two flags say only whether a damage value and a weapon id
    // came with the call; the values themselves are not kept.
    struct Line {
        shared::Character character;
        float progress;
        float cooldownSeconds;
        bool hasDamage;
        shared::DamageType damageType;
        bool hasWeapon;
    };
    void UpdateCharacterInfo(shared::Character character, const bignum::InfInt& damage, shared::DamageType damageType) override {
        // The big number is narrowed to 64 bits so that tests can compare it with plain integers.
        infos.push_back({character, damage.ToInt64Saturated(), damageType});
    }
    void UpdateCharacterInfo(shared::Character character, float progress, float cooldownSeconds, const bignum::InfInt* damage,
                             shared::DamageType damageType, std::string_view weaponId) override {
        // Damage is a pointer that may be null and the weapon id is a view of the caller's text.
        // Reducing both to flags here means nothing in the record points at memory the caller may
        // free.
        lines.push_back({character, progress, cooldownSeconds, damage != nullptr, damageType, !weaponId.empty()});
    }
    void OnCharDeserialize(shared::Character character, bool isPurchased, const bignum::InfInt& damage,
                           shared::DamageType damageType) override {
        // This expectation does not stop the call: a load reported for an unpurchased defender
        // marks the running test as failed and is still added to the list below.
        EXPECT_TRUE(isPurchased);
        loaded.push_back({character, damage.ToInt64Saturated(), damageType});
    }
    void SetHandWeaponIcon(std::string_view weaponId) override { static_cast<void>(weaponId); }

    // Each callback has its own list: the short update fills infos, the long one fills lines, and
    // deserialising fills loaded. A test can thus tell a value restored from a save from one sent
    // later.
    std::vector<Info> infos;
    std::vector<Line> lines;
    std::vector<Info> loaded;
};

/// Panda's weapons by index; the other animals carry four plain guns.
enum PandaWeapon : int { Gun = 0, Splash = 1, Mortar = 2, Minigun = 3, Bomb = 4, AcidGun = 5 };

/// One defender on the field, with the pieces a test pokes at.
struct Defender {
    // The pointers own nothing. Build fills them with objects and components of the fixture's
    // scene, so they must not be used once that scene is reset.
    CharController* controller = nullptr;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* body = nullptr;
    engine::Animator* animator = nullptr;
    CharacterAttackArea* attackArea = nullptr;
    CharSplashArea* splashArea = nullptr;

    // Lets a test call the controller straight through the struct, as in
    // defender->OnFixedUpdate(). There is no null check, so it may be used only on a Defender that
    // Build or Hire returned.
    CharController* operator->() const noexcept { return controller; }
};

// The fixture behind the defender tests. A test takes an unhired defender from Build or an armed
// one from Hire, places targets with Stand, and runs the inherited loop, which also steps the
// defenders through DefendersStep. What the defenders do then shows in the recorders sound, sparks
// and hud.
class DefenderField : public ProjectileField {
protected:
    /// Damage base 10 and weapon bonus 1: every shot deals 10. A second of cooldown.
    static constexpr long ShotDamage = 10;
    // Goes into each roster row and is measured on LoopClock, so it counts game time.
    static constexpr float CooldownSeconds = 1.0F;
    /// The defender stands at the roadside; its volumes cover the road from z 4 to z 12.
    static constexpr glm::vec3 DefenderPosition{4.0F, 0.0F, 8.0F};
    // With the size below, the box runs from x -3 to 3, y 0 to 2 and z 4 to 12. The defender at x
    // 4 therefore stands outside its own volumes.
    static constexpr glm::vec3 AreaCentre{0.0F, 1.0F, 8.0F};
    static constexpr glm::vec3 AreaSize{6.0F, 2.0F, 8.0F};
    static constexpr float ShotSpeedFactor = 10.0F;
    /// Shot states: the shot moment 0.1 s in, the shot end 0.25 s in, over at 0.3 s.
    static constexpr float ShotMoment = 0.1F;

    DefenderField() {
        // The step system holds a reference to the defender list, so registering it while the list
        // is still empty is enough: defenders built later are stepped too.
        loop.AddFixedStepSystem(_defendersStep);
        // The damage-over-time settings come from the base fixture. The rest of gameConfig keeps
        // its default values.
        gameConfig.dots = dots;
    }
    // The scene belongs to the base fixture and would otherwise be destroyed after the members
    // declared here. Its components were given references to those members, such as storage, the
    // factories and the recorders, so the scene has to go first.
    ~DefenderField() override {
        // The controllers give their steps back before the pools go.
        scene.reset();
    }

    // Fields not set here keep the defaults of WeaponData. The bonus stays at 1 because ShotDamage
    // counts on it.
    static config::WeaponData Weapon(const char* id, shared::DamageType type = shared::DamageType::Basic, shared::WeaponTag tags = shared::WeaponTag::Basic,
                             config::TargetType target = config::TargetType::Zombie) {
        config::WeaponData weapon;
        weapon.id = id;
        weapon.damageType = type;
        weapon.damageBonus = 1;
        weapon.targetType = target;
        weapon.tags = tags;
        return weapon;
    }
    static shared::WeaponTag Tags(shared::WeaponTag a, shared::WeaponTag b) {
        // Joins two tags as bits, so it is right only while each tag has bits of its own: tags
        // worth 1 and 4 would give 5.
        return static_cast<shared::WeaponTag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
    }

    static config::CharacterConfigAsset MakeRoster() {
        std::vector<config::CharacterData> rows;
        // The animals share one price, damage and cooldown and differ only in their weapons, so a
        // difference between two defenders in a test comes from the weapon or the controller.
        for (const shared::Character character : {shared::Character::Panda, shared::Character::Kitty, shared::Character::Lizard, shared::Character::Racoon,
                                          shared::Character::Pig, shared::Character::Hedgehog, shared::Character::Squirrel, shared::Character::Mole}) {
            config::CharacterData row;
            row.character = character;
            row.priceCreate = "500";
            row.priceUpgradeBase = "100";
            row.priceUpgradeMultiplier = 1.5F;
            row.damageBase = "10";
            row.cooldown = CooldownSeconds;
            std::vector<config::WeaponData> weapons;
            if (character == shared::Character::Panda) {
                // The order must follow PandaWeapon, because Hire passes those numbers on as
                // indices into this list: Mortar is 2 and has to find the third entry.
                weapons = {Weapon("PandaGun"),
                           Weapon("PandaSplash", shared::DamageType::Basic, Tags(shared::WeaponTag::Basic, shared::WeaponTag::UseSplash)),
                           Weapon("PandaMortar", shared::DamageType::Fire, shared::WeaponTag::Basic, config::TargetType::Land),
                           Weapon("PandaMinigun"),
                           Weapon("PandaBomb", shared::DamageType::Fire, Tags(shared::WeaponTag::Basic, shared::WeaponTag::InstantAOE),
                                  config::TargetType::Land),
                           Weapon("PandaAcid", shared::DamageType::Acid, Tags(shared::WeaponTag::Dot, shared::WeaponTag::Puddle))};
            } else {
                for (int index = 0; index < 4; ++index) {
                    weapons.push_back(Weapon("Gun"));
                    // Replaces the placeholder id with one made of the animal's name and the
                    // index, so no two weapons in the roster share an id. Kitty's third gun, for
                    // example, ends in Gun2.
                    weapons.back().id = engine::EnumName(character) + "Gun" + std::to_string(index);
                }
            }
            for (const config::WeaponData& weapon : weapons) {
                row.weaponsConfig.Add(weapon);
                // Each weapon's puzzle id is simply its weapon id, listed in the same order as the
                // weapons.
                row.puzzleIds.push_back(weapon.id);
            }
            rows.push_back(std::move(row));
        }
        config::CharacterConfigAsset asset(std::move(rows));
        // Init runs here so that the roster member is ready before the model factory and the
        // services are given it.
        asset.Init();
        return asset;
    }

    /// Every defender animation as a state: the idles loop, the shots carry the two events.
    static engine::AnimationClipSet MakeClips() {
        nlohmann::json states = nlohmann::json::array();
        for (const auto& entry : engine::EnumTraits<zombies::CharacterAnimation>::Entries) {
            // Compares enumerator values: everything up to and including RotateToTarget is left
            // out. A new defender animation gets a state here only if it is declared after that
            // one.
            if (entry.value <= zombies::CharacterAnimation::RotateToTarget) {
                continue;
            }
            const std::string name(entry.name);
            const bool isShot = name.ends_with("Shot");  // not the Shotgun's idle
            nlohmann::json state{{"name", name}, {"clip", isShot ? "Shot" : "Idle"}, {"events", nlohmann::json::array()}};
            if (isShot) {
                // Both events lie inside the 0.3 s clip, at 0.1 and 0.25. Each inner group of name
                // and time pairs becomes a JSON object, and the two objects together form the
                // array of events.
                state["events"] = {{{"name", CharView::ShotAnimationEvent}, {"time", ShotMoment}},
                                   {{"name", CharView::ShotEndedEvent}, {"time", 0.25}}};
            }
            states.push_back(std::move(state));
        }
        const nlohmann::json document{{"clips",
                                       {{{"name", "Idle"}, {"length", 1.0}, {"looping", true}},
                                        {{"name", "Shot"}, {"length", 0.3}, {"looping", false}}}},
                                      {"states", states}};
        // The document is turned into text and read back, so these states pass through the same
        // reader as authored ones. The file name is only a label for the text.
        return engine::AnimationClipSet::Read(engine::ConfigReader::FromText(document.dump(), "defender-test.json"));
    }

    /// A box trigger volume standing on the road.
    engine::SceneObject& MakeVolume(const char* name, const glm::vec3& centre, const glm::vec3& size) {
        engine::SceneObject& volume = scene->CreateObject(name);
        volume.SetLayer(engine::IgnoreRaycastLayer);
        // The volume has no parent, so this is its place in the world and moving the defender
        // later does not carry it along.
        volume.GetTransform().SetPosition(centre);
        volume.AddComponent<engine::BoxCollider>(world, size).SetIsTrigger(true);
        return volume;
    }

    /// A defender of `character` at `position`, not yet hired, its volumes around `areaCentre`;
    /// `with` replaces the field's services (another roster, say).
    Defender Build(shared::Character character, const glm::vec3& position = DefenderPosition,
                   const glm::vec3& areaCentre = AreaCentre, const CharController::Services* with = nullptr) {
        Defender defender;
        defender.root = &scene->CreateObject(engine::EnumName(character));
        defender.root->GetTransform().SetPosition(position);
        // The spawn point is a child of the root, 1.5 above it. For the default position that is
        // (4, 1.5, 8) in the world.
        engine::SceneObject& spawn = scene->CreateObject("ShotSpawnPoint", &defender.root->GetTransform());
        spawn.GetTransform().SetLocalPosition({0.0F, 1.5F, 0.0F});
        defender.body = &scene->CreateObject("Body", &defender.root->GetTransform());
        defender.animator = &defender.body->AddComponent<engine::Animator>(clips, loop.Time());
        // The view gets no shadow, weapon models or muzzles, only the animator. Tests on this
        // field see states and events, not models.
        CharView& view = defender.body->AddComponent<CharView>(character, CharView::Parts{.shadow = nullptr, .weapons = {}, .muzzles = {}, .animator = defender.animator});
        defender.attackArea =
            &MakeVolume("AttackArea", areaCentre, AreaSize).AddComponent<CharacterAttackArea>(&barricades, random, true);
        // The area is registered with the map data as a listener as soon as it exists, before the
        // defender is hired.
        mapData.AddAttackAreaListener(*defender.attackArea);
        // Uses the same centre and size as the attack area, so a zombie standing inside one is
        // inside the other as well.
        defender.splashArea =
            &MakeVolume("SplashArea", areaCentre, AreaSize).AddComponent<CharSplashArea>(*signals, true);
        const CharController::Parts parts{.view = view,
                                          .attackArea = *defender.attackArea,
                                          .splashArea = defender.splashArea,
                                          .shotSpawnPoint = spawn.GetTransform(),
                                          .shotSpeedFactor = ShotSpeedFactor};
        defender.controller =
            &DefenderControllers::Add(*defender.root, character, with != nullptr ? *with : services, parts);
        // From here on, each physics step calls this controller's OnFixedUpdate, hired or not.
        // Nothing takes it off the list again.
        _defenders.push_back(defender.controller);
        return defender;
    }

    /// Built and hired with weapon `weaponIndex`.
    Defender Hire(shared::Character character, int weaponIndex = 0, const glm::vec3& position = DefenderPosition) {
        // Only the position is passed on. The volumes stay around AreaCentre, so a defender hired
        // elsewhere still covers the same stretch of road.
        Defender defender = Build(character, position);
        // The weapon data is dereferenced unchecked, so the index must exist in the row: 0 to 5
        // for Panda, 0 to 3 for the others.
        defender->OnBuyCharacter(*roster.GetCharacterData(character).GetWeaponData(weaponIndex), {});
        return defender;
    }

    /// A zombie standing still at `position`, counted once the physics has seen it in the volumes.
    zombies::ZombieController& Stand(const glm::vec3& position, bool isBoss = false, long health = 100) {
        // The 0.0F is the walking speed, which keeps the zombie where it was put.
        return Spawn(shared::ZombieType::Basic, isBoss, 0.0F, position, health);
    }

    [[nodiscard]] std::string PlayingState(const Defender& defender) const {
        const engine::AnimatorState* state = defender.animator->CurrentState();
        // An animator that has no state yet gives an empty string, so a test can compare the
        // result without a null check.
        return state != nullptr ? state->name : std::string();
    }

    // Members are initialised in the order written, and later ones take earlier ones by reference:
    // storage needs folder, profile needs storage, modelFactory needs roster, profile and clock,
    // and services needs nearly all of them. Keep that order when adding a member.
    config::CharacterConfigAsset roster = MakeRoster();
    engine::AnimationClipSet clips = MakeClips();
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    progression::MacroUpgradeTable milestones{{}, config::MacroUpgradesSettings{}};
    tests::EmptyPuzzleGrades puzzles;
    LoopClock clock{loop.Time()};
    CharModel::Factory modelFactory{{milestones, profile, roster, puzzles, clock}};
    zombies::CharacterAnimationQueue::Factory characterQueues{animation.animationPool};
    config::GameConfig gameConfig;
    ShotSoundRecorder sound{loop.Time()};
    RicochetRecorder sparks;
    CharacterHudRecorder hud;
    ui::WindowsManager windows{*signals, tweens, nullptr};
    windows::BarricadesBrokenWindowOpener brokenWindow{windows};
    // The component lives in the scene and this is only a reference to it, so it ends when the
    // destructor resets the scene. Build hands it to each attack area.
    BarricadesController& barricades = scene->CreateObject("Barricades").AddComponent<BarricadesController>(
        BarricadesController::Services{.settings = gameConfig.barricadesSetting,
                                       .storage = storage,
                                       .scheduler = scheduler,
                                       .signals = *signals,
                                       .brokenWindow = brokenWindow,
                                       .random = random},
        BarricadesController::Parts{});
    CharController::Services services{.modelFactory = modelFactory,
                                      .characters = roster,
                                      .animationPool = animation.animationPool,
                                      .queueFactory = characterQueues,
                                      .damageFactory = damageFactory,
                                      .dotFactory = dotFactory,
                                      .projectiles = *projectilePool,
                                      .physics = world,
                                      .gameConfig = gameConfig,
                                      .hud = &hud,
                                      .fxManager = &sparks,
                                      .sound = &sound};

private:
    /// The roster's walk: every defender's physics step, before the world moves the bodies.
    class DefendersStep final : public engine::IFixedStepSystem {
    public:
        explicit DefendersStep(const std::vector<CharController*>& defenders) : _defenders(defenders) {}
        void FixedStep(const engine::GameTime&) override {
            for (CharController* defender : _defenders) {
                // Steps run in the order in which the defenders were built.
                defender->OnFixedUpdate();
            }
        }

    private:
        const std::vector<CharController*>& _defenders;
    };

    std::vector<CharController*> _defenders;
    DefendersStep _defendersStep{_defenders};
};

}  // namespace gravetap::combat::rig
