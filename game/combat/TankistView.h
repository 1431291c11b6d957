// The tankist's body: hidden until hired; when the boost runs out it stops its muzzle flash and
// climbs back into the tank (TankistHide), and is hidden once that has played.
#pragma once

#include <utility>

#include "game/combat/CharView.h"

namespace gravetap::combat {

class TankistView final : public CharView {
public:
    explicit TankistView(Parts parts) : CharView(shared::Character::Tankist, std::move(parts)) {}

    /// The boost's end: no flash, TankistHide plays; the body stays until it has played.
    void ResetOnNight() override;
    /// The end of TankistHide: the body goes.
    void OnTimerEnded() override { SetShown(false); }
};

}  // namespace gravetap::combat
