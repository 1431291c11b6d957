// What the barricades-broken window asks of the defenders when the wave is lost: forget targets and
// splash lists. The character collection implements it; the window takes it as a pointer that may be null.
#pragma once

namespace gravetap::combat {

class IBarricadesBreakReset {
public:
    virtual ~IBarricadesBreakReset() = default;
    virtual void OnBarricadesBroken() = 0;
};

}  // namespace gravetap::combat
