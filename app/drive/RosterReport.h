// What automation reads about the player's side: the currencies (big numbers as decimal text, so
// nothing overflows, each with its display text) and every fighter of the roster with its level,
// weapon, damage, damage per second now and one level up, cooldown and prices.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/shared/Character.h"

namespace gravetap::boosts {
class TimersManager;
}  // namespace gravetap::boosts
namespace gravetap::combat {
class CharacterCollection;
}  // namespace gravetap::combat

namespace gravetap::save {
class ProfileManager;
}  // namespace gravetap::save

namespace gravetap::app {

[[nodiscard]] nlohmann::ordered_json DescribeProfile(const save::ProfileManager& profile);
/// The Hand first, then the animals in roster order.
[[nodiscard]] nlohmann::ordered_json DescribeRoster(combat::CharacterCollection& roster,
                                                    boosts::TimersManager& timers);
/// The tankist and the tank, those the battlefield has: hired while the tank boost runs.
[[nodiscard]] nlohmann::ordered_json DescribeTankForces(combat::CharacterCollection& roster,
                                                        boosts::TimersManager& timers);
/// One entry of the roster: the Hand or an animal of the collection.
/// The timers tell whether the Hand's boost runs, for its next level.
[[nodiscard]] nlohmann::ordered_json DescribeFighter(combat::CharacterCollection& roster,
                                                     boosts::TimersManager& timers,
                                                     shared::Character character);

}  // namespace gravetap::app
