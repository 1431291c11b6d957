// Registration follows the component's activity.
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/render/MeshRegistry.h"

namespace gravetap::engine {

// Holds a shared mesh, a colour and a draw layer; the constructor only stores the registry, and
// OnEnable and OnDisable add and remove the component by its address.
MeshRenderer::MeshRenderer(MeshRegistry& registry, std::shared_ptr<const Mesh> mesh, const glm::vec3& colour,
                           int drawLayer)
    : _registry(registry), _mesh(std::move(mesh)), _colour(colour), _drawLayer(drawLayer) {}

void MeshRenderer::OnEnable() {
    _registry.Add(*this);
}

void MeshRenderer::OnDisable() {
    _registry.Remove(*this);
}

}  // namespace gravetap::engine
