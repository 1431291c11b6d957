// Per mesh: vertices to world and clip space once, then per triangle a world-space back-face test
// (exact under perspective), lighting from the world normal, clipping, and the perspective divide.
#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "app/render/ClipSpacePolygon.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::app {

namespace {

// Paints the battlefield without a depth buffer, so the order of drawing alone decides what hides
// what: sky, ground below the horizon, meshes by layer and from far to near, then particles. Draw
// sorts the meshes, AddMesh appends each one's visible triangles to a shared vertex list in screen
// pixels, and a single call rasterises that list in order. The member vectors are scratch space,
// refilled every frame, or for every mesh in the case of the transformed corners.
Uint8 ToByte(float channel) noexcept {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

void SetDrawColour(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

constexpr glm::vec3 Up{0.0F, 1.0F, 0.0F};

}  // namespace

SceneRenderer::SceneRenderer() {
    _order.reserve(1024);
    _world.reserve(256);
    _clip.reserve(256);
    _vertices.reserve(std::size_t{64} * 1024);
}

// Diffuse light over an ambient floor: with ambient 0.3 and a lit share of 0.5 the intensity is
// 0.3 + 0.7 * 0.5 = 0.65. The normal must have unit length and the light direction must not be
// zero, as it is normalised here.
SDL_Color SceneRenderer::Shade(const glm::vec3& colour, const glm::vec3& unitNormal,
                               const SceneLook& look) noexcept {
    const glm::vec3 towardsLight = -glm::normalize(look.lightDirection);
    // Surfaces turned away from the light stop at zero, which leaves them the ambient share
    // instead of darkening them further.
    const float lit = std::max(glm::dot(unitNormal, towardsLight), 0.0F);
    const float intensity = look.ambient + (1.0F - look.ambient) * lit;
    const glm::vec3 shaded = colour * intensity;
    return SDL_Color{ToByte(shaded.r), ToByte(shaded.g), ToByte(shaded.b), 255};
}

// Finds the pixel row where the ground begins, counted from the top: 0 fills the screen with
// ground, and the full height means none, which makes Draw skip the rectangle.
float SceneRenderer::HorizonRow(const engine::Camera& camera, float groundHeight) noexcept {
    const auto& transform = camera.GetTransform();
    const glm::vec3 position = transform.Position();
    const float height = static_cast<float>(camera.ScreenHeight());
    if (position.y <= groundHeight) {
        return height;  // below the ground plane: it is never seen from underneath
    }
    glm::vec3 level = transform.Forward();
    level.y = 0.0F;
    // Looking vertically leaves almost no level direction, and normalising it would divide by
    // nearly zero.
    if (glm::length(level) < 1e-4F) {
        // Straight up or down: all sky or all ground.
        return transform.Forward().y < 0.0F ? 0.0F : height;
    }
    // The farthest ground the camera draws stands for the horizon.
    glm::vec3 farGround = position + glm::normalize(level) * (camera.FarClipPlane() * 0.99F);
    // Only the height is replaced, so the point stays 99% of the far distance away, measured along
    // the ground.
    farGround.y = groundHeight;
    const glm::vec3 screen = camera.WorldToScreenPoint(farGround);
    // The point is not in front of a camera pitched steeply upwards, so its projected row would be
    // meaningless and no ground is in view.
    if (screen.z <= 0.0F) {
        return height;
    }
    return std::clamp(screen.y, 0.0F, height);
}

void SceneRenderer::Draw(SDL_Renderer* renderer, const engine::Camera& camera, const SceneLook& look,
                         const engine::MeshRegistry& meshes, const engine::ParticleRegistry* particles) {
    const float width = static_cast<float>(camera.ScreenWidth());
    const float height = static_cast<float>(camera.ScreenHeight());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SetDrawColour(renderer, SDL_Color{ToByte(look.skyColour.r), ToByte(look.skyColour.g),
                                      ToByte(look.skyColour.b), 255});
    SDL_RenderClear(renderer);
    // Rounding starts the ground on a whole pixel row.
    const float horizon = std::round(HorizonRow(camera, look.groundHeight));
    if (horizon < height) {
        // The ground is lit like a mesh face pointing straight up, so both react alike to the
        // light.
        SetDrawColour(renderer, Shade(look.groundColour, Up, look));
        const SDL_FRect ground{0.0F, horizon, width, height - horizon};
        SDL_RenderFillRectF(renderer, &ground);
    }

    const auto& cameraTransform = camera.GetTransform();
    const glm::vec3 cameraPosition = cameraTransform.Position();
    const glm::vec3 forward = cameraTransform.Forward();
    _order.clear();
    for (const engine::MeshRenderer* mesh : meshes.Renderers()) {
        // Depth is measured along the view direction at the mesh's origin. There is one value per
        // mesh, so meshes are ordered as wholes and their triangles keep their stored order.
        const float depth = glm::dot(mesh->GetTransform().Position() - cameraPosition, forward);
        _order.push_back(DrawOrder{mesh->DrawLayer(), depth, mesh});
    }
    std::sort(_order.begin(), _order.end(), [](const DrawOrder& left, const DrawOrder& right) {
        // The layer outranks depth: a mesh in layer 0 at 5 metres is painted before one in layer 1
        // at 50 metres, and the latter covers it.
        if (left.layer != right.layer) {
            return left.layer < right.layer;
        }
        return left.depth > right.depth;
    });

    const glm::mat4 viewProjection = camera.ViewProjection();
    _vertices.clear();
    for (const DrawOrder& entry : _order) {
        AddMesh(*entry.renderer, viewProjection, cameraPosition, look, width, height);
    }
    if (!_vertices.empty()) {
        SDL_RenderGeometry(renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr,
                           0);
    }
    // Particles blend with what is already there, so they must follow the meshes.
    if (particles != nullptr) {
        _particles.Draw(renderer, camera, *particles);
    }
}

void SceneRenderer::AddMesh(const engine::MeshRenderer& renderer, const glm::mat4& viewProjection,
                            const glm::vec3& cameraPosition, const SceneLook& look, float screenWidth,
                            float screenHeight) {
    const engine::Mesh& mesh = renderer.GetMesh();
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    const glm::mat4 modelViewProjection = viewProjection * model;
    // Both arrays are indexed like the mesh's positions, so corners shared by several triangles
    // are transformed once.
    _world.resize(mesh.positions.size());
    _clip.resize(mesh.positions.size());
    for (std::size_t index = 0; index < mesh.positions.size(); ++index) {
        const glm::vec4 local{mesh.positions[index], 1.0F};
        _world[index] = glm::vec3(model * local);
        _clip[index] = modelViewProjection * local;
    }

    ClipSpacePolygon polygon;
    for (const auto& triangle : mesh.triangles) {
        const glm::vec3& a = _world[triangle[0]];
        const glm::vec3& b = _world[triangle[1]];
        const glm::vec3& c = _world[triangle[2]];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // The vector runs from the camera to the triangle, and the winding of the corners sets the
        // normal's side. A triangle without area has a zero normal and is dropped here as well,
        // before normalising could divide by zero.
        if (glm::dot(normal, a - cameraPosition) >= 0.0F) {
            continue;  // facing away, or seen edge-on
        }
        polygon.ClipTriangle(_clip[triangle[0]], _clip[triangle[1]], _clip[triangle[2]]);
        if (polygon.Size() == 0) {
            continue;
        }
        const SDL_Color colour = Shade(renderer.Colour(), glm::normalize(normal), look);
        // May only be given clipped corners: the near plane has removed those whose w is close to
        // zero or negative.
        const auto toScreen = [&](const glm::vec4& clip) {
            return SDL_Vertex{SDL_FPoint{(clip.x / clip.w + 1.0F) * 0.5F * screenWidth,
                                         (1.0F - clip.y / clip.w) * 0.5F * screenHeight},
                              colour, SDL_FPoint{0.0F, 0.0F}};
        };
        const SDL_Vertex first = toScreen(polygon[0]);
        SDL_Vertex previous = toScreen(polygon[1]);
        // Splits the convex polygon into a fan around its first corner: five corners give the
        // triangles 0-1-2, 0-2-3 and 0-3-4. All of them take the one colour computed above, so
        // cuts leave no visible seams in the shading.
        for (std::size_t index = 2; index < polygon.Size(); ++index) {
            const SDL_Vertex current = toScreen(polygon[index]);
            _vertices.push_back(first);
            _vertices.push_back(previous);
            _vertices.push_back(current);
            previous = current;
        }
    }
}

}  // namespace gravetap::app
