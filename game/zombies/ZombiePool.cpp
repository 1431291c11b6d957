// Taking and giving back zombie halves; each comes out ready for use and goes back clean.
#include "game/zombies/ZombiePool.h"

#include <stdexcept>

namespace gravetap::zombies {

zombies::ZombieController* ZombiePool::ZombieControllerPool::Get() {
    zombies::ZombieController* controller = _pool.Get();
    if (controller != nullptr) {
        controller->Reset();
    }
    return controller;
}

void ZombiePool::ZombieControllerPool::Return(zombies::ZombieController& controller) {
    controller.Reset();
    _pool.Return(controller);
}

zombies::Zombie& ZombiePool::ZombieModelPool::Take() {
    zombies::Zombie* model = _pool.Get();
    if (model == nullptr) {
        throw std::logic_error("the zombie record pool " + _pool.Name() +
                               " gave no record; it must be able to grow");
    }
    return *model;
}

zombies::Zombie& ZombiePool::ZombieModelPool::Get(shared::ZombieType type, const bignum::InfInt& health,
                                                  bool isBoss) {
    zombies::Zombie& model = Take();
    model.Init(type, health, isBoss);
    return model;
}

zombies::Zombie& ZombiePool::ZombieModelPool::Get(const nlohmann::json& saved) {
    zombies::Zombie& model = Take();
    try {
        model.Deserialize(saved);
    } catch (...) {
        _pool.Return(model);
        throw;
    }
    return model;
}

void ZombiePool::ZombieModelPool::Return(zombies::Zombie& model) {
    // A record that comes back while it still burns must not tick in the pool, nor carry its items
    // into its next wave.
    model.OnReturnToPool();
    _pool.Return(model);
}

}  // namespace gravetap::zombies
