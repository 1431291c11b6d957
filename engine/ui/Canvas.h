// The root of an interface tree: it turns the real screen into a rectangle of canvas units that
// keeps the authored reference resolution on one axis, so layouts follow the screen's real shape.
// Canvas units have y up and the origin at the bottom left; screen pixels have y down.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiAffine.h"

namespace gravetap::engine {

class CanvasStack;

class Canvas : public Component {
public:
    Canvas() = default;
    ~Canvas() override;

    /// The size the interface was authored for, canvas units (portrait by default).
    [[nodiscard]] glm::vec2 ReferenceResolution() const noexcept { return _referenceResolution; }
    /// Both sides must be positive; otherwise it is logged and nothing changes.
    bool SetReferenceResolution(glm::vec2 resolution);
    /// 0 keeps the reference width on screen, 1 the reference height; between blends the two.
    [[nodiscard]] float MatchWidthOrHeight() const noexcept { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    /// The real screen in pixels; set by the window whenever it resizes (through CanvasStack).
    [[nodiscard]] glm::vec2 ScreenSize() const noexcept { return _screenSize; }
    /// Both sides must be positive; otherwise it is logged and nothing changes.
    bool SetScreenSize(glm::vec2 pixels);

    /// Canvases with a higher order are drawn over and hit before lower ones.
    [[nodiscard]] int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// Screen pixels per canvas unit.
    [[nodiscard]] float ScaleFactor() const noexcept;
    /// The canvas rectangle's size in canvas units: the screen divided by the scale factor.
    [[nodiscard]] glm::vec2 Size() const noexcept;
    [[nodiscard]] UiAffine CanvasToScreen() const noexcept;
    [[nodiscard]] glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const noexcept;
    /// The layout of the canvas object itself: the whole canvas rectangle.
    [[nodiscard]] RectLayout RootLayout() const noexcept;

private:
    friend class CanvasStack;

    glm::vec2 _referenceResolution{1080.0F, 1920.0F};
    float _matchWidthOrHeight = 0.0F;
    glm::vec2 _screenSize{1080.0F, 1920.0F};
    int _sortingOrder = 0;
    CanvasStack* _stack = nullptr;
};

}  // namespace gravetap::engine
