// The advertising SDK as the ads manager sees it: one rewarded video and one interstitial kept
// loaded, shown on request.
#pragma once

namespace gravetap::services {

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Init() = 0;
    [[nodiscard]] virtual bool CanShowRewarded() const = 0;
    virtual void ShowRewarded() = 0;
    /// The game's own name for it, spelling and all.
    [[nodiscard]] virtual bool CanShowInterstirial() const = 0;
    virtual void ShowInterstitial() = 0;
    /// Shows the interstitial if one is loaded.
    virtual void TryShowInterstitial() = 0;
};

}  // namespace gravetap::services
