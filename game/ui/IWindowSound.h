// The one sound the window framework plays itself: a window appearing. The sound controller
// implements it; windows only ask for it.
#pragma once

namespace gravetap::ui {

class IWindowSound {
public:
    virtual ~IWindowSound() = default;
    virtual void PlayWindowShowSound() = 0;
};

}  // namespace gravetap::ui
