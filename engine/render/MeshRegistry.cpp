// Swap-and-pop removal keeps the list dense.
#include "engine/render/MeshRegistry.h"

#include <algorithm>

namespace gravetap::engine {

// Keeps raw pointers to renderers it does not own: Add appends without checking for duplicates,
// and Remove ignores an unknown renderer and does not preserve order.
void MeshRegistry::Add(MeshRenderer& renderer) {
    _renderers.push_back(&renderer);
}

void MeshRegistry::Remove(const MeshRenderer& renderer) noexcept {
    const auto found = std::find(_renderers.begin(), _renderers.end(), &renderer);
    if (found != _renderers.end()) {
        *found = _renderers.back();
        _renderers.pop_back();
    }
}

}  // namespace gravetap::engine
