/*
 * Shows or hides the second hand's weapon model at an index and, when showing, passes the muzzle
 * at that index to SetAddMuzzle, or null where the list has none.
 */
#include "game/combat/CharViewDoubleWeapon.h"

#include <cstddef>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace gravetap::combat {

CharViewDoubleWeapon::CharViewDoubleWeapon(shared::Character character, Parts parts,
                                           std::vector<engine::SceneObject*> secondWeapons,
                                           std::vector<CharacterMuzzle*> secondMuzzles)
    : CharView(character, std::move(parts)),
      _secondWeapons(std::move(secondWeapons)),
      _secondMuzzles(std::move(secondMuzzles)) {}

void CharViewDoubleWeapon::SetActiveAddWeapon(int index, bool active) {
    if (index < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (slot < _secondWeapons.size() && _secondWeapons[slot] != nullptr) {
        _secondWeapons[slot]->SetActive(active);
    }
    // Hiding a model leaves the muzzle alone, so in a swap the old index may be hidden after the
    // new one is shown.
    if (active) {
        SetAddMuzzle(slot < _secondMuzzles.size() ? _secondMuzzles[slot] : nullptr);
    }
}

}  // namespace gravetap::combat
