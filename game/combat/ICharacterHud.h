// What the defenders tell the HUD: each fighter's line (shot progress, cooldown, damage, weapon) and
// the Hand's weapon icon. The main HUD implements it; fighters take it as a pointer that may be null
// while there is no HUD.
#pragma once

#include <string_view>

#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"
#include "game/shared/DamageType.h"

namespace gravetap::combat {

class ICharacterHud {
public:
    virtual ~ICharacterHud() = default;

    /// After a hire, a level-up or a bought upgrade: the fighter's damage and its type.
    virtual void UpdateCharacterInfo(shared::Character character, const bignum::InfInt& damage,
                                     shared::DamageType damageType) = 0;
    /// Every physics step: the shot bar (0 right after a shot, 1 when ready) and the cooldown in
    /// seconds; `damage` null and `weaponId` empty when only the bar changed.
    virtual void UpdateCharacterInfo(shared::Character character, float progress, float cooldownSeconds,
                                     const bignum::InfInt* damage, shared::DamageType damageType,
                                     std::string_view weaponId) = 0;
    /// A hired fighter came back from the save.
    virtual void OnCharDeserialize(shared::Character character, bool isPurchased, const bignum::InfInt& damage,
                                   shared::DamageType damageType) = 0;
    virtual void SetHandWeaponIcon(std::string_view weaponId) = 0;

protected:
    ICharacterHud() = default;
    ICharacterHud(const ICharacterHud&) = default;
    ICharacterHud& operator=(const ICharacterHud&) = default;
};

}  // namespace gravetap::combat
