/*
 * Dresses a widget the caller has made as a HUD button. The back image goes on the widget itself,
 * while the icon and the optional caption become child widgets, one hung from the top edge and one
 * standing on the bottom edge. A button kind is first turned into a sprite name, which the caller
 * then hands over as the icon. Icon, caption box and font are sized from the button's height, so
 * the face scales with the button.
 */
#include "game/ui/HudButtonFace.h"

#include <glm/vec4.hpp>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/Character.h"
#include "game/shared/ResourceType.h"
#include "game/ui/FontMaterialType.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/TMPTextMaterial.h"
#include "game/ui/WidgetFactory.h"

namespace gravetap::ui {

namespace {

constexpr const char* BoldFont = "DejaVuSans-Bold";
constexpr glm::vec4 ButtonColour{0.20F, 0.42F, 0.78F, 1.0F};
constexpr glm::vec4 White{1.0F};

// One point serves as both anchors, so the widget keeps the given size instead of stretching with
// its parent.
engine::RectPlacement Anchored(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) noexcept {
    return engine::RectPlacement{anchor, anchor, pivot, offset, size};
}

}  // namespace

std::string HudButtonFace::Icon(const SpriteConfigAsset& sprites, HudButton button) {
    switch (button) {
        case HudButton::Units:
            return sprites.GetCharacterPortrait(shared::Character::Panda);
        case HudButton::Shop:
            return sprites.GetPriceIcon(shared::ResourceType::Gold).coloredIcon;
        case HudButton::Arsenal:
            return sprites.GetPriceIcon(shared::ResourceType::Box).coloredIcon;
        case HudButton::Night:
            return sprites.GetPriceIcon(shared::ResourceType::Medals).coloredIcon;
        case HudButton::Tank:
            return sprites.GetCharacterPortrait(shared::Character::Tank);
        case HudButton::Hand:
            return *sprites.GetHandWeaponIcon("HandBase");
    }
    // Each named button returns above; this is reached only by a value outside the enum.
    return {};
}

void HudButtonFace::AddBack(engine::SceneObject& widget) const {
    auto& back = widget.AddComponent<engine::Image>();
    back.SetSpriteName(_sprites.hud.button);
    back.SetColour(ButtonColour);
}

engine::Image& HudButtonFace::AddIconAndCaption(engine::SceneObject& widget, glm::vec2 size,
                                                const std::string& icon, const char* caption) const {
    // A button of 200 by 100 gets an icon box of 58 by 58, its top edge 8 units below the
    // button's.
    engine::SceneObject& iconObject = WidgetFactory::AddWidget(
        _scene, "Icon", widget.GetTransform(),
        Anchored({0.5F, 1.0F}, {0.5F, 1.0F}, {0.0F, -8.0F}, glm::vec2{size.y * 0.58F}));
    auto& iconImage = iconObject.AddComponent<engine::Image>();
    iconImage.SetSpriteName(icon);
    iconImage.SetColour(White);
    iconImage.SetPreserveAspect(true);
    // The button's face takes the touch, not the pictures on it.
    iconImage.SetRaycastTarget(false);
    if (caption != nullptr) {
        // The caption box takes the full width: on a 200 by 100 button it is 200 by 30, raised 6
        // units from the bottom, with a font size of 20.
        engine::SceneObject& labelObject = WidgetFactory::AddWidget(
            _scene, "Label", widget.GetTransform(),
            Anchored({0.5F, 0.0F}, {0.5F, 0.0F}, {0.0F, 6.0F}, {size.x, size.y * 0.3F}));
        engine::TextLabel& label = WidgetFactory::AddLabel(labelObject, BoldFont, size.y * 0.2F, White);
        labelObject.AddComponent<TMPTextMaterial>(_fonts, FontMaterialType::WhiteAndOutline).UpdateMaterial();
        if (_terms != nullptr) {
            label.SetTerm(*_terms, caption);
        } else {
            label.SetText(caption);
        }
    }
    return iconImage;
}

}  // namespace gravetap::ui
