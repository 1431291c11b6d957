// The wall clock the game reads; injected so tests and the headless runner control time.
#pragma once

#include "engine/time/DateTime.h"

namespace gravetap::engine {

class IClock {
public:
    virtual ~IClock() = default;
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
};

}  // namespace gravetap::engine
