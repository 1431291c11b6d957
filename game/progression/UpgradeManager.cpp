// The shop's rules: placement by currency, visibility by hires, chains of dearer copies, purchases
// and a save that loses at most the offers it cannot read.
#include "game/progression/UpgradeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/combat/ICharacterRoster.h"
#include "game/config/GameConfig.h"
#include "game/config/UpgradesConfigAsset.h"
#include "game/progression/IGiftBoxes.h"
#include "game/progression/ITimeTravelStarter.h"
#include "game/progression/IUpgradesTutorial.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/progression/UpgradeInfo.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"

namespace gravetap::progression {
namespace {

using shared::ResourceType;
using shared::UpgradeType;

// The currencies that have a list of their own; FindList answers null for any other resource.
constexpr std::array MarketCurrencies{ResourceType::Gold, ResourceType::Medals, ResourceType::Gasoline};

// The enum value itself is the array index. Nothing is checked here, so a value outside the array
// must be stopped by the caller, as FindList does; a negative one would become a huge index.
std::size_t CurrencyIndex(ResourceType priceType) noexcept { return static_cast<std::size_t>(priceType); }

/// -1, 0 or 1; big prices against big prices, gasoline against gasoline.
int ComparePrices(const UpgradeInfo& a, const UpgradeInfo& b) noexcept {
    if (a.Price() && b.Price()) {
        return a.Price()->CompareTo(*b.Price());
    }
    // In a mixed pair the gasoline offer sorts first. The choice is arbitrary but must be
    // consistent, since the sort needs a strict order.
    if (a.Price() || b.Price()) {
        return a.Price() ? 1 : -1;
    }
    // Gives the sign without a subtraction that could overflow: 30 against 50 is 0 - 1 = -1, and
    // equal prices give 0.
    return (a.PriceGasoline() > b.PriceGasoline()) - (a.PriceGasoline() < b.PriceGasoline());
}

std::size_t CountVisible(const UpgradeManager::OfferList& list) {
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const UpgradeInfo* offer) { return offer->IsVisible(); }));
}

bool HoldsRecord(const UpgradeManager::OfferList& list, const config::UpgradeBalanceData& data) {
    // Records are compared by address, which works because offers point at the catalogue's own
    // record instead of holding a copy.
    return std::any_of(list.begin(), list.end(), [&data](const UpgradeInfo* offer) { return &offer->Data() == &data; });
}

void Remove(UpgradeManager::OfferList& list, const UpgradeInfo& offer) {
    // Takes out the pointer only; the offer lives on in the owned list. The others keep their
    // order, and an offer that is not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), &offer), list.end());
}

// The filter is a plain function pointer, so the lambdas passed in must not capture anything.
// Offers are written in list order, which is the order they come back in.
nlohmann::json SaveList(const UpgradeManager::OfferList& list, bool (*keep)(const UpgradeInfo&)) {
    nlohmann::json saved = nlohmann::json::array();
    for (const UpgradeInfo* offer : list) {
        if (keep(*offer)) {
            saved.push_back(offer->Serialize());
        }
    }
    return saved;
}

}  // namespace

UpgradeManager::UpgradeManager(const Services& services)
    : SavableCollection(services.storage, FileName),
      _gameConfig(services.gameConfig),
      _upgrades(services.upgrades),
      _macroUpgrades(services.macroUpgrades),
      _signals(services.signals),
      _profile(services.profile),
      _roster(services.roster),
      _giftBoxes(services.giftBoxes),
      _timeTravel(services.timeTravel),
      _tutorial(services.tutorial) {
    // Fills the shelves from the catalogue, so there are offers even before Initialize reads a
    // save. It runs in the body because it needs _upgrades to be set.
    Init();
}

// Defaulted here, where UpgradeInfo is a complete type, because deleting the owned offers requires
// one.
UpgradeManager::~UpgradeManager() = default;

void UpgradeManager::Initialize() {
    _characterPurchased = _signals.Get<shared::CharacterPurchasedSignal>()
                              .Connect<&UpgradeManager::UpdateUpgradesVisibility>(*this);
    Deserialize();
}

void UpgradeManager::Dispose() { _characterPurchased.Disconnect(); }

// ---- placement --------------------------------------------------------------------------------

