// Holds every pool of the game, one per element type, as the composition root binds them; the
// pool services ask it for theirs at construction. Binding and looking up happen at start only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolGrowth.h"
#include "engine/pool/SceneObjectPool.h"
#include "engine/scene/Transform.h"

namespace gravetap::shared {

class PoolContainer {
public:
    PoolContainer() = default;
    PoolContainer(const PoolContainer&) = delete;
    PoolContainer& operator=(const PoolContainer&) = delete;
    ~PoolContainer() = default;

    /// A pool of plain objects made by T's default constructor, prewarmed with `initialSize`.
    /// Throws std::logic_error when T already has a pool, and std::invalid_argument for a negative
    /// size.
    template <std::default_initializable T>
    engine::ObjectPool<T>& BindObjectPool(std::string name, int initialSize,
                                          engine::PoolGrowth growth = engine::PoolGrowth::GrowByOne) {
        return BindObjectPool<T>(std::move(name), initialSize, growth, [] { return std::make_unique<T>(); });
    }

    /// A pool of plain objects made by `factory`, prewarmed with `initialSize`. Throws like the
    /// default-made one.
    template <typename T>
    engine::ObjectPool<T>& BindObjectPool(std::string name, int initialSize, engine::PoolGrowth growth,
                                          typename engine::ObjectPool<T>::Factory factory) {
        return Bind<engine::ObjectPool<T>>(std::move(name), std::move(factory), Size(initialSize), growth);
    }

    /// A pool of scene objects made by `factory` under `parent`, prewarmed with `initialSize`.
    /// Throws like BindObjectPool.
    template <typename T>
    engine::SceneObjectPool<T>& BindSceneObjectPool(
        std::string name, typename engine::SceneObjectPool<T>::Factory factory, engine::Transform& parent,
        int initialSize, engine::PoolGrowth growth = engine::PoolGrowth::GrowByOne) {
        return Bind<engine::SceneObjectPool<T>>(std::move(name), std::move(factory), &parent,
                                                Size(initialSize), growth);
    }

    /// The pool bound for T; throws std::logic_error when there is none.
    template <typename T>
    [[nodiscard]] engine::ObjectPool<T>& GetObjectPool() {
        return Find<engine::ObjectPool<T>>();
    }
    template <typename T>
    [[nodiscard]] engine::SceneObjectPool<T>& GetSceneObjectPool() {
        return Find<engine::SceneObjectPool<T>>();
    }

    /// Pools bound so far.
    [[nodiscard]] std::size_t Count() const noexcept { return _pools.size(); }

private:
    struct Binding {
        explicit Binding(std::type_index poolType) noexcept : type(poolType) {}
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
        virtual ~Binding() = default;
        std::type_index type;
    };

    template <typename Pool>
    struct TypedBinding final : Binding {
        template <typename... Args>
        explicit TypedBinding(Args&&... args) : Binding(typeid(Pool)), pool(std::forward<Args>(args)...) {}
        Pool pool;
    };

    [[nodiscard]] static std::size_t Size(int initialSize);
    [[nodiscard]] Binding* FindBinding(std::type_index poolType) const noexcept;
    [[noreturn]] static void ThrowBoundTwice(const std::string& name);
    [[noreturn]] static void ThrowNotBound(const std::type_info& poolType);

    template <typename Pool, typename... Args>
    Pool& Bind(std::string name, Args&&... args) {
        if (FindBinding(typeid(Pool)) != nullptr) {
            ThrowBoundTwice(name);
        }
        auto binding = std::make_unique<TypedBinding<Pool>>(std::move(name), std::forward<Args>(args)...);
        Pool& pool = binding->pool;
        _pools.push_back(std::move(binding));
        return pool;
    }

    template <typename Pool>
    [[nodiscard]] Pool& Find() {
        Binding* binding = FindBinding(typeid(Pool));
        if (binding == nullptr) {
            ThrowNotBound(typeid(Pool));
        }
        return static_cast<TypedBinding<Pool>*>(binding)->pool;
    }

    /// In binding order; destroyed in reverse.
    std::vector<std::unique_ptr<Binding>> _pools;
};

}  // namespace gravetap::shared
