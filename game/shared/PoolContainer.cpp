// The checks of binding and lookup.
#include "game/shared/PoolContainer.h"

#include <stdexcept>

namespace gravetap::shared {

// Holds the parts of PoolContainer that need no template parameter. Bind and Find in the header
// call FindBinding with a pool's type and throw through the helpers below. Size runs before a pool
// is built, since a cast of -1 would ask for a gigantic prewarm.
std::size_t PoolContainer::Size(int initialSize) {
    if (initialSize < 0) {
        throw std::invalid_argument("PoolContainer: a pool's initial size must not be negative, found " +
                                    std::to_string(initialSize));
    }
    return static_cast<std::size_t>(initialSize);
}

PoolContainer::Binding* PoolContainer::FindBinding(std::type_index poolType) const noexcept {
    for (const auto& binding : _pools) {
        // The whole pool type is compared, so an ObjectPool and a SceneObjectPool of the same T
        // are two separate bindings.
        if (binding->type == poolType) {
            return binding.get();
        }
    }
    return nullptr;
}

void PoolContainer::ThrowBoundTwice(const std::string& name) {
    throw std::logic_error("PoolContainer: " + name +
                           " is bound for an element type that already has a pool");
}

void PoolContainer::ThrowNotBound(const std::type_info& poolType) {
    throw std::logic_error(std::string("PoolContainer: no pool is bound of type ") + poolType.name());
}

}  // namespace gravetap::shared
