// Gives the text label on the same object the look its font has for a named look, or for a damage
// kind: the HUD's defender panels colour each damage number by its damage kind this way.
#pragma once

#include "engine/scene/Component.h"
#include "game/shared/DamageType.h"
#include "game/ui/FontMaterialType.h"

namespace gravetap::engine {
class TextLabel;
}

namespace gravetap::ui {

class FontsConfigAsset;

class TMPTextMaterial final : public engine::Component {
public:
    TMPTextMaterial(const FontsConfigAsset& fontsConfig, FontMaterialType materialType) noexcept
        : _materialType(materialType), _fontsConfig(fontsConfig) {}

    /// Call once the label is in place. The label takes the material of its font for the current look (its colour too; the label's
    /// alpha stays). A font without that look is a configuration error (std::invalid_argument).
    void UpdateMaterial();
    /// The font's look for the damage kind (BasicDamage when it has none), then UpdateMaterial.
    void SetMaterialByDamageType(shared::DamageType kind);
    [[nodiscard]] FontMaterialType MaterialType() const noexcept { return _materialType; }
    /// The label on the same object; asserts there is one.
    [[nodiscard]] engine::TextLabel& Text();

private:
    FontMaterialType _materialType;
    engine::TextLabel* _text = nullptr;
    const FontsConfigAsset& _fontsConfig;
};

}  // namespace gravetap::ui
