// Layout in canvas units of the portrait reference resolution; anchors keep the bar centred on any
// screen shape.
#include "game/core/FakeLoadingScreenView.h"

#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace gravetap::core {

namespace {

using engine::RectPlacement;

// Builds the loading screen's widget tree and attaches the window component that runs it. The
// constructor calls BuildWidgets, keeps pointers to the bar and fill images, and hands the panel,
// both canvas groups and the fill to FakeLoadingScreenWindow on the root object. The other methods
// work on those stored pointers: one sets the fill, one reports whether the root is still switched
// on.
constexpr glm::vec4 BlockerColour{0.0F, 0.0F, 0.0F, 0.0F};
constexpr glm::vec4 PanelColour{0.09F, 0.10F, 0.12F, 1.0F};
constexpr glm::vec4 TitleColour{0.93F, 0.86F, 0.62F, 1.0F};
constexpr glm::vec4 BarColour{0.22F, 0.23F, 0.26F, 1.0F};
constexpr glm::vec4 FillColour{0.91F, 0.55F, 0.17F, 1.0F};
constexpr glm::vec4 HintColour{0.70F, 0.72F, 0.75F, 1.0F};

/// A point anchor at a fraction of the parent, with a size in canvas units.
RectPlacement At(glm::vec2 anchor, glm::vec2 size) {
    // Equal minimum and maximum anchors make a point, so the size is absolute: the title's {0.5,
    // 0.62} puts it midway across and 62% along the height.
    return RectPlacement{anchor, anchor, glm::vec2{0.5F}, glm::vec2{0.0F}, size};
}

engine::SceneObject& AddWidget(engine::Scene& scene, const char* name, engine::Transform& parent,
                               const RectPlacement& placement) {
    engine::SceneObject& widget = scene.CreateObject(name, &parent);
    widget.AddComponent<engine::RectTransform>(placement);
    return widget;
}

void AddLabel(engine::SceneObject& widget, const char* text, const char* font, float size,
              const glm::vec4& colour) {
    auto& label = widget.AddComponent<engine::TextLabel>();
    label.SetText(text);
    label.SetFontName(font);
    label.SetFontSize(size);
    label.SetColour(colour);
}

}  // namespace

FakeLoadingScreenView::Widgets FakeLoadingScreenView::BuildWidgets(engine::Scene& scene,
                                                                   engine::Transform& parent,
                                                                   const char* rootName) {
    engine::SceneObject& root = AddWidget(scene, rootName, parent, RectPlacement::FillParent());

    // Clear, but it takes the touches: the game stays untouchable until the panel has gone.
    engine::SceneObject& blocker =
        AddWidget(scene, "Blocker", root.GetTransform(), RectPlacement::FillParent());
    blocker.AddComponent<engine::Image>().SetColour(BlockerColour);
    auto& blockGroup = blocker.AddComponent<engine::CanvasGroup>();

    // A sibling of the blocker with a canvas group of its own, so the window can fade the panel
    // and release the touches separately.
    engine::SceneObject& panel = AddWidget(scene, "Panel", root.GetTransform(), RectPlacement::FillParent());
    panel.AddComponent<engine::Image>().SetColour(PanelColour);
    auto& panelGroup = panel.AddComponent<engine::CanvasGroup>();

    AddLabel(AddWidget(scene, "Title", panel.GetTransform(), At({0.5F, 0.62F}, {1000.0F, 180.0F})),
             "Gravetap", "DejaVuSans-Bold", 130.0F, TitleColour);

    engine::SceneObject& bar =
        AddWidget(scene, "ProgressBar", panel.GetTransform(), At({0.5F, 0.42F}, {760.0F, 56.0F}));
    auto& barImage = bar.AddComponent<engine::Image>();
    barImage.SetColour(BarColour);
    // The anchors span the whole bar and the negative size shrinks the result: a bar of 760 by 56
    // gives a fill of 744 by 40, a margin of 8 units on each side.
    engine::SceneObject& fill = AddWidget(
        scene, "Fill", bar.GetTransform(),
        RectPlacement{glm::vec2{0.0F}, glm::vec2{1.0F}, glm::vec2{0.5F}, glm::vec2{0.0F}, glm::vec2{-16.0F}});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetColour(FillColour);
    // The Filled type makes the fill amount, not the rectangle's width, decide how much of the
    // image shows, growing from the left.
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFill(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
    fillImage.SetFillAmount(0.0F);

    AddLabel(AddWidget(scene, "Hint", panel.GetTransform(), At({0.5F, 0.36F}, {900.0F, 70.0F})), "Loading",
             "DejaVuSans", 44.0F, HintColour);

    return Widgets{.root = root,
                   .panel = panel.GetTransform(),
                   .panelGroup = panelGroup,
                   .blockGroup = blockGroup,
                   .bar = barImage,
                   .fill = fillImage};
}

FakeLoadingScreenView::FakeLoadingScreenView(engine::Scene& scene, engine::Transform& windowsParent) {
    // The widgets come first because the window component takes its parts as constructor
    // arguments.
    const Widgets widgets = BuildWidgets(scene, windowsParent, "FakeLoadingScreenWindow");
    // Widgets holds references, so these are addresses of the scene's images and stay good after
    // the local struct is gone.
    _bar = &widgets.bar;
    _fill = &widgets.fill;
    const ui::WindowParts parts{.panelTransform = widgets.panel,
                                .panelCanvasGroup = widgets.panelGroup,
                                .blockCanvasGroup = widgets.blockGroup};
    _window = &widgets.root.AddComponent<FakeLoadingScreenWindow>(parts, *_fill, AuthoredDurations);
}

// Overwrites the zero set while building, so the bar can go on from progress already shown. The
// value is passed on without clamping; 0.4 means 40% full.
void FakeLoadingScreenView::ContinueProgressFrom(float fillAmount) const {
    _fill->SetFillAmount(fillAmount);
}

// The window component sits on the root, so its owner's own active flag covers the blocker and the
// panel together.
bool FakeLoadingScreenView::IsShowing() const noexcept {
    return _window->Owner().ActiveSelf();
}

}  // namespace gravetap::core
