// Both halves of the zombies in their pools: the scene objects (a fixed number, which limits the
// zombies on the road) and the records (which grow with the waves).
#pragma once

#include <nlohmann/json.hpp>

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

    ZombiePool(engine::SceneObjectPool<zombies::ZombieController>& controllers,
               engine::ObjectPool<zombies::Zombie>& models) noexcept
        : _controllerPool(controllers), _modelPool(models) {}

    [[nodiscard]] zombies::Zombie& GetZombieModel(shared::ZombieType type, const bignum::InfInt& health,
                                                  bool isBoss) {
        return _modelPool.Get(type, health, isBoss);
    }
    [[nodiscard]] zombies::Zombie& GetZombieModel(const nlohmann::json& saved) {
        return _modelPool.Get(saved);
    }
    void ReturnZombieModel(zombies::Zombie& model) { _modelPool.Return(model); }
    [[nodiscard]] zombies::ZombieController* GetZombieController() { return _controllerPool.Get(); }
    void ReturnZombieController(zombies::ZombieController& controller) { _controllerPool.Return(controller); }

    [[nodiscard]] int ControllersTotal() const noexcept { return _controllerPool.Total(); }
    [[nodiscard]] int ControllersActive() const noexcept { return _controllerPool.Active(); }
    [[nodiscard]] int ControllersInactive() const noexcept { return _controllerPool.Inactive(); }
    [[nodiscard]] int ModelsTotal() const noexcept { return _modelPool.Total(); }
    [[nodiscard]] int ModelsActive() const noexcept { return _modelPool.Active(); }
    [[nodiscard]] int ModelsInactive() const noexcept { return _modelPool.Inactive(); }

private:
    ZombieControllerPool _controllerPool;
    ZombieModelPool _modelPool;
};

}  // namespace gravetap::zombies
