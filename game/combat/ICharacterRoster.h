// What the game controller asks of the defenders: to start, to be driven every frame and physics
// step, and how strong they are for the progress made while the player was away; the upgrade shop
// asks who is hired and hands over what was bought. The character collection implements it.
#pragma once

#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"

namespace gravetap::config {
struct UpgradeBalanceData;
}

namespace gravetap::combat {

class ICharacterRoster {
public:
    virtual ~ICharacterRoster() = default;

    /// Loads the defenders' save.
    virtual void ManualStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;

    /// Damage per second of `character`; All sums every hired animal.
    [[nodiscard]] virtual bignum::InfInt GetDPS(shared::Character character) = 0;
    /// Hired animals; the Hand, the tankist and the tank do not count.
    [[nodiscard]] virtual int GetPurchasedCharactersCount() const = 0;
    [[nodiscard]] virtual bool IsCharacterPurchased(shared::Character character) const = 0;
    /// A time travel: every fighter forgets its target and its attack area empties.
    virtual void OnTimeTravel() = 0;
    /// A bought upgrade for All, the Hand or one fighter.
    virtual void ApplyUpgrade(const config::UpgradeBalanceData& upgrade) = 0;

protected:
    ICharacterRoster() = default;
    ICharacterRoster(const ICharacterRoster&) = default;
    ICharacterRoster& operator=(const ICharacterRoster&) = default;
};

}  // namespace gravetap::combat
