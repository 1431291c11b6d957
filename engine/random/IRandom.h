// The game's source of randomness; injected so that tests and simulations can seed it.
#pragma once

namespace gravetap::engine {

class IRandom {
public:
    virtual ~IRandom() = default;
    /// A whole number uniform in [0, n); 0 when n <= 0.
    [[nodiscard]] virtual int Range(int n) = 0;
    /// A whole number uniform in [min, max); min when max <= min.
    [[nodiscard]] virtual int Range(int min, int max) = 0;
    /// A float uniform in [0, 1], both bounds possible.
    [[nodiscard]] virtual float Value() = 0;
    /// A float uniform in [min, max], both bounds possible.
    [[nodiscard]] virtual float Range(float min, float max) = 0;
};

}  // namespace gravetap::engine
