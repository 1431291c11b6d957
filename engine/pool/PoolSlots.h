// The bookkeeping every pool shares: its items, which of them are lent out, and the checks that
// keep a wrong return from corrupting the counts. Taking and giving back allocate nothing.
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/logging/Log.h"
#include "engine/pool/PoolGrowth.h"

namespace gravetap::engine {

template <typename T>
class PoolSlots {
public:
    /// Makes one new item, owned elsewhere, to be kept in the pool; null when it cannot.
    using Make = std::function<T*()>;

    PoolSlots(std::string name, PoolGrowth growth, Make make)
        : _name(std::move(name)), _growth(growth), _make(std::move(make)) {}
    PoolSlots(const PoolSlots&) = delete;
    PoolSlots& operator=(const PoolSlots&) = delete;
    ~PoolSlots() = default;

    /// Makes `count` items up front, so that play rarely has to. Running out of memory throws
    /// std::runtime_error naming the pool: a bare bad_alloc at start would not say what was built.
    void Prewarm(std::size_t count) {
        try {
            _items.reserve(_items.size() + count);
            for (std::size_t made = 0; made < count; ++made) {
                if (!Add()) {
                    return;
                }
            }
        } catch (const std::bad_alloc&) {
            throw std::runtime_error(fmt::format("out of memory while building the pool {} of {} objects", _name, count));
        }
    }

    /// An item not lent out, now lent; when none is left, a new one if the pool grows, else null.
    T* Take() {
        if (_free.empty() && (_growth == PoolGrowth::Fixed || !Add())) {
            return nullptr;
        }
        const std::size_t slot = _free.back();
        _free.pop_back();
        _isLent[slot] = true;
        return _items[slot];
    }

    /// Takes the item back. `beforeRelease(item)` runs first, while it still counts as lent, so
    /// that what it triggers cannot be handed the item again. An item that this pool did not lend
    /// (another pool's, or one given back twice) is a programming error: logged, asserted in
    /// debug builds, otherwise ignored so that the counts stay true. Returns whether it was taken.
    template <typename BeforeRelease>
    bool Give(T& item, BeforeRelease&& beforeRelease) {
        const auto found = _slotOf.find(&item);
        if (found == _slotOf.end()) {
            Log::Error("Pool {}: an object it does not own was returned; ignored", _name);
            assert(false && "an object returned to a pool that does not own it");
            return false;
        }
        const std::size_t slot = found->second;
        if (!_isLent[slot]) {
            Log::Error("Pool {}: an object was returned twice; ignored", _name);
            assert(false && "an object returned to its pool twice");
            return false;
        }
        std::forward<BeforeRelease>(beforeRelease)(item);
        _isLent[slot] = false;
        _free.push_back(slot);
        return true;
    }
    bool Give(T& item) {
        return Give(item, [](T&) {});
    }

    [[nodiscard]] const std::string& Name() const noexcept { return _name; }
    [[nodiscard]] std::size_t TotalCount() const noexcept { return _items.size(); }
    [[nodiscard]] std::size_t ActiveCount() const noexcept { return _items.size() - _free.size(); }
    [[nodiscard]] std::size_t InactiveCount() const noexcept { return _free.size(); }

private:
    bool Add() {
        T* made = _make();
        if (made == nullptr) {
            Log::Error("Pool {}: its factory made no object", _name);
            return false;
        }
        const std::size_t slot = _items.size();
        _items.push_back(made);
        _isLent.push_back(false);
        _slotOf.emplace(made, slot);
        // Every item may come back at once: room for all of them, so a return never allocates.
        _free.reserve(_items.size());
        _free.push_back(slot);
        return true;
    }

    std::string _name;
    PoolGrowth _growth;
    Make _make;
    std::vector<T*> _items;
    std::vector<bool> _isLent;
    /// Slots not lent out; the last one given back is lent next.
    std::vector<std::size_t> _free;
    std::unordered_map<const T*, std::size_t> _slotOf;
};

}  // namespace gravetap::engine
