// The tank's model: the tankist's damage rule with the tank's own balance row and cooldown.
#pragma once

#include <memory>

#include "game/combat/TankistModel.h"

namespace gravetap::combat {

class TankModel final : public TankistModel {
public:
    using TankistModel::TankistModel;

    class Factory final : public TankistModel::Factory {
    public:
        using TankistModel::Factory::Factory;
        [[nodiscard]] std::unique_ptr<CharModel> Create() const override {
            return std::make_unique<TankModel>(ModelServices(), Roster());
        }
    };
};

}  // namespace gravetap::combat
