// The components of one kind that are active and enabled right now, so that the renderer draws
// them without walking the scene; joining or leaving never allocates once the list has room.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace gravetap::engine {

template <typename T>
class DrawRegistry {
public:
    explicit DrawRegistry(std::size_t capacity) { _items.reserve(capacity); }
    DrawRegistry(const DrawRegistry&) = delete;
    DrawRegistry& operator=(const DrawRegistry&) = delete;

    void Add(T& item) { _items.push_back(&item); }

    /// Swap and pop: order is not kept, the renderer sorts by depth anyway.
    void Remove(const T& item) noexcept {
        const auto found = std::find(_items.begin(), _items.end(), &item);
        if (found != _items.end()) {
            *found = _items.back();
            _items.pop_back();
        }
    }

    [[nodiscard]] std::span<T* const> Items() const noexcept { return _items; }

protected:
    ~DrawRegistry() = default;

private:
    std::vector<T*> _items;
};

}  // namespace gravetap::engine
