// A pool of plain objects (animation steps, zombie records): it owns them all, lends them out and
// takes them back, so that play reuses them instead of making new ones.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/pool/PoolGrowth.h"
#include "engine/pool/PoolSlots.h"

namespace gravetap::engine {

template <typename T>
class ObjectPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    /// `name` identifies the pool in log lines.
    ObjectPool(std::string name, Factory factory, std::size_t initialSize, PoolGrowth growth)
        : _factory(std::move(factory)), _slots(std::move(name), growth, [this] { return Make(); }) {
        _slots.Prewarm(initialSize);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() = default;

    /// Borrowed until returned; null only when the pool is fixed and all are out. The object comes
    /// as it was returned: the caller fills it.
    [[nodiscard]] T* Get() { return _slots.Take(); }
    /// Back for reuse; see PoolSlots::Give for objects this pool did not lend.
    void Return(T& item) { _slots.Give(item); }

    [[nodiscard]] const std::string& Name() const noexcept { return _slots.Name(); }
    [[nodiscard]] std::size_t TotalCount() const noexcept { return _slots.TotalCount(); }
    [[nodiscard]] std::size_t ActiveCount() const noexcept { return _slots.ActiveCount(); }
    [[nodiscard]] std::size_t InactiveCount() const noexcept { return _slots.InactiveCount(); }

private:
    T* Make() {
        std::unique_ptr<T> made = _factory();
        if (made == nullptr) {
            return nullptr;
        }
        _owned.push_back(std::move(made));
        return _owned.back().get();
    }

    Factory _factory;
    std::vector<std::unique_ptr<T>> _owned;
    PoolSlots<T> _slots;
};

}  // namespace gravetap::engine
