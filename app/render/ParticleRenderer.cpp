// Each particle's centre goes through the camera's projection; its side shrinks with depth as the
// projection's vertical scale says, so a particle looks as big as a mesh of its size would.
#include "app/render/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace gravetap::app {

namespace {

// Projects the visible particles of all systems to screen squares, sorts them by depth and submits
// them as triangles in one call. Blending depends on order, so the sort must come before the
// vertices are built. No depth is tested: particles cover whatever was drawn earlier, even nearer
// meshes. Both vectors are refilled by each Draw, and the vertices stay readable until the next
// one.
Uint8 ToByte(float channel) noexcept {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

ParticleRenderer::ParticleRenderer() {
    _squares.reserve(4096);
    _vertices.reserve(4096 * VerticesPerSquare);
}

void ParticleRenderer::Draw(SDL_Renderer* renderer, const engine::Camera& camera,
                            const engine::ParticleRegistry& particles) {
    const float width = static_cast<float>(camera.ScreenWidth());
    const float height = static_cast<float>(camera.ScreenHeight());
    const glm::mat4 viewProjection = camera.ViewProjection();
    // Pixels per metre at a depth of one metre.
    const float pixelsPerMetre = camera.ProjectionMatrix()[1][1] * 0.5F * height;
    const float nearPlane = camera.NearClipPlane();

    _squares.clear();
    for (const engine::ParticleSystem* system : particles.Systems()) {
        for (const engine::Particle& particle : system->Particles()) {
            // A size of zero has to be dropped here, since the minimum further down would turn it
            // into a visible pixel.
            if (particle.size <= 0.0F || particle.alpha <= 0.0F) {
                continue;
            }
            const glm::vec4 clip = viewProjection * glm::vec4{particle.position, 1.0F};
            if (clip.w < nearPlane) {
                continue;  // behind the camera or too close to divide by
            }
            // Maps -1..1 to pixels, with y flipped because screen rows count downwards. For x = 1,
            // w = 2 and a width of 800 the centre lies at (0.5 + 1) * 0.5 * 800 = 600.
            const SDL_FPoint centre{(clip.x / clip.w + 1.0F) * 0.5F * width,
                                    (1.0F - clip.y / clip.w) * 0.5F * height};
            // A particle of size 0.2 at depth 10, with 1000 pixels per metre, gets a half side of
            // 10. The floor of 0.5 keeps distant ones a full pixel wide.
            const float halfSide = std::max(particle.size * 0.5F * pixelsPerMetre / clip.w, 0.5F);
            // Tests the edges, not the centre, so a square that is partly on screen is kept.
            if (centre.x + halfSide < 0.0F || centre.x - halfSide > width || centre.y + halfSide < 0.0F ||
                centre.y - halfSide > height) {
                continue;
            }
            _squares.push_back(Square{clip.w, centre, halfSide,
                                      SDL_Color{ToByte(particle.colour.r), ToByte(particle.colour.g),
                                                ToByte(particle.colour.b), ToByte(particle.alpha)}});
        }
    }
    std::sort(_squares.begin(), _squares.end(),
              [](const Square& left, const Square& right) { return left.depth > right.depth; });

    _vertices.clear();
    for (const Square& square : _squares) {
        const auto corner = [&](float dx, float dy) {
            return SDL_Vertex{
                SDL_FPoint{square.centre.x + dx * square.halfSide, square.centre.y + dy * square.halfSide},
                square.colour, SDL_FPoint{0.0F, 0.0F}};
        };
        const SDL_Vertex topLeft = corner(-1.0F, -1.0F);
        const SDL_Vertex topRight = corner(1.0F, -1.0F);
        const SDL_Vertex bottomRight = corner(1.0F, 1.0F);
        const SDL_Vertex bottomLeft = corner(-1.0F, 1.0F);
        // Two triangles share the diagonal from top left to bottom right. The six vertices must
        // match VerticesPerSquare, by which LastParticleCount divides.
        _vertices.insert(_vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }
    if (!_vertices.empty()) {
        // Geometry without a texture blends by the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr,
                           0);
        // The draw mode belongs to the renderer and outlasts this call, so it is reset for later
        // opaque drawing.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
}

}  // namespace gravetap::app
