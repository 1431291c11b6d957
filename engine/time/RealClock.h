// The system's UTC clock.
#pragma once

#include "engine/time/IClock.h"

namespace gravetap::engine {

class RealClock final : public IClock {
public:
    [[nodiscard]] DateTime UtcNow() const override;
};

}  // namespace gravetap::engine
