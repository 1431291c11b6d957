// The boosts an advertisement pays for: the tank boost (the tankist and the tank join for its
// time), the Hand's double damage and a night while the night lock runs. A request shows the
// video; only a video watched to its end starts the boost.
#pragma once

#include "engine/signals/Connection.h"
#include "game/shared/AdType.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"

namespace gravetap::boosts {
class TimersManager;
}
namespace gravetap::combat {
class CharacterCollection;
}
namespace gravetap::config {
class CharacterConfigAsset;
}
namespace gravetap::progression {
class NightCycle;
}
namespace gravetap::shared {
class Signals;
}

namespace gravetap::services {

class AdsManager;

class RewardedBoosts final : public shared::IInitializable, public shared::IDisposable {
public:
    /// Everything must outlive this.
    struct Services {
        shared::Signals& signals;
        AdsManager& ads;
        boosts::TimersManager& timers;
        combat::CharacterCollection& roster;
        const config::CharacterConfigAsset& characters;
        progression::NightCycle& night;
    };

    explicit RewardedBoosts(const Services& services) noexcept : _services(services) {}

    /// Listens for finished videos.
    void Initialize() override;
    void Dispose() override;

    /// Shows the video that pays for `boost`; a night whose lock has run out starts at once.
    void Request(shared::AdType boost);

private:
    void OnAdFinished(shared::AdType type, bool isFinished);
    void StartTank();

    Services _services;
    engine::Connection _adFinished;
};

}  // namespace gravetap::services
