// A night from its start to the next cycle's first wave: started once enough defenders are hired
// (after a watched ad while the night lock runs), fought to the end of its wave, then the reset
// across every service, the night's gift boxes and the waves taken back.
#pragma once

#include "game/bignum/InfInt.h"
#include "game/waves/INightEndWindowOpener.h"

namespace gravetap::boosts {
class NightManager;
class TimersManager;
}  // namespace gravetap::boosts
namespace gravetap::combat {
class BarricadesController;
class CharacterCollection;
}  // namespace gravetap::combat
namespace gravetap::save {
class ProfileManager;
class SaveManager;
}  // namespace gravetap::save
namespace gravetap::waves {
class ZombieManager;
}
namespace gravetap::world {
class MapData;
}
namespace gravetap::zombies {
class ZombieCollection;
}

namespace gravetap::progression {

class PuzzleManager;
class UpgradeManager;

class NightCycle final : public waves::INightEndWindowOpener {
public:
    enum class Stage {
        Day,    ///< normal play
        Night,  ///< the night's wave is being fought
        Won,    ///< its last zombie died; the reset waits for the player
    };

    /// Everything must outlive the cycle.
    struct Services {
        boosts::NightManager& night;
        boosts::TimersManager& timers;
        save::ProfileManager& profile;
        save::SaveManager& saveManager;
        combat::CharacterCollection& roster;
        UpgradeManager& upgrades;
        PuzzleManager& puzzles;
        combat::BarricadesController& barricades;
        world::MapData& mapData;
        zombies::ZombieCollection& zombieCollection;
        waves::ZombieManager& zombieManager;
    };

    explicit NightCycle(const Services& services) noexcept : _services(services) {}

    [[nodiscard]] Stage GetStage() const noexcept;
    /// Enough defenders are hired and no night runs.
    [[nodiscard]] bool IsOffered() const;
    /// The night lock runs, so only a watched ad starts the night now.
    /// Asking ends a lock that has run out.
    [[nodiscard]] bool IsLocked();
    /// The night starts (the lock is dropped); ignored unless it is offered.
    void Start();
    /// The night's wave is won.
    void OpenNightEndWindow() override;
    /// The reset, the night's boxes and the next cycle's first wave; ignored unless the night is won.
    void Finish();
    /// The medals the last finished night gave.
    [[nodiscard]] const bignum::InfInt& MedalsGained() const noexcept { return _medalsGained; }
    /// The gift boxes the last finished night gave.
    [[nodiscard]] int BoxesGained() const noexcept { return _boxesGained; }

private:
    Services _services;
    bool _isWon = false;
    bignum::InfInt _medalsGained;
    int _boxesGained = 0;
};

}  // namespace gravetap::progression
