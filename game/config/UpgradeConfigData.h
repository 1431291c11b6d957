// One authored row of the upgrade catalogue, as the designer writes it: what the offer does, whom
// for, and its price as text in one currency.
#pragma once

#include <string>

#include "engine/config/ConfigReader.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/shared/Character.h"
#include "game/shared/ResourceType.h"
#include "game/shared/UpgradeType.h"

namespace gravetap::config {

/// Types above SpeedUp are gift boxes: bought for the collection, never removed from the shop.
[[nodiscard]] constexpr bool IsBoxType(shared::UpgradeType type) noexcept {
    return type > shared::UpgradeType::SpeedUp;
}

struct UpgradeConfigData {
    shared::UpgradeType upgradeType = shared::UpgradeType::Unknown;
    int parameter = 1;  ///< factor, levels, seconds or boxes, by type
    shared::Character character = shared::Character::All;  ///< All: the Hand and every defender
    shared::ResourceType priceType = shared::ResourceType::Gold;  ///< Gold, Medals or Gasoline
    std::string price = "0";  ///< decimal text; gasoline prices must fit an int
    bool repeatable = false;  ///< bought out, it is followed by a dearer copy

    /// Reads one row; a row the shop could not sell throws engine::ConfigError naming the field.
    [[nodiscard]] static UpgradeConfigData Read(const engine::ConfigReader& reader);

    /// The shared record of the row at catalogue position `id`; throws std::invalid_argument for a
    /// price Read would refuse (rows built in code skip Read's checks).
    [[nodiscard]] UpgradeBalanceData ToBalanceData(int id) const;
};

}  // namespace gravetap::config
