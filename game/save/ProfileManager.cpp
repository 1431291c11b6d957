// AddGold runs on every hit: it works on the balance in place and raises signals that allocate
// nothing, so a steady stream of hits costs no allocation.
#include "game/save/ProfileManager.h"

#include <stdexcept>

#include "game/save/SaveJson.h"

namespace gravetap::save {

using bignum::InfInt;

// The balances hold the start settings until Initialize reads the save. The handover to the
// tutorial stands in the body because the members are all built by then, but a tutorial that reads
// the balances straight away sees the start values, not the saved ones.
ProfileManager::ProfileManager(const core::StartSettings& startSettings,
                               const engine::PersistentStorage& storage, core::Signals& signals,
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
        _tutorial->SetProfile(*this);
    }
}

void ProfileManager::Initialize() {
    _addGold = _signals.Get<core::ProfileAddGoldSignal>().Connect<&ProfileManager::AddGold>(*this);
    _addMedals = _signals.Get<core::ProfileAddMedalsSignal>().Connect<&ProfileManager::AddMedals>(*this);
    _addGasoline =
        _signals.Get<core::ProfileAddGasolineSignal>().Connect<&ProfileManager::AddGasoline>(*this);
    // Loading overwrites the balances rather than adding to them, so anything added before this
    // line gives way to the saved figures. It raises no changed signal and leaves the dirty flag
    // alone.
    Deserialize();
}

void ProfileManager::Dispose() {
    _addGold.Disconnect();
    _addMedals.Disconnect();
    _addGasoline.Disconnect();
}

// ---- adding -----------------------------------------------------------------------------------

void ProfileManager::AddResource(ResourceType type, const InfInt& amount, int amountInt) {
    // In each case the balance changes before the signal fires: the changed signals carry no
    // value, so a listener has to read the balance back from the profile.
    switch (type) {
        case ResourceType::Gasoline:
            _gasoline += amountInt;
            RaiseChanged<core::ProfileGasolineChangedSignal>();
            break;
        case ResourceType::Medals:
            _medals.Add(amount);
            RaiseChanged<core::ProfileMedalsChangedSignal>();
            break;
        case ResourceType::Gold:
            _gold.Add(amount);
            if (_night != nullptr) {
                // The bookkeeping receives the amount added, not the new balance. Spending has no
                // such call, so purchases never lower the gold counted for the cycle.
                _night->UpdateGoldNow(amount);
            }
            // The check reads the updated balance: with 950 gold, adding 60 gives 1010 and reports
            // the one-thousand step at once.
            CompleteGoldTutorialSteps();
            RaiseChanged<core::ProfileGoldChangedSignal>();
            break;
        default:
            ThrowInvalidResourceType();
    }
    // False only sets the flag, so a burst of hits writes no file; the next TryDump does. An
    // invalid type throws before this point and leaves the flag as it was.
    SetDirty(false);
}

// This overload moves gasoline only. Called with Gold or Medals it adds zero, yet still raises
// that currency's signal and marks the save dirty.
void ProfileManager::AddResource(ResourceType type, int amount) {
    AddResource(type, InfInt::Zero, amount);
}

void ProfileManager::AddResource(ResourceType type, const InfInt& amount) {
    AddResource(type, amount, 0);
}

// The one-argument methods give each add signal a handler of matching shape, with the resource
// type already fixed.
void ProfileManager::AddGold(const InfInt& amount) {
    AddResource(ResourceType::Gold, amount, 0);
}

void ProfileManager::AddMedals(const InfInt& amount) {
    AddResource(ResourceType::Medals, amount, 0);
}

void ProfileManager::AddGasoline(int amount) {
    AddResource(ResourceType::Gasoline, InfInt::Zero, amount);
}

void ProfileManager::CompleteGoldTutorialSteps() {
    if (_tutorial == nullptr) {
        return;
    }
    // The two tests are independent, so a jump from 500 to 12000 reports both steps, the smaller
    // first. They run on each gold addition, so a step that becomes active when the balance is
    // already high enough completes with the next gold.
    if (_gold >= InfInt::OneThousand) {
        _tutorial->CompleteTutorialStep(tutorial::TutorialAction::CollectOneThousand);
    }
    if (_gold >= InfInt::TenThousands) {
        _tutorial->CompleteTutorialStep(tutorial::TutorialAction::CollectTenThousands);
    }
}

// ---- spending ---------------------------------------------------------------------------------

