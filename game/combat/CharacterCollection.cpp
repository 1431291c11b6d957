// The roster's bookkeeping: who is hired, what the upgrades reach, the damage per second the tank and
// the offline progress read, and the one save file of every fighter's model.
#include "game/combat/CharacterCollection.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "game/combat/CharController.h"
#include "game/combat/HandController.h"
#include "game/combat/ICharacterAnalytics.h"
#include "game/combat/ICharacterHud.h"
#include "game/combat/ITimerStarter.h"
#include "game/combat/ITimerState.h"
#include "game/combat/ITutorialRoster.h"
#include "game/config/GameConfig.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/shared/Signals.h"

namespace gravetap::combat {

namespace {

constexpr const char* HandKey = "hand";
constexpr const char* TankistKey = "tankist";
constexpr const char* TankKey = "tank";

/// The entry of one fighter; a missing or malformed one ends the loading.
const nlohmann::json& Entry(const nlohmann::json& saved, const std::string& key) {
    // On a JSON value that is not an object, find gives end() as well, so a save that is an array
    // is reported as a missing entry. The returned reference points into `saved` and is valid no
    // longer than it.
    const auto entry = saved.find(key);
    if (entry == saved.end()) {
        throw std::out_of_range(fmt::format("the save has no entry \"{}\"", key));
    }
    if (!entry->is_object()) {
        throw std::invalid_argument(
            fmt::format("the save entry \"{}\" is a JSON {}, not an object", key, entry->type_name()));
    }
    return *entry;
}

/// What a fighter the game does not have yet leaves in the save.
nlohmann::json UnhiredEntry() {
    return nlohmann::json{{"isPurchased", false}};
}

}  // namespace

// The parts are checked and registered before the Hand is initialized. A constructor that throws
// never gets its destructor run, so a rejected roster must fail before Initialize, or Dispose
// would be missed.
CharacterCollection::CharacterCollection(const Services& services, Parts parts)
    : SavableMonoBehaviour(services.storage, std::string(FileName), true),
      _services(services),
      _charactersList(std::move(parts.animals)),
      _tankist(parts.tankist),
      _tank(parts.tank),
      _handController(std::move(parts.hand)) {
    if (_handController == nullptr) {
        throw std::invalid_argument("the roster needs the Hand");
    }
    for (CharController* animal : _charactersList) {
        // The check has to precede Register, which reads the controller's character at once.
        if (animal == nullptr) {
            throw std::invalid_argument("the roster's animal list holds a null controller");
        }
        Register(animal);
    }
    if (_tankist != nullptr) {
        Register(_tankist);
    }
    if (_tank != nullptr) {
        Register(_tank);
    }
    _handController->Initialize();
    _handController->UpdateInfo(parts.trail);
}

CharacterCollection::~CharacterCollection() {
    // Counterpart of Initialize in the constructor, called while the collection's other members
    // still exist.
    _handController->Dispose();
}

void CharacterCollection::Register(CharController* controller) {
    // Animals, tankist and tank share one dictionary, so the tankist and the tank must not carry
    // an animal's character either. The Hand has no entry, which is why methods that accept it
    // branch it off first.
    if (!_charactersDictionary.emplace(controller->GetCharacter(), controller).second) {
        throw std::invalid_argument(fmt::format("the roster holds two controllers of {}",
                                                engine::EnumName(controller->GetCharacter())));
    }
}

void CharacterCollection::OnEnable() {
    shared::Signals& signals = _services.signals;
    // The handlers are bound to this object, so the connections are kept as members and cut again
    // in OnDisable.
    _onPuzzleUpgradedSignal =
        signals.Get<shared::PuzzleUpgradedSignal>().Connect<&CharacterCollection::OnPuzzleUpgraded>(*this);
    _onTimerStartedSignal =
        signals.Get<shared::TimerStartedSignal>().Connect<&CharacterCollection::OnTimerStarted>(*this);
    _onTimerEndedSignal =
        signals.Get<shared::TimerEndedSignal>().Connect<&CharacterCollection::OnTimerEnded>(*this);
}

void CharacterCollection::OnDisable() {
    _onPuzzleUpgradedSignal.Disconnect();
    _onTimerStartedSignal.Disconnect();
    _onTimerEndedSignal.Disconnect();
}

// ---- driving ------------------------------------------------------------------------------------

void CharacterCollection::ManualStart() {
    engine::Log::Info("CharacterCollection ManualStart");
    // Loading comes before the HUD line, so that the line shows the loaded weapon and damage
    // rather than the starting ones.
    Deserialize();
    ShowHandLine();
}

void CharacterCollection::OnUpdate() {
    _handController->OnUpdate();
}

void CharacterCollection::OnFixedUpdate() {
    _handController->OnFixedUpdate();
    // Drawn after the Hand's own step, so the shot bar shows the progress of this step and not of
    // the one before.
    ShowHandLine();
    // Unhired animals are stepped as well; this loop does not look at the purchase state.
    for (CharController* animal : _charactersList) {
        animal->OnFixedUpdate();
    }
    if (_tankist != nullptr) {
        _tankist->OnFixedUpdate();
    }
    if (_tank != nullptr) {
        _tank->OnFixedUpdate();
    }
}

void CharacterCollection::ShowHandLine() {
    if (_services.hud == nullptr) {
        return;
    }
    const HandController& hand = *_handController;
    _services.hud->UpdateCharacterInfo(shared::Character::Hand, hand.ShotProgress(),
                                       static_cast<float>(hand.Cooldown().TotalSeconds()), &hand.Damage(),
                                       hand.DamageType(), hand.WeaponID());
}

// ---- who is hired -------------------------------------------------------------------------------

CharController* CharacterCollection::Find(shared::Character character) noexcept {
    const auto found = _charactersDictionary.find(character);
    return found != _charactersDictionary.end() ? found->second : nullptr;
}

const CharController* CharacterCollection::Find(shared::Character character) const noexcept {
    const auto found = _charactersDictionary.find(character);
    return found != _charactersDictionary.end() ? found->second : nullptr;
}

CharController& CharacterCollection::Get(shared::Character character) {
    // Turns Find's null into an exception for callers that cannot go on without a controller. The
    // Hand would throw here too, so UpgradeCharacter, ApplyUpgrade and GetDPS handle it before
    // they call this.
    CharController* controller = Find(character);
    if (controller == nullptr) {
        throw std::invalid_argument(fmt::format("the roster has no {}", engine::EnumName(character)));
    }
    return *controller;
}

int CharacterCollection::GetPurchasedCharactersCount() const {
    // Animals alone are counted. The Hand, the tankist and the tank add nothing towards the number
    // needed for the night.
    return static_cast<int>(
        std::count_if(_charactersList.begin(), _charactersList.end(),
                      [](const CharController* animal) { return animal->IsPurchased(); }));
}

bool CharacterCollection::IsCharacterPurchased(shared::Character character) const {
    // The Hand is not in the dictionary, so without this branch the lookup would report it as not
    // purchased.
    if (character == shared::Character::Hand) {
        return true;
    }
    const CharController* controller = Find(character);
    return controller != nullptr && controller->IsPurchased();
}

bool CharacterCollection::EnoughForNight() const {
    return GetPurchasedCharactersCount() >= _services.gameConfig.nightSettings.charactersNeed;
}

bool CharacterCollection::CheckForNotify(const bignum::InfInt& gold) const {
    return std::any_of(_charactersList.begin(), _charactersList.end(), [&gold](const CharController* animal) {
        // The exact price is enough: 100 gold notifies for an animal that costs 100. Once every
        // animal is hired the answer is false, whatever the gold.
        return !animal->IsPurchased() && animal->HirePrice() <= gold;
    });
}

// ---- hiring and upgrades ------------------------------------------------------------------------

void CharacterCollection::BuyCharacter(shared::Character character, const config::WeaponData& weapon,
                                       std::string_view equip) {
    engine::Log::Info("BuyCharacter 1");
    // Get throws for a character without a controller before anything else here has run, so such a
    // call starts no timer, sends no analytics and fires no signal.
    Get(character).OnBuyCharacter(weapon, equip);

    // With charactersNeed at 5, the fifth hire finds 5 >= 5 and starts the night timer. A sixth
    // hire while that timer runs skips this branch, so the timer is not started again.
    if (EnoughForNight() && !IsNightLockRunning()) {
        engine::Log::Info("BuyCharacter 2");
        if (_services.tutorial != nullptr) {
            _services.tutorial->CompleteTutorialStep(shared::TutorialAction::HireFiveCharacters);
        }
        engine::Log::Info("BuyCharacter 4");
        if (_services.timerStarter != nullptr) {
            _services.timerStarter->StartTimer(shared::TimerType::Night);
        }
    } else if (GetPurchasedCharactersCount() == static_cast<int>(_charactersList.size())) {
        // Reached when the night branch was not taken and every animal is hired. The target is the
        // length of the list, not a fixed number.
        engine::Log::Info("BuyCharacter 5");
        if (_services.tutorial != nullptr) {
            _services.tutorial->CompleteTutorialStep(shared::TutorialAction::HireEightCharacters);
        }
    }

    if (_services.analytics != nullptr) {
        _services.analytics->SendCharacterUnlocked(character);
    }
    // A hire raises the animals' total, which the tankist and the tank follow. They are refreshed
    // before the signal fires, so that its listeners find the damage already in step.
    UpdateTankDamage();
    _services.signals.Get<shared::CharacterPurchasedSignal>().Fire();
    SetDirty(false);
}

bool CharacterCollection::IsNightLockRunning() const {
    // Without a timer service the lock counts as not running, so every hire from the threshold on
    // takes the night branch in BuyCharacter.
    return _services.timers != nullptr && _services.timers->IsTimerActive(shared::TimerType::Night);
}

void CharacterCollection::UpgradeCharacter(shared::Character character) {
    if (character == shared::Character::Hand) {
        _handController->Upgrade();
    } else {
        Get(character).Upgrade();
    }
    SetDirty(false);
}

void CharacterCollection::ApplyUpgrade(const config::UpgradeBalanceData& upgrade) {
    switch (upgrade.Character) {
        // All means the Hand and the animals, hired or not. The tankist and the tank do not get
        // the upgrade itself; they pick up its effect through UpdateTankDamage below.
        case shared::Character::All:
            _handController->ApplyUpgrade(upgrade);
            for (CharController* animal : _charactersList) {
                animal->ApplyUpgrade(upgrade);
            }
            break;
        case shared::Character::Hand:
            _handController->ApplyUpgrade(upgrade);
            break;
        default:
            // A character without a controller throws here, before the tank refresh and the
            // SetDirty call.
            Get(upgrade.Character).ApplyUpgrade(upgrade);
            break;
    }
    UpdateTankDamage();
    SetDirty(false);
}

void CharacterCollection::ChangeHandWeapon(std::string_view id) {
    _handController->ChangeWeapon(id);
    ShowHandLine();
    SetDirty(false);
}

CharacterUpgradeData CharacterCollection::GetCharacterUpgradeData(shared::Character character) {
    return character == shared::Character::Hand ? _handController->GetUpgradeData() : Get(character).GetUpgradeData();
}

void CharacterCollection::UpdateTankDamage() {
    // Upgrade serves as the refresh here, and fighters that are absent or not hired are skipped.
    // Call this after the animals have changed, as an earlier call would work from their old
    // damage.
    for (CharController* fighter : {_tankist, _tank}) {
        if (fighter != nullptr && fighter->IsPurchased()) {
            fighter->Upgrade();
        }
    }
}

// ---- damage per second --------------------------------------------------------------------------

bignum::InfInt CharacterCollection::GetDPS(shared::Character character) {
    switch (character) {
        case shared::Character::Hand:
            return bignum::InfInt(_handController->Damage());
        case shared::Character::All:
        case shared::Character::Tankist: {
            bignum::InfInt sum;
            for (const CharController* animal : _charactersList) {
                if (animal->IsPurchased()) {
                    sum.Add(animal->DPS());
                }
            }
            // The Hand's damage is added to the sum, not put in its place. With nobody hired the
            // sum is 0, so a touch worth 12 gives 12, and the tankist is not left without damage
            // at the start.
            if (sum < bignum::InfInt::One) {
                sum.Add(_handController->Damage());
            }
            return sum;
        }
        case shared::Character::Tank: {
            // Going through the Tankist case brings the Hand's fallback along. A tankist result of
            // 200 with a tankDamageFactor of 4 gives 50; the division works on a local value, so
            // no stored damage changes.
            bignum::InfInt tankist = GetDPS(shared::Character::Tankist);
            tankist.Divide(_services.gameConfig.tank.tankDamageFactor);
            return tankist;
        }
        default:
            return Get(character).DPS();
    }
}

// ---- night, boosts and resets -------------------------------------------------------------------

void CharacterCollection::ResetOnNight() {
    // The tankist and the tank are not reset here, just refreshed once the animals are back to
    // their reset state. Their own reset comes when the Tank timer ends, in OnTimerEnded.
    _handController->ResetOnNight();
    for (CharController* animal : _charactersList) {
        animal->ResetOnNight();
    }
    if (_services.hud != nullptr) {
        _services.hud->UpdateCharacterInfo(shared::Character::Hand, _handController->Damage(),
                                           _handController->DamageType());
        _services.hud->SetHandWeaponIcon(_handController->WeaponID());
    }
    UpdateTankDamage();
    SetDirty(false);
}

void CharacterCollection::OnPuzzleUpgraded() {
    _handController->OnPuzzleUpgraded();
    for (CharController* animal : _charactersList) {
        // Unhired animals are passed over, unlike in ApplyUpgrade for All.
        if (animal->IsPurchased()) {
            animal->OnPuzzleUpgraded();
        }
    }
    UpdateTankDamage();
    SetDirty(false);
}

void CharacterCollection::OnTimerStarted(shared::TimerType type) {
    // The start and the end of HandDD run the same handler and pass no flag, so the Hand has to
    // find out for itself whether the boost is on.
    if (type == shared::TimerType::HandDD) {
        OnRockMusic();
    }
    SetDirty(false);
}

void CharacterCollection::OnTimerEnded(shared::TimerType type) {
    if (type == shared::TimerType::HandDD) {
        OnRockMusic();
    } else if (type == shared::TimerType::Tank) {
        // Both fighters are reset whether hired or not; the null check covers a roster built
        // without them.
        for (CharController* fighter : {_tankist, _tank}) {
            if (fighter != nullptr) {
                fighter->ResetOnNight();
            }
        }
    }
    SetDirty(false);
}

void CharacterCollection::OnRockMusic() {
    _handController->OnRockMusic();
    ShowHandLine();
}

void CharacterCollection::OnBarricadesBroken() {
    // Shares its clearing with the kill-all cheat. The SetDirty call is the one thing added here,
    // so it must not move into the shared method.
    OnDebugKillAllZombie();
    SetDirty(false);
}

void CharacterCollection::OnDebugKillAllZombie() {
    // The dictionary covers animals, tankist and tank, but not the Hand. Its iteration order is
    // unspecified, so no fighter's handler may rely on another having run first.
    for (const auto& [character, fighter] : _charactersDictionary) {
        fighter->OnBarricadesBroken();
    }
}

void CharacterCollection::OnTimeTravel() {
    for (const auto& [character, fighter] : _charactersDictionary) {
        fighter->OnTimeTravel();
    }
}

// ---- save ---------------------------------------------------------------------------------------

nlohmann::json CharacterCollection::Serialize() const {
    nlohmann::json saved = nlohmann::json::object();
    saved[HandKey] = _handController->Serialize();
    for (std::size_t index = 0; index < _charactersList.size(); ++index) {
        // The key is the position in the list, so the third animal is saved as "2". Reordering the
        // animals would load one animal's model into another.
        saved[std::to_string(index)] = _charactersList[index]->Serialize();
    }
    // The entry is written even without a tankist, because Entry throws on a missing key and a
    // later run that has one would fail to load.
    saved[TankistKey] = _tankist != nullptr ? _tankist->Serialize() : UnhiredEntry();
    saved[TankKey] = _tank != nullptr ? _tank->Serialize() : UnhiredEntry();
    return saved;
}

void CharacterCollection::OnDeserialize(const nlohmann::json& saved) {
    // There is no rollback. If entry "3" is missing, the Hand and animals 0 to 2 keep their loaded
    // models, the others stay as they were, and the refresh at the end is not reached.
    _handController->Deserialize(Entry(saved, HandKey));
    for (std::size_t index = 0; index < _charactersList.size(); ++index) {
        _charactersList[index]->Deserialize(Entry(saved, std::to_string(index)));
    }
    if (_tankist != nullptr) {
        _tankist->Deserialize(Entry(saved, TankistKey));
    }
    if (_tank != nullptr) {
        _tank->Deserialize(Entry(saved, TankKey));
    }
    // Comes last because it needs the loaded animals as well as the purchase state of the tankist
    // and the tank.
    UpdateTankDamage();
}

}  // namespace gravetap::combat
