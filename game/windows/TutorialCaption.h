// The step's line of text on the tutorial's overlay, for the times a window covers the HUD's own
// line: a dark band across the screen's top or bottom edge, outside the windows' panels, so it
// hides none of the widgets a step points at. It never catches a touch.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace gravetap::engine {
class RectTransform;
class Scene;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

class TutorialCaption final : public engine::Component {
public:
    /// Builds the caption hidden, filling `home`'s width.
    static TutorialCaption& Build(engine::Scene& scene, engine::Transform& home);

    TutorialCaption(engine::RectTransform& band, engine::TextLabel& label) noexcept;

    /// The text to show; kept while hidden.
    void SetText(std::string_view text);
    [[nodiscard]] std::string_view Text() const noexcept;

    /// Shows the band at the bottom edge, or at the top one when at the bottom it would overlap
    /// `keepClear` (canvas units); an empty text is never shown.
    void Show(const engine::UiRect& keepClear);
    void Hide();
    [[nodiscard]] bool IsShown() const noexcept;
    [[nodiscard]] bool IsAtTop() const noexcept { return _atTop; }

private:
    void PlaceAt(bool atTop);

    engine::RectTransform& _band;
    engine::TextLabel& _label;
    bool _atTop = false;
};

}  // namespace gravetap::windows
