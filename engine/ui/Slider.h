// A slider: a value between a minimum and a maximum, set by pressing on the slider's rectangle
// and dragging along it, optionally kept to whole numbers. Its fill and handle rectangles (if
// given) are moved to show the value. ValueChanged is raised only when the value really changes.
#pragma once

#include "engine/signals/Signal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"

namespace gravetap::engine {

class RectTransform;

class Slider : public Selectable {
public:
    Slider() = default;

    [[nodiscard]] float Value() const noexcept { return _value; }
    /// Clamped to the range and, for whole numbers, rounded; NaN is logged and ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0 at the minimum, 1 at the maximum (0 when the range is a single value).
    [[nodiscard]] float NormalizedValue() const noexcept;
    void SetNormalizedValue(float normalized);

    [[nodiscard]] float MinValue() const noexcept { return _minValue; }
    [[nodiscard]] float MaxValue() const noexcept { return _maxValue; }
    /// Needs min <= max (both finite); otherwise it is logged and nothing changes. The value is
    /// brought into the new range.
    bool SetRange(float minValue, float maxValue);
    [[nodiscard]] bool WholeNumbers() const noexcept { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    [[nodiscard]] SliderDirection Direction() const noexcept { return _direction; }
    void SetDirection(SliderDirection direction);

    /// The rectangle stretched from the start to the value, and the one moved to the value; both
    /// are the slider's own descendants (or null).
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    [[nodiscard]] Signal<float>& ValueChanged() noexcept { return _valueChanged; }

    [[nodiscard]] bool TakesPress() const override { return true; }
    [[nodiscard]] bool TakesDrag() const override { return true; }
    [[nodiscard]] bool DragsWithoutThreshold() const override { return true; }

protected:
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Constrained(float value) const noexcept;
    void FollowPointer(const PointerEventData& event);
    void UpdateVisuals();

    float _value = 0.0F;
    float _minValue = 0.0F;
    float _maxValue = 1.0F;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    RectTransform* _fillRect = nullptr;
    RectTransform* _handleRect = nullptr;
    Signal<float> _valueChanged;
};

}  // namespace gravetap::engine
