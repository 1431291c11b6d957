// The registry of spawned zombies. A dead body stays listed until it has sunk, while its record
// went back to the model pool at its death: Reset returns a record only while it still shows on
// its body.
#include "game/zombies/ZombieCollection.h"

#include <algorithm>

#include "engine/logging/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/Signals.h"
#include "game/world/MapData.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::zombies {

namespace {
constexpr double PhysicsForceSeconds = 1.0;
}

ZombieCollection::ZombieCollection(const Services& services)
    : _signals(services.signals),
      _scheduler(services.scheduler),
      _mapData(services.mapData),
      _pool(services.pool),
      _barricades(services.barricades) {
    // The list never holds more than the fixed number of scene halves: no step has to grow it.
    const auto capacity = static_cast<std::size_t>(std::max(0, _pool.ControllersTotal()));
    _zombies.reserve(capacity);
    _slots.reserve(capacity);
    _resetting.reserve(capacity);
}

ZombieCollection::~ZombieCollection() {
    _scheduler.Cancel(_physicsForceTimer);
}

void ZombieCollection::Initialize() {
    _languageChanged =
        _signals.Get<shared::LanguageChangedSignal>().Connect<&ZombieCollection::OnLanguageChanged>(*this);
    RestartPhysicsForceTimer();
}

void ZombieCollection::Dispose() {
    _languageChanged.Disconnect();
    _scheduler.Cancel(_physicsForceTimer);
    _physicsForceTimer = {};
}

template <typename Action>
void ZombieCollection::ForEachListed(Action&& action) {
    std::size_t index = 0;
    while (index < _zombies.size()) {
        ZombieController* controller = _zombies[index];
        action(*controller);
        // When it left the list the next one has moved into its place.
        if (index < _zombies.size() && _zombies[index] == controller) {
            ++index;
        }
    }
}

void ZombieCollection::OnGOCreated(ZombieController& controller) {
    _zombies.push_back(&controller);
    Enter(controller);
    controller.OnStart();
    ++_aliveCount;
    RaiseZombieObjectsCount();
}

void ZombieCollection::OnFixedUpdate() {
    ForEachListed([](ZombieController& controller) { controller.OnFixedUpdate(); });
}

void ZombieCollection::OnPhysicsForceTimer() {
    ForEachListed([](ZombieController& controller) { controller.OnPhysicsForceTimer(); });
}

void ZombieCollection::Enter(ZombieController& controller) {
    ZombieHandle handle = controller.Handle();
    if (handle.index >= _slots.size() || _slots[handle.index].controller != &controller) {
        handle.index = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back({.controller = &controller});
    }
    Slot& slot = _slots[handle.index];
    handle.generation = ++slot.generation;
    slot.isOnRoad = true;
    controller.SetHandle(handle);
}

void ZombieCollection::Leave(const ZombieController& controller) noexcept {
    if (Find(controller.Handle()) == &controller) {
        _slots[controller.Handle().index].isOnRoad = false;
    }
}

ZombieHandle ZombieCollection::HandleOf(const engine::Collider& collider) noexcept {
    const auto* controller = collider.Owner().GetComponent<ZombieController>();
    return controller != nullptr ? controller->Handle() : ZombieHandle{};
}

ZombieController* ZombieCollection::Find(ZombieHandle handle) const noexcept {
    if (handle.index >= _slots.size()) {
        return nullptr;
    }
    const Slot& slot = _slots[handle.index];
    return slot.isOnRoad && slot.generation == handle.generation ? slot.controller : nullptr;
}

void ZombieCollection::DealDamageToZombie(ZombieHandle handle, const shared::DamageInfo& damageInfo) {
    if (ZombieController* const zombie = Find(handle)) {
        zombie->TakeDamage(damageInfo);
    }
}

void ZombieCollection::OnZombieDied(ZombieController& controller, Zombie& record) {
    if (_barricades != nullptr) {
        _barricades->OnZombieDied(controller, record);
    }
    _mapData.OnZombieDied(controller.Owner(), controller, record);
    _signals.Get<shared::ZombieDiedSignal>().Fire(controller, record);
    --_aliveCount;
    RaiseZombieObjectsCount();
}

void ZombieCollection::ReturnToPool(ZombieController& controller) {
    const auto found = std::find(_zombies.begin(), _zombies.end(), &controller);
    if (found == _zombies.end()) {
        // Already back in the pool (or never registered): returning it again would corrupt the pool.
        engine::Log::Warn(
            "ZombieCollection: a zombie that is not on the road asked to return to the pool; ignored");
        return;
    }
    _zombies.erase(found);
    Leave(controller);
    _pool.ReturnZombieController(controller);
}

void ZombieCollection::Reset() {
    _resetting.swap(_zombies);
    for (ZombieController* controller : _resetting) {
        Zombie* record = controller->Model();
        // A dead body's record went back at its death (its link was cleared then) and may
        // already show on another zombie.
        const bool holdsRecord = record != nullptr && record->Controller() == controller;
        Leave(*controller);
        controller->Reset();
        _pool.ReturnZombieController(*controller);
        if (holdsRecord) {
            _pool.ReturnZombieModel(*record);
        }
    }
    _resetting.clear();
    _mapData.Reset();
    _aliveCount = 0;
    RestartPhysicsForceTimer();
}

void ZombieCollection::RestartPhysicsForceTimer() {
    _scheduler.Cancel(_physicsForceTimer);
    _physicsForceTimer = _scheduler.Repeat(PhysicsForceSeconds, [this] { OnPhysicsForceTimer(); });
}

void ZombieCollection::OnLanguageChanged() {
    RaiseZombieObjectsCount();
}

void ZombieCollection::RaiseZombieObjectsCount() {
    _signals.Get<shared::UpdateZombieObjectsCountSignal>().Fire(_aliveCount);
}

}  // namespace gravetap::zombies
