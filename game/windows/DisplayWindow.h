// The display window, opened from the preferences: how big numbers are written, the size of texts,
// the colour-blind-safe palette and reduced flashing. Each button steps its setting on and says
// what it is now; closing the window brings the preferences back.
#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "game/ui/WindowBase.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::engine {
class Localisation;
class TextLabel;
}  // namespace gravetap::engine

namespace gravetap::save {
class DisplaySettings;
}

namespace gravetap::windows {

class DisplayWindow final : public ui::WindowBase {
public:
    struct Widgets {
        engine::Button& notation;
        engine::TextLabel& notationText;
        engine::Button& textSize;
        engine::TextLabel& textSizeText;
        engine::Button& palette;
        engine::TextLabel& paletteText;
        engine::Button& flashing;
        engine::TextLabel& flashingText;
        engine::Button& close;
        engine::TextLabel& closeText;
    };

    struct Services {
        save::DisplaySettings& settings;
        const engine::Localisation& localisation;
    };

    DisplayWindow(const ui::WindowParts& parts, const Widgets& widgets, const Services& services);

    /// Short, scientific, engineering, then short again.
    void OnNotationButtonClick();
    /// Normal, large, largest, then normal again.
    void OnTextSizeButtonClick();
    void OnPaletteButtonClick();
    void OnFlashingButtonClick();
    void OnCloseButtonClick();

    void OnDisplayChanged() override;

protected:
    void Init() override;
    void OnShowStart() override;
    void OnHideStart() override;

private:
    void RefreshLabels();
    [[nodiscard]] std::string Line(std::string_view nameTerm, std::string_view value) const;

    Widgets _widgets;
    Services _services;
    PreferencesWidgets::ButtonActions<DisplayWindow> _actions{*this};
};

}  // namespace gravetap::windows
