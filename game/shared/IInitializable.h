// A service the composition root starts once everything is constructed, in registration order.
#pragma once

namespace gravetap::shared {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Loads the service's save and subscribes it to its signals.
    virtual void Initialize() = 0;
};

}  // namespace gravetap::shared
