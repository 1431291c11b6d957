// Canvas units of the portrait reference resolution; the panel stays centred on any screen shape.
#include "game/windows/PreferencesWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/WidgetFactory.h"

namespace gravetap::windows::PreferencesWidgets {

namespace {

constexpr glm::vec4 BlockerColour{0.0F, 0.0F, 0.0F, 0.6F};
constexpr glm::vec4 PanelColour{0.16F, 0.20F, 0.30F, 1.0F};
constexpr glm::vec4 LabelColour{0.98F, 0.95F, 0.88F, 1.0F};
constexpr float LabelSize = 40.0F;

}  // namespace

// Lays out root, blocker and panel, and leaves the window component to the caller, who adds it to
// the returned root and passes it parts.
Frame BuildFrame(engine::Scene& scene, engine::Transform& windowsParent, const char* name, glm::vec2 panelSize) {
    engine::SceneObject& root =
        ui::WidgetFactory::AddWidget(scene, name, windowsParent, engine::RectPlacement::FillParent());
    // An image over the whole screen: touches stop at it, even while it is transparent.
    engine::SceneObject& blocker =
        ui::WidgetFactory::AddWidget(scene, "Blocker", root.GetTransform(), engine::RectPlacement::FillParent());
    blocker.AddComponent<engine::Image>().SetColour(BlockerColour);
    // Blocker and panel are siblings with a CanvasGroup each, so a window can fade the dark
    // backdrop and the panel separately; nesting the panel in the blocker would tie the two
    // together.
    auto& blockGroup = blocker.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& panel =
        ui::WidgetFactory::AddWidget(scene, "Panel", root.GetTransform(), ui::WidgetFactory::At({0.5F, 0.5F}, panelSize));
    panel.AddComponent<engine::Image>().SetColour(PanelColour);
    auto& panelGroup = panel.AddComponent<engine::CanvasGroup>();
    return Frame{.root = root,
                 .panel = panel.GetTransform(),
                 .parts = ui::WindowParts{.panelTransform = panel.GetTransform(),
                                          .panelCanvasGroup = panelGroup,
                                          .blockCanvasGroup = blockGroup}};
}

// Image and Button sit on the same object, so the coloured plate is the button's own; at is the
// position within parent, and size is in canvas units.
LabelledButton AddButton(engine::Scene& scene, const char* name, engine::Transform& parent, glm::vec2 at,
                         glm::vec2 size, const glm::vec4& colour) {
    engine::SceneObject& object = ui::WidgetFactory::AddWidget(scene, name, parent, ui::WidgetFactory::At(at, size));
    auto& image = object.AddComponent<engine::Image>();
    image.SetColour(colour);
    auto& button = object.AddComponent<engine::Button>();
    // The label is a child that fills the button, so its text area follows the button's size. It
    // gets no text here: the caller sets that through the returned label.
    engine::TextLabel& label = ui::WidgetFactory::AddLabel(
        ui::WidgetFactory::AddWidget(scene, "Label", object.GetTransform(), engine::RectPlacement::FillParent()), Font,
        LabelSize, LabelColour);
    return LabelledButton{.button = button, .image = image, .label = label};
}

}  // namespace gravetap::windows::PreferencesWidgets
