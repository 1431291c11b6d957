// The click a button plays when pressed; the sound controller implements it.
#pragma once

namespace gravetap::ui {

class IButtonSound {
public:
    virtual ~IButtonSound() = default;
    virtual void PlayButtonClickSound() = 0;
};

}  // namespace gravetap::ui
