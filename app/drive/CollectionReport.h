// What automation reads about the puzzle collection: the unopened gift boxes of each kind and every
// item with its grade and the parts collected towards the next one.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

#include "game/shared/UpgradeType.h"

namespace gravetap::progression {
class PuzzleItem;
class PuzzleManager;
}  // namespace gravetap::progression

namespace gravetap::app {

/// The gift-box kinds, in the order the collection counts them.
inline constexpr std::array BoxKinds{shared::UpgradeType::Giftbox, shared::UpgradeType::GiftboxSuper,
                                     shared::UpgradeType::GiftboxWeapon, shared::UpgradeType::GiftboxEquip};

/// {kind: count} for every gift-box kind.
[[nodiscard]] nlohmann::ordered_json DescribeBoxes(const progression::PuzzleManager& puzzles);
/// `id`, `type`, `grade`, `opened` (parts collected) and `parts` (the next grade's parts; 0 at Diamond).
[[nodiscard]] nlohmann::ordered_json DescribeItem(const progression::PuzzleItem& item);
/// `boxes` and `items`.
[[nodiscard]] nlohmann::ordered_json DescribeCollection(const progression::PuzzleManager& puzzles);

}  // namespace gravetap::app
