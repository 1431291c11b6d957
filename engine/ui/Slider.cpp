// Slider value, pointer following and the fill and handle rectangles.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gravetap::engine {

namespace {

bool IsHorizontal(SliderDirection direction) noexcept {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

// Reversed means the value grows towards smaller coordinates; own units have y up, so BottomToTop
// is not reversed.
bool IsReversed(SliderDirection direction) noexcept {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const noexcept {
    const float span = _maxValue - _minValue;
    // A range of a single value has no span, and the check avoids dividing by zero.
    return span > 0.0F ? (_value - _minValue) / span : 0.0F;
}

void Slider::SetNormalizedValue(float normalized) {
    // In a range of [10, 20], 0.25 gives 12.5, which whole numbers turn into 13. NaN passes
    // through the clamp and is rejected by Set.
    Set(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0F, 1.0F), true);
}

bool Slider::SetRange(float minValue, float maxValue) {
    // Constrained needs min <= max for std::clamp, and NormalizedValue needs a finite span.
    if (!std::isfinite(minValue) || !std::isfinite(maxValue) || minValue > maxValue) {
        Log::Error("Slider '{}': range [{}, {}] ignored, it needs finite min <= max", Owner().Name(),
                   minValue, maxValue);
        return false;
    }
    _minValue = minValue;
    _maxValue = maxValue;
    // Brings the old value into the new range and notifies if it moved: 8 becomes 5 in [0, 5].
    Set(_value, true);
    return true;
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handleRect = handle;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    FollowPointer(event);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Error("Slider '{}': NaN value ignored", Owner().Name());
        return;
    }
    const float constrained = Constrained(value);
    // Compared after constraining, so a drag that stays within the same whole number raises
    // nothing.
    if (constrained == _value) {
        return;
    }
    _value = constrained;
    UpdateVisuals();
    // Listeners run after the value and the rectangles are updated, so they see the new state.
    if (notify) {
        _valueChanged.Fire(_value);
    }
}

float Slider::Constrained(float value) const noexcept {
    const float clamped = std::clamp(value, _minValue, _maxValue);
    if (!_wholeNumbers) {
        return clamped;
    }
    // Rounding may step just past a fractional bound (a range of [0.5, 2.5]); keep to the whole
    // numbers inside the range, when it holds any.
    const float lowest = std::ceil(_minValue);
    // In [0.5, 2.5] the value 2.5 rounds to 3 and is brought back to 2. A range such as [0.2, 0.8]
    // holds no whole number, so the value stays fractional.
    const float highest = std::floor(_maxValue);
    return lowest <= highest ? std::clamp(std::round(clamped), lowest, highest) : clamped;
}

void Slider::FollowPointer(const PointerEventData& event) {
    if (!IsInteractable()) {
        return;
    }
    const RectLayout layout = LayoutOf(Owner());
    const std::optional<glm::vec2> local = layout.ScreenToLocal(event.screenPosition);
    if (!local) {
        return;
    }
    const int axis = IsHorizontal(_direction) ? 0 : 1;
    const float length = layout.localRect.Size()[axis];
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(length > 0.0F)) {
        return;
    }
    // Local coordinates start at the pivot, so the rectangle's minimum is subtracted first. For a
    // width of 200 with a centred pivot, local x 50 gives (50 + 100) / 200 = 0.75, or 0.25 when
    // reversed.
    const float along = std::clamp(((*local)[axis] - layout.localRect.min[axis]) / length, 0.0F, 1.0F);
    SetNormalizedValue(IsReversed(_direction) ? 1.0F - along : along);
}

void Slider::UpdateVisuals() {
    const int axis = IsHorizontal(_direction) ? 0 : 1;
    const float normalized = NormalizedValue();
    const bool reversed = IsReversed(_direction);
    if (_fillRect != nullptr) {
        glm::vec2 low = _fillRect->AnchorMin();
        glm::vec2 high = _fillRect->AnchorMax();
        // The fill spans from the edge where the value starts: at 0.25 it covers 0 to 0.25, or
        // 0.75 to 1 when reversed. Anchors on the other axis are kept.
        low[axis] = reversed ? 1.0F - normalized : 0.0F;
        high[axis] = reversed ? 1.0F : normalized;
        _fillRect->SetAnchors(low, high);
    }
    if (_handleRect != nullptr) {
        glm::vec2 low = _handleRect->AnchorMin();
        glm::vec2 high = _handleRect->AnchorMax();
        // Equal anchors make a point, so the handle moves with the value but keeps its own length
        // along the axis.
        low[axis] = high[axis] = reversed ? 1.0F - normalized : normalized;
        _handleRect->SetAnchors(low, high);
    }
}

}  // namespace gravetap::engine
