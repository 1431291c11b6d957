// What the barricades tell the HUD: their health after every change, for the health bar. The main
// HUD implements it; the barricades take it as a pointer that may be null while there is no HUD.
#pragma once

namespace gravetap::combat {

class IBarricadesHud {
public:
    virtual ~IBarricadesHud() = default;
    virtual void UpdateBarricadesHP(float hp, float hpMax) = 0;
};

}  // namespace gravetap::combat
