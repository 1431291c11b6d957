// A system the loop steps besides the scene: physics after each physics step's scene calls,
// schedulers and tweens every frame.
#pragma once

namespace gravetap::engine {

struct GameTime;

class IFixedStepSystem {
public:
    virtual ~IFixedStepSystem() = default;
    virtual void FixedStep(const GameTime& time) = 0;
};

class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    virtual void FrameStep(const GameTime& time) = 0;
};

}  // namespace gravetap::engine
