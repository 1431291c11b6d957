// Something whose opacity a fade tween can drive (a canvas group of the interface).
#pragma once

namespace gravetap::engine {

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    [[nodiscard]] virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace gravetap::engine
