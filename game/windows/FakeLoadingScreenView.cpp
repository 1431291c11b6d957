// Layout in canvas units of the portrait reference resolution; anchors keep the bar centred on any
// screen shape.
#include "game/windows/FakeLoadingScreenView.h"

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

constexpr glm::vec4 BlockerColour{0.0F, 0.0F, 0.0F, 0.0F};
constexpr glm::vec4 PanelColour{0.09F, 0.10F, 0.12F, 1.0F};
constexpr glm::vec4 TitleColour{0.93F, 0.86F, 0.62F, 1.0F};
constexpr glm::vec4 BarColour{0.22F, 0.23F, 0.26F, 1.0F};
constexpr glm::vec4 FillColour{0.91F, 0.55F, 0.17F, 1.0F};
constexpr glm::vec4 HintColour{0.70F, 0.72F, 0.75F, 1.0F};

}  // namespace

// Makes a root with two children, the blocker and the panel; the title, bar and hint hang under
// the panel, so its canvas group governs them together. It works from its arguments alone and
// attaches no window, which leaves that to the caller.
FakeLoadingScreenView::Widgets FakeLoadingScreenView::BuildWidgets(engine::Scene& scene,
                                                                   engine::Transform& parent,
                                                                   const char* rootName) {
    engine::SceneObject& root =
        WidgetFactory::AddWidget(scene, rootName, parent, RectPlacement::FillParent());

    // Clear, but it takes the touches: the game stays untouchable until the panel has gone.
    engine::SceneObject& blocker =
        WidgetFactory::AddWidget(scene, "Blocker", root.GetTransform(), RectPlacement::FillParent());
    blocker.AddComponent<engine::Image>().SetColour(BlockerColour);
    // A group apart from the panel's, so the blocking can last or end independently of the panel's
    // fading.
    auto& blockGroup = blocker.AddComponent<engine::CanvasGroup>();

    engine::SceneObject& panel =
        WidgetFactory::AddWidget(scene, "Panel", root.GetTransform(), RectPlacement::FillParent());
    panel.AddComponent<engine::Image>().SetColour(PanelColour);
    auto& panelGroup = panel.AddComponent<engine::CanvasGroup>();

    WidgetFactory::AddLabel(WidgetFactory::AddWidget(scene, "Title", panel.GetTransform(),
                                                     WidgetFactory::At({0.5F, 0.62F}, {1000.0F, 180.0F})),
                            "DejaVuSans-Bold", 130.0F, TitleColour)
        .SetText("Gravetap");

    engine::SceneObject& bar = WidgetFactory::AddWidget(scene, "ProgressBar", panel.GetTransform(),
                                                        WidgetFactory::At({0.5F, 0.42F}, {760.0F, 56.0F}));
    auto& barImage = bar.AddComponent<engine::Image>();
    barImage.SetColour(BarColour);
    // Stretched over the whole bar and then made 16 units smaller each way, which leaves a rim of
    // 8 on every side: in the bar of 760 by 56 the fill measures 744 by 40.
    engine::SceneObject& fill = WidgetFactory::AddWidget(
        scene, "Fill", bar.GetTransform(),
        RectPlacement{glm::vec2{0.0F}, glm::vec2{1.0F}, glm::vec2{0.5F}, glm::vec2{0.0F}, glm::vec2{-16.0F}});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetColour(FillColour);
    // The filled type is what makes the fill amount visible: the image is revealed from the left
    // and its rectangle keeps its size. It starts at 0, an empty bar.
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFill(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
    fillImage.SetFillAmount(0.0F);

    WidgetFactory::AddLabel(WidgetFactory::AddWidget(scene, "Hint", panel.GetTransform(),
                                                     WidgetFactory::At({0.5F, 0.36F}, {900.0F, 70.0F})),
                            "DejaVuSans", 44.0F, HintColour)
        .SetText("Loading");

    // The members refer to objects and components held by the scene, so the struct can be returned
    // and dropped freely.
    return Widgets{.root = root,
                   .panel = panel.GetTransform(),
                   .panelGroup = panelGroup,
                   .blockGroup = blockGroup,
                   .bar = barImage,
                   .fill = fillImage};
}

// The widgets must exist first, because the window component added at the end is handed the panel,
// both canvas groups and the fill.
FakeLoadingScreenView::FakeLoadingScreenView(engine::Scene& scene, engine::Transform& windowsParent) {
    const Widgets widgets = BuildWidgets(scene, windowsParent, "FakeLoadingScreenWindow");
    // The struct is local, but its members are references, so these addresses are those of the
    // scene's images and stay good after the constructor returns.
    _bar = &widgets.bar;
    _fill = &widgets.fill;
    const ui::WindowParts parts{.panelTransform = widgets.panel,
                                .panelCanvasGroup = widgets.panelGroup,
                                .blockCanvasGroup = widgets.blockGroup};
    // The window gets the same fill image that the view keeps, so both act on one bar.
    _window = &widgets.root.AddComponent<FakeLoadingScreenWindow>(parts, *_fill, AuthoredDurations);
}

// Sets the bar directly, with 0 as empty and 1 as full, and no range check of its own. Being
// const, it changes the image in the scene and nothing in the view.
void FakeLoadingScreenView::ContinueProgressFrom(float fillAmount) const {
    _fill->SetFillAmount(fillAmount);
}

// The window sits on the root object, so its owner's active flag tells whether the whole screen is
// up; the view keeps no flag of its own that could drift from it.
bool FakeLoadingScreenView::IsShowing() const noexcept {
    return _window->Owner().ActiveSelf();
}

}  // namespace gravetap::windows
