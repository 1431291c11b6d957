// The tankist's model: its damage is not levelled but follows the roster, the hired animals' damage
// per second times its own cooldown, so the boost adds the roster's firepower once more.
#pragma once

#include <memory>

#include "game/bignum/InfInt.h"
#include "game/combat/CharModel.h"

namespace gravetap::combat {

class ICharacterRoster;

class TankistModel : public CharModel {
public:
    /// `roster` is read at every recomputation; it may stay null until the roster exists (damage 0).
    TankistModel(const Services& services, ICharacterRoster* const& roster);

    /// The level is ignored: the roster's GetDPS(Tankist) × the cooldown's seconds rounded up, or the
    /// Hand's damage when that is below 1.
    [[nodiscard]] const bignum::InfInt& CalculateDamage(int level) override;
    /// Recomputes the damage only; level and price stay.
    void Upgrade() override;

    /// Makes tankist models; the roster is bound once it has been built from its fighters.
    class Factory : public CharModel::Factory {
    public:
        explicit Factory(const Services& services) noexcept : CharModel::Factory(services) {}
        void BindRoster(ICharacterRoster& roster) noexcept { _roster = &roster; }
        [[nodiscard]] std::unique_ptr<CharModel> Create() const override;

    protected:
        [[nodiscard]] ICharacterRoster* const& Roster() const noexcept { return _roster; }

    private:
        ICharacterRoster* _roster = nullptr;
    };

private:
    ICharacterRoster* const& _charCollection;
};

}  // namespace gravetap::combat
