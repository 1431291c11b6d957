// Layout in canvas units of the portrait reference resolution, anchored so that the panel stays
// centred and the currency row at the top on any screen shape.
#include "game/windows/BarricadesBrokenView.h"

#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/WidgetFactory.h"

namespace gravetap::windows {

namespace {

using engine::RectPlacement;
namespace WidgetFactory = ui::WidgetFactory;

constexpr const char* BoldFont = "DejaVuSans-Bold";
constexpr glm::vec4 BackdropColour{0.0F, 0.0F, 0.0F, 0.75F};
constexpr glm::vec4 PanelColour{0.35F, 0.09F, 0.07F, 1.0F};
constexpr glm::vec4 MessageColour{0.98F, 0.93F, 0.82F, 1.0F};
constexpr glm::vec4 CurrencyColour{0.96F, 0.84F, 0.40F, 1.0F};

}  // namespace

BarricadesBrokenView::BarricadesBrokenView(engine::Scene& scene, engine::Transform& windowsParent,
                                           engine::TweenEngine& tweens,
                                           const engine::Localisation& localisation, shared::Signals& signals) {
    engine::SceneObject& root =
        WidgetFactory::AddWidget(scene, "BarricadesBrokenWindow", windowsParent, RectPlacement::FillParent());

    engine::SceneObject& backdrop =
        WidgetFactory::AddWidget(scene, "Blocker", root.GetTransform(), RectPlacement::FillParent());
    backdrop.AddComponent<engine::Image>().SetColour(BackdropColour);
    auto& blockGroup = backdrop.AddComponent<engine::CanvasGroup>();
    // The HUD's currencies, copied over the backdrop so the player still sees them.
    engine::TextLabel& gold =
        WidgetFactory::AddLabel(WidgetFactory::AddWidget(scene, "GoldText", backdrop.GetTransform(),
                                                         WidgetFactory::At({0.2F, 0.95F}, {300.0F, 70.0F})),
                                BoldFont, 44.0F, CurrencyColour);
    engine::TextLabel& medals =
        WidgetFactory::AddLabel(WidgetFactory::AddWidget(scene, "MedalsText", backdrop.GetTransform(),
                                                         WidgetFactory::At({0.5F, 0.95F}, {300.0F, 70.0F})),
                                BoldFont, 44.0F, CurrencyColour);
    engine::TextLabel& gasoline =
        WidgetFactory::AddLabel(WidgetFactory::AddWidget(scene, "GasolineText", backdrop.GetTransform(),
                                                         WidgetFactory::At({0.8F, 0.95F}, {300.0F, 70.0F})),
                                BoldFont, 44.0F, CurrencyColour);

    engine::SceneObject& panel = WidgetFactory::AddWidget(scene, "Panel", root.GetTransform(),
                                                          WidgetFactory::At({0.5F, 0.55F}, {960.0F, 360.0F}));
    panel.AddComponent<engine::Image>().SetColour(PanelColour);
    auto& panelGroup = panel.AddComponent<engine::CanvasGroup>();
    _message = &WidgetFactory::AddLabel(
        WidgetFactory::AddWidget(scene, "MessageText", panel.GetTransform(), RectPlacement::FillParent()),
        BoldFont, 56.0F, MessageColour);

    const ui::WindowParts parts{.panelTransform = panel.GetTransform(),
                                .panelCanvasGroup = panelGroup,
                                .blockCanvasGroup = blockGroup};
    _window = &root.AddComponent<BarricadesBrokenWindow>(
        parts,
        BarricadesBrokenWindow::Texts{
            .gold = gold, .medals = medals, .gasoline = gasoline, .message = *_message},
        tweens, localisation, signals);
    root.SetActive(false);
}

}  // namespace gravetap::windows
