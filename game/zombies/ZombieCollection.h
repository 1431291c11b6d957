// The zombies on the road: their scene halves in spawn order, how many are alive, their physics
// step and one-second timer, damage routed by handle, the death signal and the reset of all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/zombies/IBarricadesZombieListener.h"
#include "game/zombies/ZombieHandle.h"
#include "game/zombies/ZombiePool.h"

namespace gravetap::engine {
class Collider;
}  // namespace gravetap::engine

namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared

namespace gravetap::world {
class MapData;
}  // namespace gravetap::world


namespace gravetap::zombies {

class Zombie;
class ZombieController;

class ZombieCollection final : public shared::IInitializable, public shared::IDisposable {
public:
    /// The collaborators; all must outlive the collection.
    struct Services {
        shared::Signals& signals;
        engine::Scheduler& scheduler;
        world::MapData& mapData;
        zombies::ZombiePool& pool;
        IBarricadesZombieListener* barricades = nullptr;  ///< null: no barricades
    };

    explicit ZombieCollection(const Services& services);
    ZombieCollection(const ZombieCollection&) = delete;
    ZombieCollection& operator=(const ZombieCollection&) = delete;
    ~ZombieCollection() override;

    /// Listens for language changes and starts the physics-force timer.
    void Initialize() override;
    void Dispose() override;

    /// Scene halves on the road, the dead ones still sinking included.
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(_zombies.size()); }
    [[nodiscard]] int AliveCount() const noexcept { return _aliveCount; }
    [[nodiscard]] const std::vector<ZombieController*>& Zombies() const noexcept { return _zombies; }
    [[nodiscard]] bool IsPhysicsForceTimerRunning() const noexcept {
        return _scheduler.IsScheduled(_physicsForceTimer);
    }

    /// The spawner has set `controller` up: it joins the list and starts walking.
    void OnGOCreated(ZombieController& controller);
    /// Every physics step: every listed zombie walks.
    void OnFixedUpdate();
    /// The handle of the zombie whose scene half holds `collider`; an invalid one for any other.
    [[nodiscard]] static ZombieHandle HandleOf(const engine::Collider& collider) noexcept;
    /// The zombie the handle was taken from, or null once it has left the road (its slot may show
    /// another zombie since).
    [[nodiscard]] ZombieController* Find(ZombieHandle handle) const noexcept;
    /// The zombie of the handle takes the hit; a stale or invalid handle is ignored.
    void DealDamageToZombie(ZombieHandle handle, const shared::DamageInfo& damageInfo);
    /// Held for a hit: see ZombiePool::HeldReturns.
    [[nodiscard]] ZombiePool& Pool() const noexcept { return _pool; }
    /// From the controller at its death: barricades, map, death signal, alive count.
    void OnZombieDied(ZombieController& controller, Zombie& record);
    /// Leaves the list and goes back to its pool; one that is not listed is not ours to return.
    void ReturnToPool(ZombieController& controller);

    void ResetOnNight() { Reset(); }
    void OnBarricadesBroken() { Reset(); }
    void OnTimeTravel() { Reset(); }
    void DebugRemoveAllZombies() { Reset(); }
    void OnResetProgress() { Reset(); }
    /// The HUD formats the count in the new language.
    void OnLanguageChanged();

private:
    /// Every listed zombie back to its pool, with its record where it still holds one; map reset,
    /// no zombie alive, timer restarted.
    void Reset();
    void RestartPhysicsForceTimer();
    void OnPhysicsForceTimer();
    void RaiseZombieObjectsCount();
    /// Gives the zombie a slot (its own from an earlier life) and a handle of a new generation.
    void Enter(ZombieController& controller);
    /// Ends the zombie's life in its slot: every handle of it goes stale.
    void Leave(const ZombieController& controller) noexcept;
    /// Calls `action` on every listed zombie in order, allowing one to leave the list meanwhile.
    template <typename Action>
    void ForEachListed(Action&& action);

    shared::Signals& _signals;
    engine::Scheduler& _scheduler;
    world::MapData& _mapData;
    zombies::ZombiePool& _pool;
    IBarricadesZombieListener* _barricades;

    struct Slot {
        ZombieController* controller = nullptr;
        /// Moves on at every entry, so that the handles of earlier lives no longer match.
        std::uint32_t generation = 0;
        bool isOnRoad = false;
    };

    std::vector<ZombieController*> _zombies;
    /// One per scene half that was ever on the road; a half keeps its slot across its lives.
    std::vector<Slot> _slots;
    /// Reset walks this copy of the list: what it returns may ask to leave the list meanwhile.
    std::vector<ZombieController*> _resetting;
    int _aliveCount = 0;
    engine::ScheduleHandle _physicsForceTimer;
    engine::Connection _languageChanged;
};

}  // namespace gravetap::zombies
