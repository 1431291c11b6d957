// The mesh renderers that are active and enabled right now.
#pragma once

#include <cstddef>
#include <span>

#include "engine/render/DrawRegistry.h"

namespace gravetap::engine {

class MeshRenderer;

class MeshRegistry final : public DrawRegistry<MeshRenderer> {
public:
    explicit MeshRegistry(std::size_t capacity = 1024) : DrawRegistry(capacity) {}

    [[nodiscard]] std::span<MeshRenderer* const> Renderers() const noexcept { return Items(); }
};

}  // namespace gravetap::engine
