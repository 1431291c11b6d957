// A service the composition root tears down when the game ends, in reverse registration order.
#pragma once

namespace gravetap::shared {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Unsubscribes from signals; the service is not used afterwards.
    virtual void Dispose() = 0;
};

}  // namespace gravetap::shared
