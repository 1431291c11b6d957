// One frame of the game on one SDL renderer: the battlefield through the camera, then the interface
// above it. Owns the per-renderer state (text textures), so make one per renderer.
#pragma once

#include <SDL.h>

#include "app/render/SceneRenderer.h"
#include "app/render/TextRenderer.h"
#include "app/render/UiRenderer.h"

namespace gravetap::engine {
class Camera;
class MeshRegistry;
class ParticleRegistry;
class CanvasStack;
}  // namespace gravetap::engine

namespace gravetap::app {

class FontLibrary;
struct SceneLook;

class GameRenderer {
public:
    GameRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

    /// Without a camera only the interface is drawn, over black; without `particles` no particles.
    void Draw(const engine::Camera* camera, const SceneLook& look, const engine::MeshRegistry& meshes,
              const engine::CanvasStack& canvases, const engine::ParticleRegistry* particles = nullptr);

    [[nodiscard]] const SceneRenderer& Scene() const noexcept { return _scene; }
    [[nodiscard]] const TextRenderer& Text() const noexcept { return _text; }

private:
    SDL_Renderer* _renderer;
    SceneRenderer _scene;
    TextRenderer _text;
    UiRenderer _ui;
};

}  // namespace gravetap::app