void UpgradeManager::Init() {
    // Destroys every offer, so any UpgradeInfo pointer or reference a caller still holds is dead
    // after this. An OfferId can be looked up again instead.
    _shelves = Shelves{};
    _shelves.owned.reserve(_upgrades.GetData().size());
    for (const config::UpgradeBalanceData& data : _upgrades.GetData()) {
        UpgradeInfo& offer = *_shelves.owned.emplace_back(UpgradeInfo::Factory::Create(data));
        // A plain offer goes into the list of its currency and nowhere else.
        if (!offer.IsBoxOffer()) {
            _shelves.byCurrency[CurrencyIndex(data.PriceType)].push_back(&offer);
            continue;
        }
        _shelves.boxes.push_back(&offer);
        // A gasoline box stands on two shelves, the boxes and the gasoline list, with one owner.
        // Discard and the save code both have to allow for that.
        if (data.PriceType == ResourceType::Gasoline) {
            _shelves.byCurrency[CurrencyIndex(ResourceType::Gasoline)].push_back(&offer);
        }
    }
}

UpgradeManager::OfferList* UpgradeManager::FindList(ResourceType priceType) {
    // Dropping const is valid because this overload runs on a non-const manager, so the list it
    // returns was never const.
    return const_cast<OfferList*>(std::as_const(*this).FindList(priceType));
}

const UpgradeManager::OfferList* UpgradeManager::FindList(ResourceType priceType) const {
    // Guards the array index below against resources the shop does not sell for.
    if (std::find(MarketCurrencies.begin(), MarketCurrencies.end(), priceType) == MarketCurrencies.end()) {
        return nullptr;
    }
    return &_shelves.byCurrency[CurrencyIndex(priceType)];
}

const UpgradeManager::OfferList& UpgradeManager::HomeList(const config::UpgradeBalanceData& data) const {
    // The box test comes first because a gasoline box is in two lists. FindOffer and GetOfferId
    // both count in the list chosen here, so they agree on a link.
    if (config::IsBoxType(data.UpgradeType)) {
        return _shelves.boxes;
    }
    return _shelves.byCurrency[CurrencyIndex(data.PriceType)];
}

// ---- purchase ---------------------------------------------------------------------------------

bool UpgradeManager::BuyUpgrade(UpgradeInfo& offer) {
    // Ownership is tested before anything is read from the offer, since a purchase or a night may
    // have removed it from the shop.
    if (!IsOwned(offer)) {
        return false;
    }
    const config::UpgradeBalanceData& data = offer.Data();
    // Without the subsystem that delivers it, the player would pay for nothing.
    if ((offer.IsBoxOffer() && _giftBoxes == nullptr) ||
        (data.UpgradeType == UpgradeType::TimeTravel && _timeTravel == nullptr)) {
        return false;
    }
    // Gasoline offers have no big price, so zero goes along with the gasoline amount; for the
    // other currencies the gasoline amount is 0 instead.
    const bignum::InfInt& price = offer.Price() ? *offer.Price() : bignum::InfInt::Zero;
    if (!_profile.CanSpendResource(data.PriceType, price, offer.PriceGasoline())) {
        return false;
    }
    // Payment comes before delivery and before any change to the offer, because price may refer to
    // the offer's own price, which MultiplyPrice alters and Discard destroys.
    _profile.SpendResource(data.PriceType, price, offer.PriceGasoline());
    if (_tutorial != nullptr) {
        _tutorial->CompleteTutorialStep(shared::TutorialAction::BuyFirstUpgrade);
    }
    if (data.UpgradeType == UpgradeType::TimeTravel) {
        _timeTravel->StartTimeTravel(engine::TimeSpan::FromSeconds(data.Parameter));
    } else if (offer.IsBoxOffer()) {
        // Boxes stay on sale after a purchase, and gold ones get dearer: with a multiplier of 2, a
        // box at 100 costs 100 now and 200 next time. Medal and gasoline boxes keep their price.
        if (data.PriceType == ResourceType::Gold) {
            offer.MultiplyPrice(_gameConfig.puzzles.goldBoxPriceMultiplier);
        }
        _giftBoxes->AddBox(data.UpgradeType, data.Parameter);
    } else {
        // Gasoline upgrades can be bought again, while gold and medal ones leave the shop. After
        // Discard the offer is destroyed, so the code below may use only data, which belongs to
        // the catalogue.
        if (data.PriceType != ResourceType::Gasoline) {
            Discard(offer);
        }
        _roster.ApplyUpgrade(data);
    }
    _signals.Get<shared::UpgradePurchasedSignal>().Fire(data);
    SetDirty(false);
    return true;
}

