// The face of a HUD button: the button picture, its icon over the top and its caption along the
// bottom. The HUD's buttons wear it, and so do the tutorial's copies of them, so that a player knows
// the copy for the button it stands for.
#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace gravetap::engine {
class Image;
class Localisation;
class Scene;
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::ui {

class FontsConfigAsset;
class SpriteConfigAsset;

/// The HUD's buttons that show a picture of what they open.
enum class HudButton { Units, Shop, Arsenal, Night, Tank, Hand };

class HudButtonFace {
public:
    /// All must outlive the face; without terms a caption is shown as it is written.
    HudButtonFace(engine::Scene& scene, const SpriteConfigAsset& sprites, const FontsConfigAsset& fonts,
                  const engine::Localisation* terms) noexcept
        : _scene(scene), _sprites(sprites), _fonts(fonts), _terms(terms) {}

    /// The picture a HUD button shows; the Hand's is its first weapon until the HUD changes it.
    [[nodiscard]] static std::string Icon(const SpriteConfigAsset& sprites, HudButton button);
    [[nodiscard]] std::string Icon(HudButton button) const { return Icon(_sprites, button); }

    /// The button picture under everything; first, so that it is the button's own image.
    void AddBack(engine::SceneObject& widget) const;
    /// The icon and, unless null, the caption (a term when there are terms) on a button of `size`
    /// canvas units; neither takes a touch. Gives the icon's image.
    engine::Image& AddIconAndCaption(engine::SceneObject& widget, glm::vec2 size, const std::string& icon,
                                     const char* caption) const;

private:
    engine::Scene& _scene;
    const SpriteConfigAsset& _sprites;
    const FontsConfigAsset& _fonts;
    const engine::Localisation* _terms;
};

}  // namespace gravetap::ui
