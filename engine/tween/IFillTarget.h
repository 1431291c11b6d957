// Something whose fill amount a fill tween can drive (a filled image: bars, radial timers).
#pragma once

namespace gravetap::engine {

class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    [[nodiscard]] virtual float FillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace gravetap::engine
