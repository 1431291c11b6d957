// What a session draws its frame with: the window and the offscreen canvas implement it above, so
// the sessions stay free of any drawing library.
#pragma once

namespace gravetap::engine {
class Camera;
class CanvasStack;
class MeshRegistry;
class ParticleRegistry;
}  // namespace gravetap::engine

namespace gravetap::ui {
class FontsConfigAsset;
class KindPalette;
class SpriteConfigAsset;
}  // namespace gravetap::ui

namespace gravetap::app {

struct SceneLook;

class IFrameRenderer {
public:
    virtual ~IFrameRenderer() = default;

    /// Without a camera only the interface is drawn, over black; without `particles` no particles.
    virtual void Draw(const engine::Camera* camera, const SceneLook& look, const engine::MeshRegistry& meshes,
                      const engine::CanvasStack& canvases, const engine::ParticleRegistry* particles) = 0;
    /// The game's pictures and text looks, before its frames; a renderer without them draws plain
    /// rectangles and plain text. Both outlive the frames drawn with them.
    virtual void SetVisuals(const ui::SpriteConfigAsset& sprites, const ui::FontsConfigAsset& fonts) {
        static_cast<void>(sprites);
        static_cast<void>(fonts);
    }
    /// The kinds' colours and markers the icons are drawn in, before a frame; it outlives the frames.
    virtual void SetPalette(const ui::KindPalette& palette) { static_cast<void>(palette); }
    /// What every text label's size is multiplied by, before a frame.
    virtual void SetTextScale(float scale) { static_cast<void>(scale); }
};

}  // namespace gravetap::app
