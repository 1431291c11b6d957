// Both halves of the zombies in their pools: the scene objects (a fixed number, which limits the
// zombies on the road) and the records (which grow with the waves).
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "engine/pool/SceneObjectPool.h"
#include "game/bignum/InfInt.h"
#include "game/shared/ZombieType.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::zombies {

class ZombiePool {
public:
    /// The scene halves: reset when they are taken and when they come back.
    class ZombieControllerPool {
    public:
        explicit ZombieControllerPool(engine::SceneObjectPool<zombies::ZombieController>& pool) noexcept
            : _pool(pool) {}
        /// Null while every one is on the road.
        [[nodiscard]] zombies::ZombieController* Get();
        void Return(zombies::ZombieController& controller);
        [[nodiscard]] int Total() const noexcept { return static_cast<int>(_pool.TotalCount()); }
        [[nodiscard]] int Active() const noexcept { return static_cast<int>(_pool.ActiveCount()); }
        [[nodiscard]] int Inactive() const noexcept { return static_cast<int>(_pool.InactiveCount()); }

    private:
        engine::SceneObjectPool<zombies::ZombieController>& _pool;
    };

    /// The records: filled when they are taken, emptied of their dots when they come back.
    class ZombieModelPool {
    public:
        explicit ZombieModelPool(engine::ObjectPool<zombies::Zombie>& pool) noexcept : _pool(pool) {}
        [[nodiscard]] zombies::Zombie& Get(shared::ZombieType type, const bignum::InfInt& health,
                                           bool isBoss);
        /// A record that fails to load goes straight back, and the error reaches the caller.
        [[nodiscard]] zombies::Zombie& Get(const nlohmann::json& saved);
        void Return(zombies::Zombie& model);
        [[nodiscard]] int Total() const noexcept { return static_cast<int>(_pool.TotalCount()); }
        [[nodiscard]] int Active() const noexcept { return static_cast<int>(_pool.ActiveCount()); }
        [[nodiscard]] int Inactive() const noexcept { return static_cast<int>(_pool.InactiveCount()); }

    private:
        /// Throws std::logic_error when the pool gives none (it is meant to grow).
        [[nodiscard]] zombies::Zombie& Take();

        engine::ObjectPool<zombies::Zombie>& _pool;
    };

    /// While one is alive, a half that comes back is cleaned at once but lent out again only when
    /// the outermost one ends: the hit that killed a zombie may still be using both its halves.
    class [[nodiscard]] HeldReturns {
    public:
        /// Null holds nothing.
        explicit HeldReturns(ZombiePool* pool) noexcept;
        HeldReturns(const HeldReturns&) = delete;
        HeldReturns& operator=(const HeldReturns&) = delete;
        ~HeldReturns();

    private:
        ZombiePool* _pool;
    };

    ZombiePool(engine::SceneObjectPool<zombies::ZombieController>& controllers,
               engine::ObjectPool<zombies::Zombie>& models);

    [[nodiscard]] zombies::Zombie& GetZombieModel(shared::ZombieType type, const bignum::InfInt& health,
                                                  bool isBoss) {
        return _modelPool.Get(type, health, isBoss);
    }
    [[nodiscard]] zombies::Zombie& GetZombieModel(const nlohmann::json& saved) {
        return _modelPool.Get(saved);
    }
    void ReturnZombieModel(zombies::Zombie& model);
    [[nodiscard]] zombies::ZombieController* GetZombieController() { return _controllerPool.Get(); }
    void ReturnZombieController(zombies::ZombieController& controller);

    [[nodiscard]] int ControllersTotal() const noexcept { return _controllerPool.Total(); }
    [[nodiscard]] int ControllersActive() const noexcept { return _controllerPool.Active(); }
    [[nodiscard]] int ControllersInactive() const noexcept { return _controllerPool.Inactive(); }
    [[nodiscard]] int ModelsTotal() const noexcept { return _modelPool.Total(); }
    [[nodiscard]] int ModelsActive() const noexcept { return _modelPool.Active(); }
    [[nodiscard]] int ModelsInactive() const noexcept { return _modelPool.Inactive(); }

    /// Halves returned under a hold that wait for it to end.
    [[nodiscard]] std::size_t HeldCount() const noexcept {
        return _heldControllers.size() - _releasedControllers + _heldModels.size() - _releasedModels;
    }

private:
    void Hold() noexcept { ++_holds; }
    /// The outermost hold's end lends out again what came back under it, in the order it came.
    void EndHold();

    ZombieControllerPool _controllerPool;
    ZombieModelPool _modelPool;
    int _holds = 0;
    std::vector<zombies::ZombieController*> _heldControllers;
    std::vector<zombies::Zombie*> _heldModels;
    /// How far the release has gone: what a release sets off may hold and return more meanwhile.
    std::size_t _releasedControllers = 0;
    std::size_t _releasedModels = 0;
};

}  // namespace gravetap::zombies
