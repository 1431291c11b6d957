// Layout in canvas units of the portrait reference resolution, anchored so that the panel stays
// centred and the currency row at the top on any screen shape.
#include "game/ui/MessageWindowWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/WidgetFactory.h"

namespace gravetap::ui {

namespace {

using engine::RectPlacement;

// Assembles the widget tree of a message window under one root that fills the windows' canvas.
// Build creates the backdrop first, then optionally a separate layer for the currency row, then
// the panel with its message, so siblings keep that order. Each part that fades separately gets
// its own CanvasGroup, and the result hands those groups and the labels to the window's
// constructor as references to scene objects.
constexpr const char* BoldFont = "DejaVuSans-Bold";
constexpr glm::vec4 MessageColour{0.98F, 0.93F, 0.82F, 1.0F};
constexpr glm::vec4 CurrencyColour{0.96F, 0.84F, 0.40F, 1.0F};

// The row fills the whole window whether it is the backdrop or the separate layer, so the same x
// gives the same place in both layouts. The calls below pass 0.2, 0.5 and 0.8, spacing the labels
// evenly.
engine::TextLabel& AddCurrency(engine::Scene& scene, const char* name, engine::Transform& row, float x) {
    return WidgetFactory::AddLabel(
        WidgetFactory::AddWidget(scene, name, row, WidgetFactory::At({x, 0.95F}, {300.0F, 70.0F})), BoldFont, 44.0F,
        CurrencyColour);
}

}  // namespace

MessageWindowWidgets MessageWindowWidgets::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                                 const Look& look) {
    engine::SceneObject& root = WidgetFactory::AddWidget(scene, look.name, windowsParent, RectPlacement::FillParent());

    // An image over the whole screen: the ray casts of touches stop at it, even while transparent.
    engine::SceneObject& backdrop =
        WidgetFactory::AddWidget(scene, "Blocker", root.GetTransform(), RectPlacement::FillParent());
    backdrop.AddComponent<engine::Image>().SetColour(look.backdropColour);
    auto& blockGroup = backdrop.AddComponent<engine::CanvasGroup>();

    // Stays null when the currency row sits on the backdrop, where the backdrop's group already
    // fades it. Code that takes the parts must therefore accept a null group.
    engine::CanvasGroup* fakeHudGroup = nullptr;
    engine::Transform* row = &backdrop.GetTransform();
    if (look.isFakeHudLayered) {
        engine::SceneObject& layer =
            WidgetFactory::AddWidget(scene, "FakeHud", root.GetTransform(), RectPlacement::FillParent());
        fakeHudGroup = &layer.AddComponent<engine::CanvasGroup>();
        row = &layer.GetTransform();
    }
    const FakeHud fakeHud{.gold = AddCurrency(scene, "GoldText", *row, 0.2F),
                          .medals = AddCurrency(scene, "MedalsText", *row, 0.5F),
                          .gasoline = AddCurrency(scene, "GasolineText", *row, 0.8F)};

    // The panel hangs from the root rather than from the backdrop, so darkening the backdrop
    // leaves the panel's opacity alone.
    engine::SceneObject& panel = WidgetFactory::AddWidget(scene, "Panel", root.GetTransform(),
                                                          WidgetFactory::At({0.5F, 0.55F}, {960.0F, 360.0F}));
    panel.AddComponent<engine::Image>().SetColour(look.panelColour);
    auto& panelGroup = panel.AddComponent<engine::CanvasGroup>();
    engine::TextLabel& message = WidgetFactory::AddLabel(
        WidgetFactory::AddWidget(scene, look.messageName, panel.GetTransform(), RectPlacement::FillParent()), BoldFont,
        56.0F, MessageColour);

    // The root is still active at this point; MessageWindowView adds the window component to it
    // first and deactivates it afterwards.
    return MessageWindowWidgets{.root = root,
                                .parts = WindowParts{.panelTransform = panel.GetTransform(),
                                                     .panelCanvasGroup = panelGroup,
                                                     .blockCanvasGroup = blockGroup,
                                                     .fakeHudCanvasGroup = fakeHudGroup},
                                .texts = MessageWindowTexts{.fakeHud = fakeHud, .message = message}};
}

}  // namespace gravetap::ui
