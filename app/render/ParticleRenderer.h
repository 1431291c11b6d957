// Draws the particles of every registered system as small flat squares facing the screen, blended by
// their opacity and painted far to near, over whatever the scene drew before them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

namespace gravetap::engine {
class Camera;
class ParticleRegistry;
}  // namespace gravetap::engine

namespace gravetap::app {

class ParticleRenderer {
public:
    ParticleRenderer();

    void Draw(SDL_Renderer* renderer, const engine::Camera& camera,
              const engine::ParticleRegistry& particles);

    /// Squares sent to the rasteriser by the last Draw.
    [[nodiscard]] std::size_t LastParticleCount() const noexcept {
        return _vertices.size() / VerticesPerSquare;
    }
    [[nodiscard]] std::span<const SDL_Vertex> LastVertices() const noexcept { return _vertices; }

private:
    static constexpr std::size_t VerticesPerSquare = 6;

    struct Square {
        float depth;
        SDL_FPoint centre;
        float halfSide;
        SDL_Color colour;
    };

    // Scratch kept from frame to frame so that drawing allocates nothing once it has room.
    std::vector<Square> _squares;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace gravetap::app
