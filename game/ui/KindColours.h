// The palette of the kinds as the player chose it, for what draws a kind: the palettes read from
// data and the display setting that picks one.
#pragma once

#include "game/save/DisplaySettings.h"
#include "game/ui/KindPalettes.h"

namespace gravetap::ui {

class KindColours {
public:
    /// Both must outlive this.
    KindColours(const KindPalettes& palettes, const save::DisplaySettings& display) noexcept
        : _palettes(palettes), _display(display) {}

    [[nodiscard]] const KindPalette& Current() const noexcept { return _palettes.Get(_display.GetPalette()); }

private:
    const KindPalettes& _palettes;
    const save::DisplaySettings& _display;
};

}  // namespace gravetap::ui
