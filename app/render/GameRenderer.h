// One frame of the game on one SDL renderer: the battlefield through the camera, then the interface
// above it. Owns the per-renderer state (text textures), so make one per renderer.
#pragma once

#include <SDL.h>

#include "app/render/SceneRenderer.h"
#include "app/render/SpriteAtlas.h"
#include "app/render/TextRenderer.h"
#include "app/render/UiRenderer.h"
#include "app/session/IFrameRenderer.h"

namespace gravetap::app {

class FontLibrary;

class GameRenderer final : public IFrameRenderer {
public:
    GameRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

    void Draw(const engine::Camera* camera, const SceneLook& look, const engine::MeshRegistry& meshes,
              const engine::CanvasStack& canvases, const engine::ParticleRegistry* particles) override;
    /// Builds the atlas of every configured sprite the first time; throws std::runtime_error
    /// naming a sprite no picture draws.
    void SetVisuals(const ui::SpriteConfigAsset& sprites, const ui::FontsConfigAsset& fonts) override;

    void SetTextScale(float scale) override { _text.SetTextScale(scale); }
    /// Draws the kinds' icons again when the palette is another.
    void SetPalette(const ui::KindPalette& palette) override { _atlas.SetPalette(&palette); }

    [[nodiscard]] const SceneRenderer& Scene() const noexcept { return _scene; }
    [[nodiscard]] const TextRenderer& Text() const noexcept { return _text; }
    [[nodiscard]] const SpriteAtlas& Atlas() const noexcept { return _atlas; }

private:
    SDL_Renderer* _renderer;
    SceneRenderer _scene;
    TextRenderer _text;
    SpriteAtlas _atlas;
    UiRenderer _ui;
    const ui::SpriteConfigAsset* _sprites = nullptr;
};

}  // namespace gravetap::app
