// A defender with a weapon in each hand: the second hand's models follow the first's.
#pragma once

#include <vector>

#include "game/combat/CharView.h"

namespace gravetap::combat {

class CharViewDoubleWeapon final : public CharView {
public:
    /// The second hand's weapon models and their muzzles, indexed like the first hand's.
    CharViewDoubleWeapon(shared::Character character, Parts parts, std::vector<engine::SceneObject*> secondWeapons,
                         std::vector<CharacterMuzzle*> secondMuzzles);

    void SetActiveAddWeapon(int index, bool active) override;

private:
    std::vector<engine::SceneObject*> _secondWeapons;
    std::vector<CharacterMuzzle*> _secondMuzzles;
};

}  // namespace gravetap::combat