bool UpgradeManager::IsOwned(const UpgradeInfo& offer) const {
    // Compares addresses only and never reads the offer passed in.
    return std::any_of(_shelves.owned.begin(), _shelves.owned.end(),
                       [&offer](const std::unique_ptr<UpgradeInfo>& owned) { return owned.get() == &offer; });
}

void UpgradeManager::Discard(UpgradeInfo& offer) {
    // Every list is searched, since an offer can stand in more than one. The pointers go before
    // the owner does, so no list is left with a dangling one.
    for (OfferList& list : _shelves.byCurrency) {
        Remove(list, offer);
    }
    Remove(_shelves.boxes, offer);
    std::erase_if(_shelves.owned, [&offer](const std::unique_ptr<UpgradeInfo>& owned) { return owned.get() == &offer; });
}

// ---- what the shop shows ----------------------------------------------------------------------

const UpgradeManager::OfferList* UpgradeManager::GetUpgradesByPriceType(ResourceType priceType) {
    // Topping up happens here, on request, so asking for the gold or medal list can create offers
    // and reorder it. Gasoline offers are not copied.
    if (priceType == ResourceType::Gold || priceType == ResourceType::Medals) {
        CheckVisibleUpgradesCount(priceType);
    }
    return FindList(priceType);
}

UpgradeInfo* UpgradeManager::GetActualUpgrade(ResourceType priceType) const {
    const OfferList* list = FindList(priceType);
    if (list == nullptr) {
        return nullptr;
    }
    // Takes the first visible offer in list order, which is the cheapest one once SortUpgradeList
    // has run on the list.
    const auto first = std::find_if(list->begin(), list->end(), [](const UpgradeInfo* offer) { return offer->IsVisible(); });
    return first == list->end() ? nullptr : *first;
}

std::array<UpgradeInfo*, 3> UpgradeManager::GetActualUpgrades() const {
    // The order is fixed as gold, medals, gasoline, and an entry is null when that list shows
    // nothing.
    return {GetActualUpgrade(ResourceType::Gold), GetActualUpgrade(ResourceType::Medals),
            GetActualUpgrade(ResourceType::Gasoline)};
}

bool UpgradeManager::CheckForNotify() const {
    // Gold-priced boxes are kept in the boxes list only, so being able to afford one does not
    // raise the notice.
    const OfferList& gold = _shelves.byCurrency[CurrencyIndex(ResourceType::Gold)];
    return std::any_of(gold.begin(), gold.end(), [this](const UpgradeInfo* offer) {
        return offer->IsVisible() && offer->Price() && _profile.Gold() >= *offer->Price();
    });
}

bool UpgradeManager::CheckUpgradeAccess(UpgradeType type) const {
    // Without a tutorial service, the types that wait for a tutorial step count as unlocked.
    // GiftboxEquip is refused in either case.
    switch (type) {
        case UpgradeType::SuperMedal:
        case UpgradeType::Giftbox:
        case UpgradeType::GiftboxSuper:
        case UpgradeType::GiftboxWeapon:
            return _tutorial == nullptr || _tutorial->IsNightUnlocked();
        case UpgradeType::TimeTravel:
            return _tutorial == nullptr || _tutorial->IsHandDDUnlocked();
        case UpgradeType::GiftboxEquip:
            return false;
        default:
            return true;
    }
}

config::MacroUpgradeInfo UpgradeManager::GetNextMacroUpgrade(int characterLevel) const {
    return _macroUpgrades.GetNextMacroUpgrade(characterLevel);
}

UpgradeInfo* UpgradeManager::FindOffer(OfferId id) const {
    const config::UpgradeBalanceData* data = _upgrades.GetById(id.recordId);
    if (data == nullptr || id.link < 0) {
        return nullptr;
    }
    int link = 0;
    for (UpgradeInfo* offer : HomeList(*data)) {
        // The counter moves only on offers of the same record, because the second test is skipped
        // for the others. Record 7 with link 1 thus means the second offer of record 7, wherever
        // it stands in the list.
        if (&offer->Data() == data && link++ == id.link) {
            return offer;
        }
    }
    return nullptr;
}

