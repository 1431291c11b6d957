// The look's colour replaces the label's own so a damage number cannot keep the previous kind's.
#include "game/ui/TMPTextMaterial.h"

#include <cassert>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/FontsConfigAsset.h"

namespace gravetap::ui {

// Finds the label on first use and keeps the pointer; both updates below go through it, so each
// material is looked up by the font the label has at that moment.
engine::TextLabel& TMPTextMaterial::Text() {
    if (_text == nullptr) {
        _text = Owner().GetComponent<engine::TextLabel>();
        assert(_text != nullptr && "TMPTextMaterial needs a text label on its object");
    }
    return *_text;
}

void TMPTextMaterial::UpdateMaterial() {
    engine::TextLabel& label = Text();
    const TextMaterial& material = _fontsConfig.GetMaterial(label.FontName(), _materialType);
    label.SetMaterialName(material.name);
    // Only the alpha is carried over: a label faded to 0.5 stays at 0.5.
    label.SetColour(glm::vec4(material.colour, label.Colour().a));
}

void TMPTextMaterial::SetMaterialByDamageType(shared::DamageType kind) {
    // Stored before the update, because UpdateMaterial reads _materialType.
    _materialType = _fontsConfig.GetMaterialType(Text().FontName(), kind);
    UpdateMaterial();
}

}  // namespace gravetap::ui
