// What the wave generator asks of the night: whether one is running, during which dead zombies start
// no new wave. The night manager implements it.
#pragma once

namespace gravetap::waves {

class INightState {
public:
    virtual ~INightState() = default;

    [[nodiscard]] virtual bool IsNightActive() const = 0;
};

}  // namespace gravetap::waves
