// Draws the 3D battlefield through SDL's 2D renderer: the sky and the endless ground as two filled
// rectangles split at the horizon, then every registered mesh as flat-shaded triangles, back faces
// dropped, objects painted far to near within each draw layer; particles last, over the meshes.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "app/map/BattlefieldMap.h"
#include "app/render/ParticleRenderer.h"

namespace gravetap::engine {
class Camera;
class MeshRegistry;
class MeshRenderer;
class ParticleRegistry;
}

namespace gravetap::app {

class SceneRenderer {
public:
    SceneRenderer();

    /// Draws into the renderer's whole output, which must have the camera's screen size; without
    /// `particles` only the meshes are drawn.
    void Draw(SDL_Renderer* renderer, const engine::Camera& camera, const SceneLook& look,
              const engine::MeshRegistry& meshes, const engine::ParticleRegistry* particles = nullptr);

    /// Triangles sent to the rasteriser by the last Draw, after culling and clipping.
    [[nodiscard]] std::size_t LastTriangleCount() const noexcept { return _vertices.size() / 3; }
    /// Their vertices, three per triangle, in drawing order.
    [[nodiscard]] std::span<const SDL_Vertex> LastVertices() const noexcept { return _vertices; }
    [[nodiscard]] const ParticleRenderer& Particles() const noexcept { return _particles; }

    /// A face's colour once lit: full colour facing the light, `ambient` of it facing away.
    [[nodiscard]] static SDL_Color Shade(const glm::vec3& colour, const glm::vec3& unitNormal,
                                         const SceneLook& look) noexcept;
    /// The screen row where the ground meets the sky, between 0 and the screen height.
    [[nodiscard]] static float HorizonRow(const engine::Camera& camera, float groundHeight) noexcept;

private:
    struct DrawOrder {
        int layer;
        float depth;
        const engine::MeshRenderer* renderer;
    };

    void AddMesh(const engine::MeshRenderer& renderer, const glm::mat4& viewProjection,
                 const glm::vec3& cameraPosition, const SceneLook& look, float screenWidth,
                 float screenHeight);

    // Scratch kept from frame to frame so that drawing allocates nothing once it has room.
    std::vector<DrawOrder> _order;
    std::vector<glm::vec3> _world;
    std::vector<glm::vec4> _clip;
    std::vector<SDL_Vertex> _vertices;
    ParticleRenderer _particles;
};

}  // namespace gravetap::app
