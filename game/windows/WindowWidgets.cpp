/*
 * Builds window parts as scene objects under a given parent, sized by fractions of that parent.
 * Span and Row only compute placements, while the Add functions create the object through
 * WidgetFactory and put the visible component on it. AddButton combines these steps and calls
 * AddText for its caption. No state is kept between calls.
 */
#include "game/windows/WindowWidgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/WidgetFactory.h"

namespace gravetap::windows {

namespace {
constexpr const char* Font = "DejaVuSans-Bold";
}

// The corners are neither sorted nor clamped, so from must be the lower left one.
engine::RectPlacement WindowWidgets::Span(glm::vec2 from, glm::vec2 to) noexcept {
    return engine::RectPlacement{from, to, glm::vec2{0.5F}, glm::vec2{0.0F}, glm::vec2{0.0F}};
}

// The gap is cut from the row's own height, so the rows together still fill the span. With 4 rows
// over 0 to 1, row 1 has height 0.25 and rowTop 0.75, and its lower edge is 0.75 - 0.25 * 0.94 =
// 0.515. count must be above zero, since it divides the height.
engine::RectPlacement WindowWidgets::Row(int index, int count, float bottom, float top) noexcept {
    constexpr float Gap = 0.06F;
    const float height = (top - bottom) / static_cast<float>(count);
    const float rowTop = top - height * static_cast<float>(index);
    return Span({0.0F, rowTop - height * (1.0F - Gap)}, {1.0F, rowTop});
}

engine::TextLabel& WindowWidgets::AddText(engine::Scene& scene, const char* name, engine::Transform& parent,
                                          const engine::RectPlacement& placement, float size) {
    return ui::WidgetFactory::AddLabel(ui::WidgetFactory::AddWidget(scene, name, parent, placement), Font,
                                       size, TextColour);
}

engine::Image& WindowWidgets::AddImage(engine::Scene& scene, const char* name, engine::Transform& parent,
                                       const engine::RectPlacement& placement, const glm::vec4& colour) {
    auto& image = ui::WidgetFactory::AddWidget(scene, name, parent, placement).AddComponent<engine::Image>();
    image.SetColour(colour);
    return image;
}

WindowWidgets::ButtonWidget WindowWidgets::AddButton(engine::Scene& scene, const char* name,
                                                     engine::Transform& parent,
                                                     const engine::RectPlacement& placement,
                                                     const char* caption, float textSize) {
    engine::SceneObject& object = ui::WidgetFactory::AddWidget(scene, name, parent, placement);
    auto& back = object.AddComponent<engine::Image>();
    back.SetColour(ButtonColour);
    auto& button = object.AddComponent<engine::Button>();
    // The label hangs under the button's own object and fills it, so the caption follows the
    // button's rectangle.
    engine::TextLabel& label =
        AddText(scene, "Label", object.GetTransform(), engine::RectPlacement::FillParent(), textSize);
    label.SetText(caption);
    return ButtonWidget{.object = object, .button = button, .back = back, .label = label};
}

}  // namespace gravetap::windows
