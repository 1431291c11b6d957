// Layout in canvas units of the portrait reference resolution, anchored so that the panel stays
// centred and the currency row at the top on any screen shape.
#include "game/combat/BarricadesBrokenView.h"

#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace gravetap::combat {

namespace {

using engine::RectPlacement;

// An alpha of 0.75 lets a quarter of the scene behind show through, while the panel, at 1.0, hides
// what it covers.
constexpr glm::vec4 BackdropColour{0.0F, 0.0F, 0.0F, 0.75F};
constexpr glm::vec4 PanelColour{0.35F, 0.09F, 0.07F, 1.0F};
constexpr glm::vec4 MessageColour{0.98F, 0.93F, 0.82F, 1.0F};
constexpr glm::vec4 CurrencyColour{0.96F, 0.84F, 0.40F, 1.0F};

// Both anchors are the same point, so the widget keeps its size whatever the shape of its parent,
// and the pivot of 0.5 centres it there. At({0.8, 0.95}, {300, 70}) gives a 300 by 70 box centred
// 80% across and 95% up the parent.
RectPlacement At(glm::vec2 anchor, glm::vec2 size) {
    return RectPlacement{anchor, anchor, glm::vec2{0.5F}, glm::vec2{0.0F}, size};
}

engine::SceneObject& AddWidget(engine::Scene& scene, const char* name, engine::Transform& parent,
                               const RectPlacement& placement) {
    engine::SceneObject& widget = scene.CreateObject(name, &parent);
    widget.AddComponent<engine::RectTransform>(placement);
    return widget;
}

engine::TextLabel& AddLabel(engine::SceneObject& widget, float size, const glm::vec4& colour) {
    auto& label = widget.AddComponent<engine::TextLabel>();
    label.SetFontName("DejaVuSans-Bold");
    label.SetFontSize(size);
    label.SetColour(colour);
    return label;
}

}  // namespace

// Builds the tree from the root down and adds the window component last, because that component
// takes references to the labels and to both canvas groups, which must exist by then.
BarricadesBrokenView::BarricadesBrokenView(engine::Scene& scene, engine::Transform& windowsParent,
                                           engine::TweenEngine& tweens, const engine::Localisation& localisation,
                                           core::Signals& signals) {
    engine::SceneObject& root =
        AddWidget(scene, "BarricadesBrokenWindow", windowsParent, RectPlacement::FillParent());

    engine::SceneObject& backdrop = AddWidget(scene, "Blocker", root.GetTransform(), RectPlacement::FillParent());
    backdrop.AddComponent<engine::Image>().SetColour(BackdropColour);
    // The currency labels are children of the backdrop, so this group covers them together with
    // the dark image.
    auto& blockGroup = backdrop.AddComponent<engine::CanvasGroup>();
    // The HUD's currencies, copied over the backdrop so the player still sees them.
    engine::TextLabel& gold = AddLabel(
        AddWidget(scene, "GoldText", backdrop.GetTransform(), At({0.2F, 0.95F}, {300.0F, 70.0F})), 44.0F,
        CurrencyColour);
    engine::TextLabel& medals = AddLabel(
        AddWidget(scene, "MedalsText", backdrop.GetTransform(), At({0.5F, 0.95F}, {300.0F, 70.0F})), 44.0F,
        CurrencyColour);
    engine::TextLabel& gasoline = AddLabel(
        AddWidget(scene, "GasolineText", backdrop.GetTransform(), At({0.8F, 0.95F}, {300.0F, 70.0F})), 44.0F,
        CurrencyColour);

    // Hung on the root beside the backdrop, not under it, so the backdrop's group does not reach
    // the panel and each can be faded by itself.
    engine::SceneObject& panel =
        AddWidget(scene, "Panel", root.GetTransform(), At({0.5F, 0.55F}, {960.0F, 360.0F}));
    panel.AddComponent<engine::Image>().SetColour(PanelColour);
    auto& panelGroup = panel.AddComponent<engine::CanvasGroup>();
    // Kept in a member as well as handed to the window, so the view can still reach the label
    // later.
    _message = &AddLabel(AddWidget(scene, "MessageText", panel.GetTransform(), RectPlacement::FillParent()),
                         56.0F, MessageColour);

    const ui::WindowParts parts{.panelTransform = panel.GetTransform(),
                                .panelCanvasGroup = panelGroup,
                                .blockCanvasGroup = blockGroup};
    _window = &root.AddComponent<BarricadesBrokenWindow>(
        parts, BarricadesBrokenWindow::Texts{.gold = gold, .medals = medals, .gasoline = gasoline, .message = *_message},
        tweens, localisation, signals);
    // Switched off only once everything is built; the window stays hidden until something
    // activates the root.
    root.SetActive(false);
}

}  // namespace gravetap::combat
