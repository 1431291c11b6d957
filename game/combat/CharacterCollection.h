// Everything that fights on the player's side: the Hand, the eight animal defenders and, during the
// tank boost, the tankist and the tank. Hires and levels them, hands them bought and collection
// upgrades, answers how much damage per second they deal, drives them every physics step and keeps
// all their models in one save file.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/scene/Component.h"
#include "engine/signals/Connection.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharacterUpgradeData.h"
#include "game/combat/IBarricadesBreakReset.h"
#include "game/combat/ICharacterRoster.h"
#include "game/save/SavableMonoBehaviour.h"
#include "game/shared/Character.h"
#include "game/shared/TimerType.h"

namespace gravetap::engine {
class SceneObject;
}

namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared


namespace gravetap::config {
class CharacterConfigAsset;
struct GameConfig;
struct UpgradeBalanceData;
struct WeaponData;
}  // namespace gravetap::config

namespace gravetap::combat {

class CharController;
class HandController;
class ICharacterAnalytics;
class ICharacterHud;
class ITimerStarter;
class ITimerState;
class ITutorialRoster;

class CharacterCollection final : public engine::Component,
                                  public save::SavableMonoBehaviour,
                                  public ICharacterRoster,
                                  public IBarricadesBreakReset {
public:
    static constexpr std::string_view FileName = "characters.json";

    /// Everything must outlive the collection; the pointers may be null while the subsystem behind
    /// them does not exist (no timers: the night lock never runs and is never started).
    struct Services {
        const engine::PersistentStorage& storage;
        shared::Signals& signals;
        const config::GameConfig& gameConfig;
        const config::CharacterConfigAsset& characters;
        combat::ITimerState* timers = nullptr;
        combat::ICharacterHud* hud = nullptr;
        combat::ITutorialRoster* tutorial = nullptr;
        combat::ICharacterAnalytics* analytics = nullptr;
        combat::ITimerStarter* timerStarter = nullptr;
    };

    /// The fighters on the field; the collection owns the Hand.
    struct Parts {
        /// The animal controllers in roster order, which gives their save keys "0", "1", ….
        std::vector<CharController*> animals;
        CharController* tankist = nullptr;  ///< null: its entry is written unhired and not read
        CharController* tank = nullptr;     ///< null: its entry is written unhired and not read
        std::unique_ptr<HandController> hand;
        engine::SceneObject* trail = nullptr;  ///< the marker under the finger; null: none
    };

    /// Starts the Hand, which everything else reads. No Hand, a null animal or two controllers of
    /// one character throw std::invalid_argument.
    CharacterCollection(const Services& services, Parts parts);
    ~CharacterCollection() override;

    /// Loads the save and shows the Hand's line.
    void ManualStart() override;
    /// Every frame: the Hand fires.
    void OnUpdate() override;
    /// Every physics step: the Hand, its HUD line, then every animal, the tankist and the tank.
    void OnFixedUpdate() override;

    /// The Hand: one touch's damage. All and Tankist: what the hired animals deal per second, or the
    /// Hand's damage while that is below 1. Tank: the tankist's share. An animal: its own, hired or not.
    [[nodiscard]] bignum::InfInt GetDPS(shared::Character character) override;
    [[nodiscard]] int GetPurchasedCharactersCount() const override;
    [[nodiscard]] bool IsCharacterPurchased(shared::Character character) const override;

    /// The gold is already paid. Starts the night lock once enough animals are hired.
    void BuyCharacter(shared::Character character, const config::WeaponData& weapon, std::string_view equip = {});
    /// A paid level-up; the gold is already taken.
    void UpgradeCharacter(shared::Character character);
    /// A bought upgrade for All, the Hand or one fighter.
    void ApplyUpgrade(const config::UpgradeBalanceData& upgrade) override;
    void ChangeHandWeapon(std::string_view id);
    [[nodiscard]] CharacterUpgradeData GetCharacterUpgradeData(shared::Character character);

    [[nodiscard]] bool EnoughForNight() const;
    /// Whether some animal not yet hired costs at most `gold`.
    [[nodiscard]] bool CheckForNotify(const bignum::InfInt& gold) const;
    /// The tankist's and the tank's damage follow the animals'.
    void UpdateTankDamage();

    void ResetOnNight();
    void OnBarricadesBroken() override;
    void OnTimeTravel() override;
    /// The kill-all cheat: targets and splash lists forgotten, nothing saved.
    void OnDebugKillAllZombie();

    [[nodiscard]] HandController& Hand() noexcept { return *_handController; }
    [[nodiscard]] const HandController& Hand() const noexcept { return *_handController; }
    /// The animal, tankist or tank controller of `character`; null for the Hand and unknowns.
    [[nodiscard]] CharController* Find(shared::Character character) noexcept;
    [[nodiscard]] std::span<CharController* const> Animals() const noexcept { return _charactersList; }

    /// {"hand", "0".."7", "tankist", "tank"}, each a fighter's model.
    [[nodiscard]] nlohmann::json Serialize() const override;

    void Awake() override { SavableMonoBehaviour::Awake(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Entries in order; a missing or faulty one throws, which ends the loading there.
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    [[nodiscard]] const CharController* Find(shared::Character character) const noexcept;
    [[nodiscard]] CharController& Get(shared::Character character);
    void Register(CharController* controller);
    /// The HUD line of the Hand: shot bar, cooldown, damage, damage type and weapon.
    void ShowHandLine();
    void OnPuzzleUpgraded();
    void OnTimerStarted(shared::TimerType type);
    void OnTimerEnded(shared::TimerType type);
    void OnRockMusic();
    [[nodiscard]] bool IsNightLockRunning() const;

    Services _services;
    std::vector<CharController*> _charactersList;
    CharController* _tankist;
    CharController* _tank;
    std::unordered_map<shared::Character, CharController*> _charactersDictionary;
    std::unique_ptr<HandController> _handController;

    engine::Connection _onPuzzleUpgradedSignal;
    engine::Connection _onTimerStartedSignal;
    engine::Connection _onTimerEndedSignal;
};

}  // namespace gravetap::combat
