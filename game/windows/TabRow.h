// The widgets of a window's tabs, for the tab control: a row of tab buttons ("Tabs") and above it
// the "selected" look of each ("ActiveTabs"), in tab order. A tab without a name keeps its place in
// the order and is never shown. A tab's caption is the term "Tabs/<name>" of the current language.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/RectLayout.h"

namespace gravetap::engine {
class Localisation;
class Scene;
class SceneObject;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::shared {
class Signals;
}
namespace gravetap::ui {
class UITabs;
}

namespace gravetap::windows {

struct TabRow {
    /// The tab control goes on the row's object and is returned, ready for Init.
    static TabRow Build(engine::Scene& scene, engine::Transform& panel,
                        const engine::RectPlacement& placement, std::span<const char* const> names,
                        const engine::Localisation& localisation, shared::Signals& signals);

    /// Whether `index` is the tab this row shows as selected: the tab signal is one for every
    /// window, and this tells a window's own change from another's.
    [[nodiscard]] bool IsSelected(int index) const;

    ui::UITabs& tabs;
    std::vector<engine::SceneObject*> looks;
};

}  // namespace gravetap::windows
