// The mesh renderers that are active and enabled right now: the renderer draws these without
// walking the scene, and joining or leaving the list never allocates once it has room.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace gravetap::engine {

class MeshRenderer;

class MeshRegistry {
public:
    explicit MeshRegistry(std::size_t capacity = 1024) { _renderers.reserve(capacity); }
    MeshRegistry(const MeshRegistry&) = delete;
    MeshRegistry& operator=(const MeshRegistry&) = delete;

    void Add(MeshRenderer& renderer);
    /// Order is not kept: the renderer sorts by depth anyway.
    void Remove(const MeshRenderer& renderer) noexcept;
    [[nodiscard]] std::span<MeshRenderer* const> Renderers() const noexcept { return _renderers; }

private:
    std::vector<MeshRenderer*> _renderers;
};

}  // namespace gravetap::engine
