// Draws a mesh at its object's transform in one flat colour; each face is shaded by the light.
// It is in the registry exactly while it is active and enabled.
#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gravetap::engine {

class MeshRegistry;

class MeshRenderer : public engine::Component {
public:
    /// The registry must outlive the component; meshes may be shared between renderers.
    MeshRenderer(MeshRegistry& registry, std::shared_ptr<const Mesh> mesh, const glm::vec3& colour,
                 int drawLayer = 2);

    [[nodiscard]] const Mesh& GetMesh() const noexcept { return *_mesh; }
    /// Linear 0..1 RGB before shading.
    [[nodiscard]] const glm::vec3& Colour() const noexcept { return _colour; }
    void SetColour(const glm::vec3& colour) noexcept { _colour = colour; }
    /// Lower layers are drawn first, whatever their depth.
    [[nodiscard]] int DrawLayer() const noexcept { return _drawLayer; }

    void OnEnable() override;
    void OnDisable() override;

private:
    MeshRegistry& _registry;
    std::shared_ptr<const Mesh> _mesh;
    glm::vec3 _colour;
    int _drawLayer;
};

}  // namespace gravetap::engine
