// The battlefield first, the interface over it.
#include "app/render/GameRenderer.h"

#include "engine/render/Camera.h"
#include "game/ui/SpriteConfigAsset.h"

namespace gravetap::app {

GameRenderer::GameRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : _renderer(renderer), _text(renderer, fonts), _atlas(renderer), _ui(_text, &_atlas) {}

// Sprite configurations are told apart by address, so passing the same object again keeps the
// built atlas. The pointer is stored only after Build returns; if Build throws, the next call
// tries again.
void GameRenderer::SetVisuals(const ui::SpriteConfigAsset& sprites, const ui::FontsConfigAsset& fonts) {
    _text.SetLooks(&fonts);
    if (_sprites != &sprites) {
        _atlas.Build(sprites.AllSpriteNames());
        _sprites = &sprites;
    }
}

void GameRenderer::Draw(const engine::Camera* camera, const SceneLook& look,
                        const engine::MeshRegistry& meshes, const engine::CanvasStack& canvases,
                        const engine::ParticleRegistry* particles) {
    if (camera != nullptr && camera->IsActiveAndEnabled()) {
        _scene.Draw(_renderer, *camera, look, meshes, particles);
    } else {
        // With no active camera the scene does not paint the background, so it is cleared to black
        // here; otherwise old pixels would stay under the interface.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    _ui.Draw(_renderer, canvases);
}

}  // namespace gravetap::app
