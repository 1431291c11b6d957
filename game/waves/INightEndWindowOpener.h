// How the wave generator ends a night: it opens the night-end window once the night's last zombie
// has died. The composition root implements it over the window manager.
#pragma once

namespace gravetap::waves {

class INightEndWindowOpener {
public:
    virtual ~INightEndWindowOpener() = default;

    virtual void OpenNightEndWindow() = 0;
};

}  // namespace gravetap::waves
