// A time travel of a span without texts of its own keeps its kind's name as title and says nothing
// more, rather than showing a missing key.
#include "game/windows/UpgradeOfferTexts.h"

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "game/config/UpgradeBalanceData.h"

namespace gravetap::windows {

namespace {

using shared::UpgradeType;

// One row of the switch below. Only the description takes arguments; the title is looked up by its
// key alone.
struct Terms {
    const char* title;
    const char* description;
    int icon;
};

// The key is built from the enumerator's own name, so renaming a Character value changes which
// term is looked up.
std::string Name(const config::UpgradeBalanceData& data, const engine::Localisation& localisation) {
    return localisation.GetTerm("Characters/" + engine::EnumName(data.Character));
}

}  // namespace

UpgradeOfferTexts UpgradeOfferTexts::Of(const config::UpgradeBalanceData& data, bool isLocked,
                                        const engine::Localisation& localisation) {
    UpgradeOfferTexts texts;
    // This title stands wherever no case calls `set`, as with a kind that has no case of its own.
    // The description then stays empty and the icon stays PortraitIcon.
    texts.title = engine::EnumName(data.UpgradeType);
    const int parameter = data.Parameter;
    // Writes the three fields together, so a case never leaves a new title beside an old icon. The
    // arguments reach the description in the order given.
    const auto set = [&](const Terms& terms, auto... args) {
        texts.title = localisation.GetTerm(terms.title);
        texts.description = localisation.Format(terms.description, args...);
        texts.icon = terms.icon;
    };
    switch (data.UpgradeType) {
        // The price is tested before the target: an offer paid in gasoline gets the gas texts and
        // icon 0 even when its target is everyone.
        case UpgradeType::MultiProfit:
            if (data.PriceType == shared::ResourceType::Gasoline) {
                set({"upgrades/MultiProfitGasTitle", "upgrades/MultiProfitGasDesc", 0}, parameter);
            } else if (data.Character == shared::Character::All) {
                set({"upgrades/MultiProfitAllTitle", "upgrades/MultiProfitAllDesc", 4}, parameter);
            } else {
                set({"upgrades/MultiProfitTitle", "upgrades/MultiProfitDesc", PortraitIcon},
                    Name(data, localisation), parameter);
            }
            break;
        case UpgradeType::SuperMedal:
            set({"upgrades/SuperMedalTitle", "upgrades/SuperMedalDesc", 6});
            break;
        case UpgradeType::TimeTravel:
            // Only these three exact values match. A parameter of 3600 passes all the tests and
            // leaves the fallback title, an empty description and icon -1.
            if (parameter == 14400) {
                set({"upgrades/TimeTravelTitle14400", "upgrades/TimeTravelDesc14400", 7});
            } else if (parameter == 86400) {
                set({"upgrades/TimeTravelTitle86400", "upgrades/TimeTravelDesc86400", 8});
            } else if (parameter == 604800) {
                set({"upgrades/TimeTravelTitle604800", "upgrades/TimeTravelDesc604800", 9});
            }
            break;
        case UpgradeType::MedalProc:
            set({"upgrades/MedalProcTitle", "upgrades/MedalProcDesc", 3}, parameter);
            break;
        case UpgradeType::Upgrade:
            set({"upgrades/UpgradeTitle", "upgrades/UpgradeDesc", 10}, Name(data, localisation));
            break;
        case UpgradeType::SpeedUp:
            set({"upgrades/SpeedUpAllTitle", "upgrades/SpeedUpAllDesc", 5}, parameter);
            break;
        case UpgradeType::Giftbox:
            set({"upgrades/GiftboxTitle", "upgrades/GiftboxDesc", 1});
            break;
        case UpgradeType::GiftboxSuper:
            set({"upgrades/GiftboxSuperTitle", "upgrades/GiftboxSuperDesc", 2});
            break;
        case UpgradeType::GiftboxWeapon:
            set({"upgrades/GiftboxWeaponTitle", "upgrades/GiftBoxWeaponDesc", 1});
            break;
        case UpgradeType::GiftboxEquip:
            set({"upgrades/GiftboxEquipTitle", "upgrades/GiftboxEquipDesc", 1});
            break;
        default:
            break;
    }
    // Runs after the switch so that it replaces the description just chosen; the title and icon
    // stay those of the kind.
    if (isLocked) {
        texts.description = localisation.GetTerm("upgrades/UpgradeNotAccessable");
    }
    // Decided from the target and the kind, not from the index: a MedalProc offer for a single
    // defender carries icon 3 while this flag is false.
    texts.showsKindIcon =
        data.Character == shared::Character::All || data.UpgradeType == UpgradeType::Upgrade;
    return texts;
}

}  // namespace gravetap::windows