UpgradeManager::OfferId UpgradeManager::GetOfferId(const UpgradeInfo& offer) const {
    // The link is the number of offers of the same record that stand before this one. It shifts
    // when an earlier one is sold: after link 0 is bought, the former link 1 becomes link 0. For
    // an offer that is not in the list, the link equals the number found, and FindOffer returns
    // null for it.
    OfferId id{offer.Data().Id, 0};
    for (const UpgradeInfo* other : HomeList(offer.Data())) {
        if (other == &offer) {
            break;
        }
        id.link += &other->Data() == &offer.Data() ? 1 : 0;
    }
    return id;
}

// ---- visibility and copies --------------------------------------------------------------------

bool UpgradeManager::IsShownNow(const UpgradeInfo& offer) const {
    return offer.IsForAllOrHand() || _roster.IsCharacterPurchased(offer.Data().Character);
}

void UpgradeManager::UpdateUpgradesVisibility() {
    // Only the gold and medal lists follow hires; boxes and gasoline offers keep the flag they
    // were created or loaded with.
    for (const ResourceType priceType : {ResourceType::Gold, ResourceType::Medals}) {
        for (UpgradeInfo* offer : _shelves.byCurrency[CurrencyIndex(priceType)]) {
            // Offers for All or the Hand have no hire to depend on, and a roster query for such a
            // target could hide them.
            if (!offer->IsForAllOrHand()) {
                offer->SetVisible(_roster.IsCharacterPurchased(offer->Data().Character));
            }
        }
    }
    SetDirty(false);
}

void UpgradeManager::CheckVisibleUpgradesCount(ResourceType priceType) {
    if (priceType != ResourceType::Gold && priceType != ResourceType::Medals) {
        return;
    }
    OfferList& list = _shelves.byCurrency[CurrencyIndex(priceType)];
    // A negative count is raised to 0 first, because the cast to an unsigned type would turn it
    // into an enormous target.
    const auto target = static_cast<std::size_t>(std::max(_gameConfig.marketUpgrades.MarketShowCount, 0));
    const int multiplier = priceType == ResourceType::Gold ? _gameConfig.marketUpgrades.GoldPriceMultiplier
                                                           : _gameConfig.marketUpgrades.MedalsPriceMultplier;
    bool cloned = false;
    // Each pass adds one copy. With a target of 5, 3 visible offers and a single repeatable one at
    // 10 with a multiplier of 4, the first pass adds a copy at 40; the second skips the marked
    // original and copies that copy, at 160.
    for (std::size_t visible = CountVisible(list); visible < target; ++visible) {
        const auto source = std::find_if(list.begin(), list.end(), [](const UpgradeInfo* offer) {
            return offer->IsVisible() && offer->Data().Repeatable && !offer->RepeatCloneCreated();
        });
        // Nothing left to copy: the list stays short rather than being scanned forever.
        if (source == list.end()) {
            break;
        }
        UpgradeInfo& original = **source;
        // Growing the owned list may move the owning pointers but not the offers, so original and
        // the pointers in the lists stay valid. The iterator source does not survive the push_back
        // below and is searched for anew in each pass.
        UpgradeInfo& clone = *_shelves.owned.emplace_back(UpgradeInfo::Factory::Create(original));
        clone.MultiplyPrice(multiplier);
        // The copy of a hired defender's offer is shown at once; hidden, it would wait for a hire
        // that may never come once every defender is hired.
        clone.SetVisible(IsShownNow(clone));
        // Marks this link as used, so a chain grows only at its newest end and no link is copied
        // twice.
        original.SetCloned();
        list.push_back(&clone);
        // Sorting inside the loop decides which offer the next pass finds first: the cheapest
        // visible one that can still be copied.
        SortUpgradeList(list);
        cloned = true;
    }
    if (cloned) {
        SetDirty(false);
    }
}

void UpgradeManager::SortUpgradeList(OfferList& list) {
    // Orders by price, then character, then type. The sort is stable, so offers equal in all three
    // keep their order, and with it their link numbers.
    std::stable_sort(list.begin(), list.end(), [](const UpgradeInfo* a, const UpgradeInfo* b) {
        if (const int price = ComparePrices(*a, *b); price != 0) {
            return price < 0;
        }
        if (a->Data().Character != b->Data().Character) {
            return a->Data().Character < b->Data().Character;
        }
        return a->Data().UpgradeType < b->Data().UpgradeType;
    });
}

