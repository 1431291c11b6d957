// How the barricades tell the player they broke: the window that rewinds the waves. The windows
// implement it over the window manager.
#pragma once

namespace gravetap::combat {

class IBarricadesBrokenWindowOpener {
public:
    virtual ~IBarricadesBrokenWindowOpener() = default;

    virtual void OpenBarricadesBrokenWindow() = 0;
};

}  // namespace gravetap::combat
