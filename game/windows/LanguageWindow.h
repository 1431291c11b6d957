// The language window: one flag per shipped language. Choosing one switches the game's terms,
// saves the choice and hides the window, which brings the preferences back.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/ui/WindowBase.h"
#include "game/windows/LanguageItem.h"

namespace gravetap::shared {
class Signals;
}

namespace gravetap::windows {

class LanguageSetting;

class LanguageWindow final : public ui::WindowBase {
public:
    struct Services {
        LanguageSetting& setting;
        shared::Signals& signals;
    };

    /// `buttons` in the order of `languages`; one each.
    LanguageWindow(const ui::WindowParts& parts, std::vector<std::unique_ptr<LanguageItem>> buttons,
                   const Services& services);

    /// Switches to `language` and hides the window; an unknown language changes nothing and
    /// leaves the window open.
    void ChangeLanguage(std::string_view language);

    [[nodiscard]] const std::vector<std::unique_ptr<LanguageItem>>& Buttons() const noexcept { return _buttons; }

protected:
    void Init() override;
    void OnHideStart() override;

private:
    std::vector<std::unique_ptr<LanguageItem>> _buttons;
    Services _services;
};

}  // namespace gravetap::windows
