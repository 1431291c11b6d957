// Widgets are plain scene objects with a RectTransform; labels take their font by name.
#include "game/ui/WidgetFactory.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace gravetap::ui {

// Builds UI widgets in code: At makes a placement, AddWidget creates the scene object that carries
// it, and AddLabel puts styled text on such an object. At passes the same anchor twice, which
// makes the anchor a point instead of an area.
engine::RectPlacement WidgetFactory::At(glm::vec2 anchor, glm::vec2 size) noexcept {
    return engine::RectPlacement{anchor, anchor, glm::vec2{0.5F}, glm::vec2{0.0F}, size};
}

engine::SceneObject& WidgetFactory::AddWidget(engine::Scene& scene, const char* name,
                                              engine::Transform& parent,
                                              const engine::RectPlacement& placement) {
    engine::SceneObject& widget = scene.CreateObject(name, &parent);
    widget.AddComponent<engine::RectTransform>(placement);
    return widget;
}

// Adds no rectangle itself, so pass a widget that AddWidget has already given one.
engine::TextLabel& WidgetFactory::AddLabel(engine::SceneObject& widget, const char* font, float size,
                                           const glm::vec4& colour) {
    auto& label = widget.AddComponent<engine::TextLabel>();
    label.SetFontName(font);
    label.SetFontSize(size);
    label.SetColour(colour);
    return label;
}

}  // namespace gravetap::ui
