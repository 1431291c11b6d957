// A scrolling list: its own rectangle is the viewport (it clips what lies outside), its content
// holds the items, the content's active children with a RectTransform, in sibling order. The list
// lays the items out one after another along its axis, sizes the content to hold them, and moves
// the content when dragged or wheeled, never past either end. Offsets are canvas units from the
// start (top for a vertical list, left for a horizontal one).
// The content must be a child of the list (or of a child that fills it).
#pragma once

#include <cstddef>

#include "engine/signals/Signal.h"
#include "engine/ui/ScrollAxis.h"
#include "engine/ui/UiPointerHandler.h"

namespace gravetap::engine {

class RectTransform;

/// Items [first, first + count) of a list.
struct ItemRange {
    std::size_t first = 0;
    std::size_t count = 0;

    friend bool operator==(const ItemRange&, const ItemRange&) = default;
};

class ScrollList : public UiPointerHandler {
public:
    ScrollList() = default;

    [[nodiscard]] ScrollAxis Axis() const noexcept { return _axis; }
    void SetAxis(ScrollAxis axis);
    /// The content's RectTransform, or null. Its anchors and pivot on the axis are set to the
    /// start edge so that its size and offset mean what they say.
    void SetContent(RectTransform* content);
    [[nodiscard]] RectTransform* Content() const noexcept { return _content; }

    /// Gap between two items and space before the first and after the last, canvas units.
    void SetSpacing(float spacing);
    void SetPadding(float start, float end);
    /// Canvas units one wheel step scrolls.
    void SetWheelStep(float step) noexcept { _wheelStep = step; }

    /// Places the items and the content again; every query does it first, so call it only after
    /// changing the items when nothing else asks the list.
    void RebuildLayout();

    [[nodiscard]] float ScrollOffset();
    /// Clamped to [0, MaxScrollOffset()].
    void SetScrollOffset(float offset);
    [[nodiscard]] float MaxScrollOffset();
    [[nodiscard]] float ContentLength();
    [[nodiscard]] float ViewportLength() const;

    [[nodiscard]] std::size_t ItemCount();
    /// The items that overlap the viewport (merely touching its edge does not count).
    [[nodiscard]] ItemRange VisibleRange();
    /// Scrolls so that the item starts at the viewport's start, or as near as the ends allow.
    /// An index past the last item is logged and nothing moves.
    bool ScrollToItem(std::size_t index);

    /// The offset after every change.
    [[nodiscard]] Signal<float>& Scrolled() noexcept { return _scrolled; }

    [[nodiscard]] bool TakesDrag() const override { return true; }
    [[nodiscard]] bool TakesScroll() const override { return true; }

protected:
    void OnDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void LateUpdate() override;
    void Awake() override;

private:
    [[nodiscard]] int AxisIndex() const noexcept;
    /// Starts with every item's start and length along the axis, in order, until `visit` says stop.
    template <typename Visit>
    void ForEachItem(Visit&& visit) const;
    void ApplyOffset();

    ScrollAxis _axis = ScrollAxis::Vertical;
    RectTransform* _content = nullptr;
    float _spacing = 0.0F;
    float _paddingStart = 0.0F;
    float _paddingEnd = 0.0F;
    float _wheelStep = 60.0F;
    float _offset = 0.0F;
    float _contentLength = 0.0F;
    Signal<float> _scrolled;
};

}  // namespace gravetap::engine
