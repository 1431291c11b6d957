/*
 * Turns a list of names into a row of equally wide tab buttons with a highlight over each, and
 * puts the tab control on the row's object. Buttons and highlights go into two containers in the
 * order of the names, so one index means the same tab in both. The control gets both containers
 * and the shared tab signal; the returned TabRow keeps the highlights too, and IsSelected answers
 * from whether one is active.
 */
#include "game/windows/TabRow.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/Signals.h"
#include "game/ui/UITabs.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {
// Partly transparent, because it lies over the button and the caption has to show through.
constexpr glm::vec4 SelectedColour{0.85F, 0.62F, 0.18F, 0.45F};
}

TabRow TabRow::Build(engine::Scene& scene, engine::Transform& panel, const engine::RectPlacement& placement,
                     std::span<const char* const> names, const engine::Localisation& localisation,
                     shared::Signals& signals) {
    engine::SceneObject& row =
        WindowWidgets::AddImage(scene, "TabRow", panel, placement, glm::vec4{0.0F}).Owner();
    engine::Transform& buttons = WindowWidgets::AddImage(scene, "Tabs", row.GetTransform(),
                                                         engine::RectPlacement::FillParent(), glm::vec4{0.0F})
                                     .Owner()
                                     .GetTransform();
    engine::Transform& looks = WindowWidgets::AddImage(scene, "ActiveTabs", row.GetTransform(),
                                                       engine::RectPlacement::FillParent(), glm::vec4{0.0F})
                                   .Owner()
                                   .GetTransform();
    // Only named tabs share the width. The names must not be null, as the first character of each
    // is read; an empty string marks an unnamed tab.
    std::size_t shown = 0;
    for (const char* name : names) {
        shown += *name != '\0' ? 1U : 0U;
    }
    const float width = 1.0F / static_cast<float>(shown);
    float left = 0.0F;
    std::vector<engine::SceneObject*> lookObjects;
    // For the names "A", "" and "B" the width is 0.5: A spans 0.005 to 0.495 and B 0.505 to 0.995.
    // The empty one still gets a button, inactive, and a look, so that B stays at index 2 in both
    // containers.
    for (const char* name : names) {
        const bool isShown = *name != '\0';
        const engine::RectPlacement cell =
            WindowWidgets::Span({left + 0.005F, 0.0F}, {left + (isShown ? width : 0.0F) - 0.005F, 1.0F});
        WindowWidgets::ButtonWidget button =
            WindowWidgets::AddButton(scene, isShown ? name : "Unused", buttons, cell, name, 36.0F);
        button.object.SetActive(isShown);
        if (isShown) {
            button.label.SetTerm(localisation, std::string("Tabs/") + name);
        }
        engine::Image& look =
            WindowWidgets::AddImage(scene, isShown ? name : "Unused", looks, cell, SelectedColour);
        // Over its button, but touches go through to it.
        look.SetRaycastTarget(false);
        lookObjects.push_back(&look.Owner());
        left += isShown ? width : 0.0F;
    }
    // The looks' container is only a frame: touches reach the buttons under it.
    looks.Owner().GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Added after the loop, when both containers already have their children.
    auto& tabs = row.AddComponent<ui::UITabs>(buttons, looks, signals.Get<shared::TabChangedSignal>());
    return TabRow{.tabs = tabs, .looks = std::move(lookObjects)};
}

// Any index may be asked about: with three looks, -1 and 3 both give false. The sign is tested
// before the cast, which would turn a negative index into a huge one.
bool TabRow::IsSelected(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < looks.size() &&
           looks[static_cast<std::size_t>(index)]->ActiveSelf();
}

}  // namespace gravetap::windows
