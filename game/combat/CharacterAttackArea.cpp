/*
 * Keeps the zombies inside a trigger volume in two lists, bosses apart from the rest, and draws a
 * defender's target from them. Trigger entries add to a list, while trigger exits and deaths both
 * go through Forget. GetRandomZombie reads the lists without changing them. The entries are plain
 * pointers, so a zombie has to be taken out before it is destroyed.
 */
#include "game/combat/CharacterAttackArea.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/random/IRandom.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/BarricadesController.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::combat {

CharacterAttackArea::CharacterAttackArea(const BarricadesController* barricades, engine::IRandom& random,
                                         bool countEnabled)
    : _barricades(barricades), _random(random), _countEnabled(countEnabled) {
    _zombiesInArea.reserve(zombies::ZombieController::FieldRoom);
    _bosses.reserve(zombies::ZombieController::FieldRoom);
}

void CharacterAttackArea::OnTriggerEnter(engine::Collider& other) {
    auto* zombie = other.Owner().GetComponent<zombies::ZombieController>();
    if (zombie == nullptr || zombie->IsDead()) {
        return;
    }
    std::vector<zombies::ZombieController*>& list = zombie->IsBoss() ? _bosses : _zombiesInArea;
    // A repeated entry would double the zombie's odds in PickFrom and raise the count by one too
    // many.
    if (std::find(list.begin(), list.end(), zombie) == list.end()) {
        list.push_back(zombie);
    }
    Recount();
}

void CharacterAttackArea::OnTriggerExit(engine::Collider& other) {
    if (const auto* zombie = other.Owner().GetComponent<zombies::ZombieController>()) {
        Forget(*zombie);
    }
}

bool CharacterAttackArea::Contains(const zombies::ZombieController& zombie) const noexcept {
    const auto holds = [&zombie](const std::vector<zombies::ZombieController*>& list) {
        return std::find(list.begin(), list.end(), &zombie) != list.end();
    };
    return holds(_bosses) || holds(_zombiesInArea);
}

zombies::ZombieController* CharacterAttackArea::GetRandomZombie() {
    zombies::ZombieController* picked = nullptr;
    if (!_bosses.empty()) {
        picked = PickFrom(_bosses);
    } else if (_barricades != nullptr && _barricades->IsUnderAttack()) {
        // The zombies breaking in come first; the rest of the road can wait.
        return _barricades->GetZombie(_zombiesInArea);
    } else if (!_zombiesInArea.empty()) {
        picked = PickFrom(_zombiesInArea);
    }
    // There is one draw and no second try, so a caller must expect null even while the lists hold
    // other zombies.
    return picked != nullptr && !picked->IsDead() ? picked : nullptr;
}

void CharacterAttackArea::OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record) {
    static_cast<void>(record);
    Forget(controller);
}

void CharacterAttackArea::Reset() {
    _zombiesInArea.clear();
    _bosses.clear();
    Recount();
}

void CharacterAttackArea::Forget(const zombies::ZombieController& zombie) {
    // Both lists are searched, so the removal does not depend on what IsBoss answers by now. A
    // zombie in neither list changes nothing.
    std::erase(_zombiesInArea, &zombie);
    std::erase(_bosses, &zombie);
    Recount();
}

void CharacterAttackArea::Recount() noexcept {
    if (_countEnabled) {
        _count = static_cast<int>(_zombiesInArea.size() + _bosses.size());
    }
}

zombies::ZombieController* CharacterAttackArea::PickFrom(std::span<zombies::ZombieController* const> list) {
    // Range has to answer from 0 to size - 1: for three entries 0, 1 or 2. Both callers check that
    // the list is not empty first.
    return list[static_cast<std::size_t>(_random.Range(static_cast<int>(list.size())))];
}

}  // namespace gravetap::combat
