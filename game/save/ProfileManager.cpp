// AddGold runs on every hit: it works on the balance in place and raises signals that allocate
// nothing, so a steady stream of hits costs no allocation.
#include "game/save/ProfileManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/save/SaveJson.h"

namespace gravetap::save {

using bignum::InfInt;

ProfileManager::ProfileManager(const config::StartSettings& startSettings,
                               const engine::PersistentStorage& storage, shared::Signals& signals,
                               IProfileNightBookkeeping* night, IProfileTutorial* tutorial)
    : SavableCollection(storage, FileName),
      _signals(signals),
      _night(night),
      _tutorial(tutorial),
      _gold(startSettings.gold),
      _medals(startSettings.medals),
      _gasoline(startSettings.gasoline),
      _medalsProfit(startSettings.medalsProfit) {
    if (_tutorial != nullptr) {
        // Handed over in the body, once every member is built, but before Initialize loads the
        // save: at this moment the balances are still the start settings.
        _tutorial->SetProfile(*this);
    }
}

void ProfileManager::Initialize() {
    _addGold = _signals.Get<shared::ProfileAddGoldSignal>().Connect<&ProfileManager::AddGold>(*this);
    _addMedals = _signals.Get<shared::ProfileAddMedalsSignal>().Connect<&ProfileManager::AddMedals>(*this);
    _addGasoline =
        _signals.Get<shared::ProfileAddGasolineSignal>().Connect<&ProfileManager::AddGasoline>(*this);
    // Loading writes the fields directly: it raises no changed signal, feeds no bookkeeping and
    // completes no tutorial step. Without a save file the start settings stay in force.
    Deserialize();
}

void ProfileManager::Dispose() {
    _addGold.Disconnect();
    _addMedals.Disconnect();
    _addGasoline.Disconnect();
}

// ---- adding -----------------------------------------------------------------------------------

void ProfileManager::AddResource(shared::ResourceType type, const InfInt& amount, int amountInt) {
    switch (type) {
        case shared::ResourceType::Gasoline:
            // The sum is made in 64 bits before it is clamped; adding two ints first could
            // overflow before the clamp saw the result.
            _gasoline = ClampedGasoline(std::int64_t{_gasoline} + amountInt);
            RaiseChanged<shared::ProfileGasolineChangedSignal>();
            break;
        case shared::ResourceType::Medals:
            _medals.Add(amount);
            RaiseChanged<shared::ProfileMedalsChangedSignal>();
            break;
        case shared::ResourceType::Gold:
            // The balance grows first, because the tutorial check reads it and listeners of the
            // signal should see the new value. On the night reset `amount` is a reference owned by
            // the bookkeeping, so it is also used here before the bookkeeping is called.
            _gold.Add(amount);
            if (_night != nullptr) {
                // The bookkeeping gets the gain, not the balance.
                _night->UpdateGoldNow(amount);
            }
            CompleteGoldTutorialSteps();
            RaiseChanged<shared::ProfileGoldChangedSignal>();
            break;
        default:
            ThrowInvalidResourceType();
    }
    // This only marks the save; the file is written by a later TryDump, so a stream of hits does
    // not write on each one. An invalid type has thrown before reaching this line.
    SetDirty(false);
}

void ProfileManager::AddResource(shared::ResourceType type, int amount) {
    // Meant for gasoline: with gold or medals the count is ignored and zero is added, though the
    // signal still fires and the save is still marked.
    AddResource(type, InfInt::Zero, amount);
}

void ProfileManager::AddResource(shared::ResourceType type, const InfInt& amount) {
    AddResource(type, amount, 0);
}

void ProfileManager::AddGold(const InfInt& amount) {
    AddResource(shared::ResourceType::Gold, amount, 0);
}

void ProfileManager::AddMedals(const InfInt& amount) {
    AddResource(shared::ResourceType::Medals, amount, 0);
}

void ProfileManager::AddGasoline(int amount) {
    AddResource(shared::ResourceType::Gasoline, InfInt::Zero, amount);
}

void ProfileManager::CompleteGoldTutorialSteps() {
    if (_tutorial == nullptr) {
        return;
    }
    // The two checks are separate, not either-or: a single gain that lifts the balance past both
    // thresholds reports both actions, the smaller first. Later gains report them again, which
    // relies on repeats having no effect.
    if (_gold >= InfInt::OneThousand) {
        _tutorial->CompleteTutorialStep(shared::TutorialAction::CollectOneThousand);
    }
    if (_gold >= InfInt::TenThousands) {
        _tutorial->CompleteTutorialStep(shared::TutorialAction::CollectTenThousands);
    }
}

// ---- spending ---------------------------------------------------------------------------------

void ProfileManager::SpendResource(shared::ResourceType type, const InfInt& amount, int amountInt) {
    switch (type) {
        case shared::ResourceType::Gasoline:
            // No floor at zero here: spending 8 from a balance of 5 leaves -3.
            _gasoline = ClampedGasoline(std::int64_t{_gasoline} - amountInt);
            RaiseChanged<shared::ProfileGasolineChangedSignal>();
            break;
        case shared::ResourceType::Medals:
            _medals.SubStract(amount);
            // Overspending takes what there is without an error: 30 medals less 50 gives -20,
            // which becomes 0 before the signal, so no listener sees a negative balance.
            if (_medals < InfInt::Zero) {
                _medals.Set(0);
            }
            RaiseChanged<shared::ProfileMedalsChangedSignal>();
            break;
        case shared::ResourceType::Gold:
            // Unlike adding, spending tells the night bookkeeping nothing, so its gold for the
            // cycle counts what was earned, not what is left.
            _gold.SubStract(amount);
            if (_gold < InfInt::Zero) {
                _gold.Set(0);
            }
            RaiseChanged<shared::ProfileGoldChangedSignal>();
            break;
        default:
            ThrowInvalidResourceType();
    }
    SetDirty(false);
}

void ProfileManager::SpendResource(shared::ResourceType type, int amount) {
    SpendResource(type, InfInt::Zero, amount);
}

void ProfileManager::SpendResource(shared::ResourceType type, const InfInt& amount) {
    SpendResource(type, amount, 0);
}

bool ProfileManager::CanSpendResource(shared::ResourceType type, const InfInt& amount, int amountInt) const {
    switch (type) {
        case shared::ResourceType::Gasoline:
            // A price equal to the balance is covered, here and for the big numbers.
            return _gasoline >= amountInt;
        case shared::ResourceType::Medals:
            return _medals >= amount;
        case shared::ResourceType::Gold:
            return _gold >= amount;
        default:
            ThrowInvalidResourceType();
    }
}

bool ProfileManager::CanSpendResource(shared::ResourceType type, int amount) const {
    // For gold or medals this would compare the balance with zero and ignore the count, so ask
    // about those with the big-number overload.
    return CanSpendResource(type, InfInt::Zero, amount);
}

bool ProfileManager::CanSpendResource(shared::ResourceType type, const InfInt& amount) const {
    return CanSpendResource(type, amount, 0);
}

std::string ProfileManager::GetCurrencyString(shared::ResourceType type) const {
    switch (type) {
        case shared::ResourceType::Gasoline:
            return std::to_string(_gasoline);
        case shared::ResourceType::Medals:
            return _medals.ToString();
        case shared::ResourceType::Gold:
            return _gold.ToString();
        default:
            ThrowInvalidResourceType();
    }
}

// ---- night ------------------------------------------------------------------------------------

void ProfileManager::ResetOnNight() {
    if (_night != nullptr) {
        // The order matters: the old balance is copied before the medals are added, the new one
        // after. With 100 medals and a night worth 40, the bookkeeping is told 100, then 140, and
        // gold restarts at 40. MedalsFuture is read after the bookkeeping's own reset, so that
        // reset must leave the night's medals in place.
        _night->UpdateMedalsBeforeNight(_medals);
        _night->ResetOnNight();
        // The night splash's flying medals bring the new balance to the HUD; no medals signal here.
        _medals.Add(_night->MedalsFuture());
        _night->UpdateMedalsAfterNight(_medals);
    }
    // Leftover gold is dropped first, so none carries over into the new cycle.
    _gold.Set(0);
    // Going through AddResource makes the starting gold count as earned in the new cycle, and it
    // can complete the gold tutorial steps.
    AddResource(shared::ResourceType::Gold, _night != nullptr ? _night->MedalsFuture() : InfInt::Zero, 0);
    SetDirty(false);
    RaiseChanged<shared::ProfileGoldChangedSignal>();
}

// ---- save -------------------------------------------------------------------------------------

nlohmann::json ProfileManager::Serialize() const {
    // The keys must match those in OnDeserialize. Since the medals' profit is saved too, a changed
    // start setting does not reach a player whose file already holds one.
    return {
        {"gold", _gold.Serialize()},
        {"medals", _medals.Serialize()},
        {"gasoline", _gasoline},
        {"medalsProfit", _medalsProfit},
    };
}

void ProfileManager::OnDeserialize(const nlohmann::json& saved) {
    // Buyers check the balance before they spend, so no balance the game wrote is below zero.
    SaveJson::ReadNonNegativeInfInt(saved, "gold", _gold);
    // Each value is applied as it is read: if this one throws, gold already has its saved value
    // while the fields after it keep the start settings.
    SaveJson::ReadNonNegativeInfInt(saved, "medals", _medals);
    _gasoline = SaveJson::ReadIntInRange(saved, "gasoline", 0, std::numeric_limits<int>::max());
    _medalsProfit = SaveJson::ReadIntInRange(saved, "medalsProfit", 0, std::numeric_limits<int>::max());
}

int ProfileManager::ClampedGasoline(std::int64_t balance) noexcept {
    // A balance of 2147483000 plus 1000 is held at 2147483647. The lower bound is the int minimum,
    // not 0, so a gasoline debt survives.
    return static_cast<int>(
        std::clamp<std::int64_t>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ProfileManager::ThrowInvalidResourceType() {
    // Being declared noreturn, this lets the switches in CanSpendResource and GetCurrencyString
    // end without a return after their default case.
    throw std::invalid_argument(InvalidResourceTypeMessage);
}

}  // namespace gravetap::save
