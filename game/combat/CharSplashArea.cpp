/*
 * Keeps the list of living zombies overlapping a trigger volume: enter events add to it, exit
 * events and the death signal remove from it, and Recount then brings the optional count in line.
 * The pointers are not owned.
 */
#include "game/combat/CharSplashArea.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/Signals.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::combat {

CharSplashArea::CharSplashArea(shared::Signals& signals, bool countEnabled)
    : _signals(signals), _countEnabled(countEnabled) {
    _zombiesInSplash.reserve(zombies::ZombieController::FieldRoom);
}

void CharSplashArea::OnTriggerEnter(engine::Collider& other) {
    auto* zombie = other.Owner().GetComponent<zombies::ZombieController>();
    if (zombie == nullptr || zombie->IsDead()) {
        return;
    }
    // A zombie may report more than one enter; listed twice, it would be hit twice.
    if (std::find(_zombiesInSplash.begin(), _zombiesInSplash.end(), zombie) == _zombiesInSplash.end()) {
        _zombiesInSplash.push_back(zombie);
    }
    Recount();
}

void CharSplashArea::OnTriggerExit(engine::Collider& other) {
    if (auto* zombie = other.Owner().GetComponent<zombies::ZombieController>()) {
        std::erase(_zombiesInSplash, zombie);
        Recount();
    }
}

void CharSplashArea::OnEnable() {
    // A second enable without a disable keeps the existing connection.
    if (_zombieDiedConnection.IsConnected()) {
        return;
    }
    _zombieDiedConnection = _signals.Get<shared::ZombieDiedSignal>().Connect<&CharSplashArea::OnZombieDied>(*this);
}

void CharSplashArea::OnDisable() { _zombieDiedConnection.Disconnect(); }

void CharSplashArea::Reset() {
    _zombiesInSplash.clear();
    Recount();
}

void CharSplashArea::OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record) {
    static_cast<void>(record);
    // Erasing a zombie that is not in the list does nothing, so deaths elsewhere are harmless.
    std::erase(_zombiesInSplash, &controller);
    Recount();
}

void CharSplashArea::Recount() noexcept {
    // Without counting enabled, Count() stays 0 whatever the list holds.
    if (_countEnabled) {
        _count = static_cast<int>(_zombiesInSplash.size());
    }
}

}  // namespace gravetap::combat
