// Hiring and levelling up fighters from automation, paid in gold the way the units window pays:
// every check comes first, so a refused order throws a CommandError and changes nothing.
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

class RosterOrders {
public:
    /// All must outlive this; the timers are read for the fighter's entry in the reply.
    RosterOrders(save::ProfileManager& profile, combat::CharacterCollection& roster,
                 boosts::TimersManager& timers) noexcept
        : _profile(profile), _roster(roster), _timers(timers) {}

    /// {"character":"Panda","weapon":0 or "PandaShockgun"}: an animal not yet hired, with a weapon of
    /// its row (0 when not given), for its hire price. Replies the fighter and the gold left.
    [[nodiscard]] nlohmann::ordered_json Hire(const nlohmann::ordered_json& command);
    /// {"character":"Panda"}: one level for the fighter's upgrade price; the Hand too, the animals
    /// once hired. Replies the fighter and the gold left.
    [[nodiscard]] nlohmann::ordered_json Upgrade(const nlohmann::ordered_json& command);

private:
    [[nodiscard]] nlohmann::ordered_json Done(shared::Character character);

    save::ProfileManager& _profile;
    combat::CharacterCollection& _roster;
    boosts::TimersManager& _timers;
};

}  // namespace gravetap::app
