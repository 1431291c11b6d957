// The blocker is an image, so touches stop at it even while it is transparent.
#include "game/windows/WindowFrame.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/WidgetFactory.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {
constexpr glm::vec4 BlockerColour{0.0F, 0.0F, 0.0F, 0.7F};
constexpr glm::vec4 CloseColour{0.62F, 0.18F, 0.16F, 1.0F};
}  // namespace

// Blocker and panel are siblings under the root, each with its own CanvasGroup, so one can be
// faded without the other. The groups are handed on in `parts` for the window's base class.
WindowFrame WindowFrame::Build(engine::Scene& scene, engine::Transform& windowsParent, const Look& look) {
    using engine::RectPlacement;
    engine::SceneObject& root =
        ui::WidgetFactory::AddWidget(scene, look.name, windowsParent, RectPlacement::FillParent());
    engine::Image& blocker = WindowWidgets::AddImage(scene, "Blocker", root.GetTransform(),
                                                     RectPlacement::FillParent(), BlockerColour);
    auto& blockGroup = blocker.Owner().AddComponent<engine::CanvasGroup>();

    engine::Image& panel =
        WindowWidgets::AddImage(scene, "Panel", root.GetTransform(),
                                ui::WidgetFactory::At({0.5F, 0.5F}, look.panelSize), look.panelColour);
    auto& panelGroup = panel.Owner().AddComponent<engine::CanvasGroup>();
    engine::Transform& panelTransform = panel.Owner().GetTransform();
    // The title ends at 0.85 of the panel's width and the close button starts at 0.88, so a long
    // title keeps clear of it. Both lie above 0.92 of the height; a window's content belongs below
    // that.
    engine::TextLabel& title = WindowWidgets::AddText(
        scene, "Title", panelTransform, WindowWidgets::Span({0.05F, 0.92F}, {0.85F, 0.99F}), 56.0F);
    WindowWidgets::ButtonWidget close =
        WindowWidgets::AddButton(scene, "CloseButton", panelTransform,
                                 WindowWidgets::Span({0.88F, 0.93F}, {0.98F, 0.99F}), "X", 56.0F);
    // AddButton takes no colour, so the tint is set afterwards.
    close.back.SetColour(CloseColour);

    // Holds references only: the frame may be a short-lived local, as in BuildWindow, while the
    // scene keeps the widgets.
    return WindowFrame{.root = root,
                       .panel = panelTransform,
                       .parts = ui::WindowParts{.panelTransform = panelTransform,
                                                .panelCanvasGroup = panelGroup,
                                                .blockCanvasGroup = blockGroup},
                       .title = title,
                       .closeButton = close.button};
}

}  // namespace gravetap::windows