void ProfileManager::SpendResource(ResourceType type, const InfInt& amount, int amountInt) {
    switch (type) {
        case ResourceType::Gasoline:
            _gasoline -= amountInt;
            RaiseChanged<core::ProfileGasolineChangedSignal>();
            break;
        case ResourceType::Medals:
            _medals.SubStract(amount);
            // The subtraction may overshoot and is then cut back: 30 medals less 50 gives -20,
            // which becomes 0. The caller is not told of the shortfall.
            if (_medals < InfInt::Zero) {
                _medals.Set(0);
            }
            RaiseChanged<core::ProfileMedalsChangedSignal>();
            break;
        case ResourceType::Gold:
            _gold.SubStract(amount);
            if (_gold < InfInt::Zero) {
                _gold.Set(0);
            }
            RaiseChanged<core::ProfileGoldChangedSignal>();
            break;
        default:
            ThrowInvalidResourceType();
    }
    SetDirty(false);
}

void ProfileManager::SpendResource(ResourceType type, int amount) {
    SpendResource(type, InfInt::Zero, amount);
}

void ProfileManager::SpendResource(ResourceType type, const InfInt& amount) {
    SpendResource(type, amount, 0);
}

bool ProfileManager::CanSpendResource(ResourceType type, const InfInt& amount, int amountInt) const {
    switch (type) {
        case ResourceType::Gasoline:
            // A balance equal to the price is enough: 10 gasoline pays for 10, but not for 11.
            return _gasoline >= amountInt;
        case ResourceType::Medals:
            return _medals >= amount;
        case ResourceType::Gold:
            return _gold >= amount;
        default:
            ThrowInvalidResourceType();
    }
}

bool ProfileManager::CanSpendResource(ResourceType type, int amount) const {
    return CanSpendResource(type, InfInt::Zero, amount);
}

bool ProfileManager::CanSpendResource(ResourceType type, const InfInt& amount) const {
    return CanSpendResource(type, amount, 0);
}

std::string ProfileManager::GetCurrencyString(ResourceType type) const {
    switch (type) {
        case ResourceType::Gasoline:
            return std::to_string(_gasoline);
        case ResourceType::Medals:
            return _medals.ToString();
        case ResourceType::Gold:
            return _gold.ToString();
        default:
            ThrowInvalidResourceType();
    }
}

// ---- night ------------------------------------------------------------------------------------

void ProfileManager::ResetOnNight() {
    if (_night != nullptr) {
        // This has to precede the addition below, or the bookkeeping would record the raised
        // balance as the one before the night. With 50 medals and a night worth 20, it gets 50
        // here and 70 afterwards.
        _night->UpdateMedalsBeforeNight(_medals);
        _night->ResetOnNight();
        // The night splash's flying medals bring the new balance to the HUD; no medals signal here.
        _medals.Add(_night->MedalsFuture());
        _night->UpdateMedalsAfterNight(_medals);
    }
    _gold.Set(0);
    // Going through AddResource, rather than setting the balance, also counts the opening gold in
    // the night's bookkeeping and checks the tutorial steps. In the example above the new cycle
    // opens with 20 gold.
    AddResource(ResourceType::Gold, _night != nullptr ? _night->MedalsFuture() : InfInt::Zero, 0);
    SetDirty(false);
    RaiseChanged<core::ProfileGoldChangedSignal>();
}

// ---- save -------------------------------------------------------------------------------------

nlohmann::json ProfileManager::Serialize() const {
    // These keys must match the ones OnDeserialize reads. A renamed big-number key makes loading
    // throw, while a renamed integer key silently reads as 0.
    return {
        {"gold", _gold.Serialize()},
        {"medals", _medals.Serialize()},
        {"gasoline", _gasoline},
        {"medalsProfit", _medalsProfit},
    };
}

// The order decides what survives a damaged file: if "medals" is missing, gold is already loaded,
// while medals, gasoline and the profit share keep their start values. A missing "gasoline" does
// not throw but replaces the start value with 0.
void ProfileManager::OnDeserialize(const nlohmann::json& saved) {
    SaveJson::ReadInfInt(saved, "gold", _gold);
    SaveJson::ReadInfInt(saved, "medals", _medals);
    _gasoline = SaveJson::ReadInt(saved, "gasoline");
    _medalsProfit = SaveJson::ReadInt(saved, "medalsProfit");
}

// Box and SuperBox end up here too, since the profile keeps no balance for them. Being
// [[noreturn]], it lets the value-returning switches end without a return after their default
// case.
void ProfileManager::ThrowInvalidResourceType() {
    throw std::invalid_argument(InvalidResourceTypeMessage);
}

}  // namespace gravetap::save
