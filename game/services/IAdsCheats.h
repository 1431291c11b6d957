// The cheat setting the ads manager reads: with ads switched off a rewarded ad pays at once. The
// ads manager works without it (ads are on).
#pragma once

namespace gravetap::services {

class IAdsCheats {
public:
    virtual ~IAdsCheats() = default;
    [[nodiscard]] virtual bool AdsEnabled() const = 0;
};

}  // namespace gravetap::services
