// Taking and giving back zombie halves; each comes out ready for use and goes back clean.
#include "game/zombies/ZombiePool.h"

#include <algorithm>
#include <stdexcept>

namespace gravetap::zombies {

namespace {
/// Deaths of one hit rarely outnumber the bodies on the road twice over; records also come back
/// from resets, so the record list has room for more.
constexpr std::size_t HeldRecordsPerBody = 2;
}  // namespace

ZombiePool::ZombiePool(engine::SceneObjectPool<zombies::ZombieController>& controllers,
                       engine::ObjectPool<zombies::Zombie>& models)
    : _controllerPool(controllers), _modelPool(models) {
    const auto bodies = static_cast<std::size_t>(std::max(0, _controllerPool.Total()));
    _heldControllers.reserve(bodies);
    _heldModels.reserve(bodies * HeldRecordsPerBody);
}

ZombiePool::HeldReturns::HeldReturns(ZombiePool* pool) noexcept : _pool(pool) {
    if (_pool != nullptr) {
        _pool->Hold();
    }
}

ZombiePool::HeldReturns::~HeldReturns() {
    if (_pool != nullptr) {
        _pool->EndHold();
    }
}

void ZombiePool::ReturnZombieModel(zombies::Zombie& model) {
    if (_holds == 0) {
        _modelPool.Return(model);
        return;
    }
    // Cleaned now, so that it stops burning when it is given back, as an unheld one does.
    model.OnReturnToPool();
    _heldModels.push_back(&model);
}

void ZombiePool::ReturnZombieController(zombies::ZombieController& controller) {
    if (_holds == 0) {
        _controllerPool.Return(controller);
        return;
    }
    controller.Reset();
    _heldControllers.push_back(&controller);
}

void ZombiePool::EndHold() {
    if (--_holds > 0) {
        return;
    }
    while (_releasedControllers < _heldControllers.size()) {
        _controllerPool.Return(*_heldControllers[_releasedControllers++]);
    }
    while (_releasedModels < _heldModels.size()) {
        _modelPool.Return(*_heldModels[_releasedModels++]);
    }
    _heldControllers.clear();
    _heldModels.clear();
    _releasedControllers = 0;
    _releasedModels = 0;
}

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