void UpgradeManager::ResetOnNight() {
    // Removes all copies and brings back sold offers at the record's price. Offers for single
    // defenders start hidden again until UpdateUpgradesVisibility runs.
    Init();
    SetDirty(false);
}

// ---- save -------------------------------------------------------------------------------------

nlohmann::json UpgradeManager::Serialize() const {
    const auto any = [](const UpgradeInfo&) { return true; };
    const auto goldPriced = [](const UpgradeInfo& offer) { return offer.Data().PriceType == ResourceType::Gold; };
    return {
        {"gold", SaveList(_shelves.byCurrency[CurrencyIndex(ResourceType::Gold)], any)},
        {"medals", SaveList(_shelves.byCurrency[CurrencyIndex(ResourceType::Medals)], any)},
        {"goldBoxes", SaveList(_shelves.boxes, goldPriced)},
        {"gas", SaveList(_shelves.byCurrency[CurrencyIndex(ResourceType::Gasoline)], any)},
    };
}

void UpgradeManager::OnDeserialize(const nlohmann::json& saved) {
    // The lists are built aside and swapped in only when all four are read, so an exception from a
    // malformed member leaves the current shelves untouched.
    Shelves loaded;
    for (const std::string_view key : {"gold", "medals", "goldBoxes", "gas"}) {
        ReadSavedList(saved, key, loaded);
    }
    _shelves = std::move(loaded);
}

void UpgradeManager::ReadSavedList(const nlohmann::json& saved, std::string_view key, Shelves& into) const {
    const auto member = saved.find(key);
    // A missing or null list is read as empty, not as an error.
    if (member == saved.end() || member->is_null()) {
        return;
    }
    if (!member->is_array()) {
        throw std::runtime_error(fmt::format("member \"{}\" holds a {}, expected an array", key, member->type_name()));
    }
    // Gold-priced boxes share their currency with "gold" but have a key of their own, so the key
    // decides the list and the currency separately.
    const bool boxesKey = key == "goldBoxes";
    const ResourceType priceType = key == "gold"     ? ResourceType::Gold
                                   : key == "medals" ? ResourceType::Medals
                                   : boxesKey        ? ResourceType::Gold
                                                     : ResourceType::Gasoline;
    OfferList& list = boxesKey ? into.boxes : into.byCurrency[CurrencyIndex(priceType)];
    for (std::size_t i = 0; i < member->size(); ++i) {
        // The try block covers a single offer, so a bad entry costs only itself and the loop goes
        // on to the next.
        try {
            std::unique_ptr<UpgradeInfo> offer = UpgradeInfo::Factory::Create((*member)[i], _upgrades);
            const config::UpgradeBalanceData& data = offer->Data();
            // A record sells in one list only: elsewhere it would be paid in one currency and
            // removed from another.
            if (data.PriceType != priceType || (boxesKey != offer->IsBoxOffer() && key != "gas")) {
                throw std::runtime_error(fmt::format("upgrade {} is not sold in \"{}\"", data.Id, key));
            }
            // Only gold and medal offers grow chains of copies; any other repeat would sell twice.
            const bool chains = data.Repeatable && !offer->IsBoxOffer() && priceType != ResourceType::Gasoline;
            if (!chains && HoldsRecord(list, data)) {
                throw std::runtime_error(fmt::format("upgrade {} is listed twice", data.Id));
            }
            // Ownership passes to the shelves only after all checks, so a refused offer is freed
            // by its local pointer and never reaches a list.
            UpgradeInfo& kept = *into.owned.emplace_back(std::move(offer));
            list.push_back(&kept);
            // Restores the double placement that Init gives gasoline boxes; without it, HomeList
            // would send lookups for them to a list they are not in.
            if (key == "gas" && kept.IsBoxOffer()) {
                into.boxes.push_back(&kept);
            }
        } catch (const std::exception& error) {
            engine::Log::Warn("{}: offer {} of \"{}\" dropped: {}", SaveFilePath().string(), i, key, error.what());
        }
    }
}

}  // namespace gravetap::progression
