// Scroll list layout, clamping, dragging and the visible range.
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gravetap::engine {

namespace {

// Pins a rectangle's anchors and pivot on the axis to the list's start edge (top or left), and
// puts it `start` units from there.
void PinToStart(RectTransform& rect, int axis, float start) {
    // With both anchors and the pivot on one edge, the rectangle no longer stretches along this
    // axis, so its length there is sizeDelta alone. The other axis keeps its values.
    RectPlacement placement = rect.Placement();
    const float edge = axis == 1 ? 1.0F : 0.0F;
    placement.anchorMin[axis] = edge;
    placement.anchorMax[axis] = edge;
    placement.pivot[axis] = edge;
    // Canvas y grows upward, so a start of 30 is stored as -30 on the vertical axis and as 30 on
    // the horizontal one.
    placement.anchoredPosition[axis] = axis == 1 ? -start : start;
    rect.SetPlacement(placement);
}

}  // namespace

void ScrollList::Awake() {
    ReceiveLateUpdate(true);
}

// Picks up items added, removed, resized or switched on or off since the last rebuild, as nothing
// reports those changes to the list.
void ScrollList::LateUpdate() {
    RebuildLayout();
}

void ScrollList::SetAxis(ScrollAxis axis) {
    _axis = axis;
    RebuildLayout();
}

void ScrollList::SetContent(RectTransform* content) {
    _content = content;
    RebuildLayout();
}

void ScrollList::SetSpacing(float spacing) {
    // With zero as the first argument, std::max turns NaN into zero as well as negative values.
    _spacing = std::max(0.0F, spacing);
    RebuildLayout();
}

void ScrollList::SetPadding(float start, float end) {
    _paddingStart = std::max(0.0F, start);
    _paddingEnd = std::max(0.0F, end);
    RebuildLayout();
}

int ScrollList::AxisIndex() const noexcept {
    return _axis == ScrollAxis::Vertical ? 1 : 0;
}

// Skipped children take no length, spacing or index, so all callers count the same items. With
// start padding 10, spacing 5 and lengths 100 and 50, the starts are 10 and 115.
template <typename Visit>
void ScrollList::ForEachItem(Visit&& visit) const {
    if (_content == nullptr) {
        return;
    }
    const int axis = AxisIndex();
    float start = _paddingStart;
    for (Transform* child : _content->GetTransform().Children()) {
        SceneObject& item = child->Owner();
        RectTransform* rect = item.GetComponent<RectTransform>();
        if (!item.ActiveSelf() || rect == nullptr) {
            continue;
        }
        // A negative size counts as zero, so starts never run backwards; VisibleRange relies on
        // that order to stop early.
        const float length = std::max(0.0F, rect->SizeDelta()[axis]);
        if (!visit(*rect, start, length)) {
            return;
        }
        start += length + _spacing;
    }
}

void ScrollList::RebuildLayout() {
    const int axis = AxisIndex();
    // Without items the content is just both paddings. In the example above the last item ends at
    // 165, and an end padding of 10 makes 175, with no spacing after the last item.
    float end = _paddingStart;
    ForEachItem([&](RectTransform& item, float start, float length) {
        PinToStart(item, axis, start);
        end = start + length;
        return true;
    });
    _contentLength = end + _paddingEnd;
    if (_content != nullptr) {
        RectPlacement placement = _content->Placement();
        placement.sizeDelta[axis] = _contentLength;
        _content->SetPlacement(placement);
    }
    // Shorter content or a longer viewport can leave the old offset past the end. Clamping it here
    // means that even a getter may raise Scrolled.
    SetScrollOffset(_offset);
    // SetScrollOffset returns early when the offset is unchanged, so newly set content would
    // otherwise stay unpinned.
    ApplyOffset();
}

float ScrollList::ScrollOffset() {
    RebuildLayout();
    return _offset;
}

// Clamps against the length from the last rebuild and must not rebuild itself, since RebuildLayout
// calls it. With content 175 and viewport 100, a request for 90 becomes 75.
void ScrollList::SetScrollOffset(float offset) {
    const float maxOffset = std::max(0.0F, _contentLength - ViewportLength());
    // std::clamp would pass NaN through, and NaN never equals the stored offset, so it is replaced
    // first.
    const float clamped = std::isnan(offset) ? 0.0F : std::clamp(offset, 0.0F, maxOffset);
    if (clamped == _offset) {
        return;
    }
    _offset = clamped;
    ApplyOffset();
    // Fired last, so a listener that queries the list sees the new offset, and the rebuild it
    // causes finds nothing to change.
    _scrolled.Fire(_offset);
}

float ScrollList::MaxScrollOffset() {
    RebuildLayout();
    return std::max(0.0F, _contentLength - ViewportLength());
}

float ScrollList::ContentLength() {
    RebuildLayout();
    return _contentLength;
}

float ScrollList::ViewportLength() const {
    return LayoutOf(Owner()).localRect.Size()[AxisIndex()];
}

std::size_t ScrollList::ItemCount() {
    RebuildLayout();
    std::size_t count = 0;
    ForEachItem([&count](RectTransform&, float, float) {
        ++count;
        return true;
    });
    return count;
}

ItemRange ScrollList::VisibleRange() {
    RebuildLayout();
    const float viewStart = _offset;
    const float viewEnd = _offset + ViewportLength();
    ItemRange range;
    std::size_t index = 0;
    ForEachItem([&](RectTransform&, float start, float length) {
        // With the view at [20, 110), an item at [10, 110) overlaps and one starting at 115 does
        // not, giving first 0 and count 1.
        const bool overlaps = start < viewEnd && start + length > viewStart;
        if (overlaps) {
            if (range.count == 0) {
                range.first = index;
            }
            ++range.count;
        } else if (range.count > 0) {
            return false;  // items only lie further on from here
        }
        ++index;
        return true;
    });
    return range;
}

bool ScrollList::ScrollToItem(std::size_t index) {
    RebuildLayout();
    std::optional<float> itemStart;
    std::size_t current = 0;
    ForEachItem([&](RectTransform&, float start, float) {
        // The increment runs for each visited item, so after a failed search `current` is the item
        // count that the log prints.
        if (current++ == index) {
            itemStart = start;
            return false;
        }
        return true;
    });
    if (!itemStart) {
        Log::Error("ScrollList '{}': no item {} to scroll to ({} items)", Owner().Name(), index, current);
        return false;
    }
    // Still succeeds when the end stops it short: a start of 115 with a maximum of 75 scrolls to
    // 75.
    SetScrollOffset(*itemStart);
    return true;
}

void ScrollList::OnDrag(const PointerEventData& event) {
    const std::optional<UiAffine> screenToLocal = LayoutOf(Owner()).ToScreen().Inverse();
    if (!screenToLocal) {
        return;
    }
    RebuildLayout();
    // Converting pixels to own units keeps the content under the finger at any scale. It is mapped
    // as a vector because a movement has no position.
    const glm::vec2 delta = screenToLocal->ApplyToVector(event.screenDelta);
    // Content follows the finger: up the screen scrolls a vertical list on, left a horizontal one.
    SetScrollOffset(_axis == ScrollAxis::Vertical ? _offset + delta.y : _offset - delta.x);
}

void ScrollList::OnScroll(const PointerEventData& event) {
    RebuildLayout();
    const glm::vec2 steps = event.scrollDelta;
    // A horizontal list falls back to the vertical wheel when there is no sideways movement.
    const float along = _axis == ScrollAxis::Vertical ? -steps.y : (steps.x != 0.0F ? steps.x : -steps.y);
    SetScrollOffset(_offset + along * _wheelStep);
}

void ScrollList::ApplyOffset() {
    if (_content != nullptr) {
        // The negative start moves the content out past the start edge: offset 30 puts a vertical
        // content 30 units up.
        PinToStart(*_content, AxisIndex(), -_offset);
    }
}

}  // namespace gravetap::engine
