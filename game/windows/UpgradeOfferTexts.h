// What an offer of the shop says: its title, its description and the icon of its kind, from the
// kind of upgrade, its target and its parameter.
#pragma once

#include <string>

namespace gravetap::config {
struct UpgradeBalanceData;
}
namespace gravetap::engine {
class Localisation;
}

namespace gravetap::windows {

struct UpgradeOfferTexts {
    /// Index into the upgrade-kind icons; none for an offer shown with its defender's portrait.
    static constexpr int PortraitIcon = -1;

    std::string title;
    std::string description;
    int icon = PortraitIcon;
    /// The kind icon stands in place of the portrait: the target is everyone, or the kind is a
    /// weapon upgrade.
    bool showsKindIcon = false;

    /// `isLocked`: the tutorial has not opened the kind yet; the description says so.
    [[nodiscard]] static UpgradeOfferTexts Of(const config::UpgradeBalanceData& data, bool isLocked,
                                              const engine::Localisation& localisation);
};

}  // namespace gravetap::windows
