// The tutorial's text and every open label follow the signal raised as the window starts to hide.
#include "game/windows/LanguageWindow.h"

#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/LanguageSetting.h"
#include "game/windows/PreferencesWindow.h"

namespace gravetap::windows {

LanguageWindow::LanguageWindow(const ui::WindowParts& parts, std::vector<std::unique_ptr<LanguageItem>> buttons,
                               const Services& services)
    : WindowBase(parts), _buttons(std::move(buttons)), _services(services) {}

void LanguageWindow::Init() {
    for (const std::unique_ptr<LanguageItem>& item : _buttons) {
        item->Init(*this);
    }
}

void LanguageWindow::ChangeLanguage(std::string_view language) {
    if (_services.setting.ChangeLanguage(language)) {
        Hide();
    }
}

void LanguageWindow::OnHideStart() {
    _services.signals.Get<shared::LanguageChangedSignal>().Fire();
    Windows().ShowWindow<PreferencesWindow>();
}

}  // namespace gravetap::windows
