// A pool of scene objects (zombies, effects, shots), lent out by one of their components: taking
// one activates it, returning it deactivates it under the pool's container. The scene owns them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/pool/PoolGrowth.h"
#include "engine/pool/PoolSlots.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

template <typename T>
class SceneObjectPool {
    static_assert(std::is_base_of_v<Component, T>, "a scene-object pool lends objects by a component");

public:
    /// Makes a new object under `container` (null: at the root) and gives its component of type T.
    using Factory = std::function<T&(Transform* container)>;

    /// New objects are made under `container` and wait there inactive; `name` identifies the pool
    /// in log lines.
    SceneObjectPool(std::string name, Factory factory, Transform* container, std::size_t initialSize,
                    PoolGrowth growth)
        : _factory(std::move(factory)),
          _container(container),
          _slots(std::move(name), growth, [this] { return Make(); }) {
        _slots.Prewarm(initialSize);
    }
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;
    ~SceneObjectPool() = default;

    /// Active and borrowed until returned; null when the pool is fixed and all are out, so the
    /// caller waits. It stays where it was returned: the caller places it.
    [[nodiscard]] T* Get() {
        T* item = _slots.Take();
        if (item != nullptr) {
            item->Owner().SetActive(true);
        }
        return item;
    }

    /// Deactivated and moved back under the container, keeping its local pose; see PoolSlots::Give
    /// for objects this pool did not lend.
    void Return(T& item) {
        _slots.Give(item, [this](T& returned) {
            SceneObject& object = returned.Owner();
            object.SetActive(false);
            if (object.GetTransform().Parent() != _container) {
                object.GetTransform().SetParent(_container, false);
            }
        });
    }

    [[nodiscard]] Transform* Container() const noexcept { return _container; }
    [[nodiscard]] const std::string& Name() const noexcept { return _slots.Name(); }
    [[nodiscard]] std::size_t TotalCount() const noexcept { return _slots.TotalCount(); }
    [[nodiscard]] std::size_t ActiveCount() const noexcept { return _slots.ActiveCount(); }
    [[nodiscard]] std::size_t InactiveCount() const noexcept { return _slots.InactiveCount(); }

private:
    T* Make() {
        T& made = _factory(_container);
        made.Owner().SetActive(false);
        return &made;
    }

    Factory _factory;
    Transform* _container;
    PoolSlots<T> _slots;
};

}  // namespace gravetap::engine
