#include "game/windows/LanguageItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/windows/LanguageWindow.h"

namespace gravetap::windows {

LanguageItem::LanguageItem(engine::Button& button, engine::Image& image, engine::TextLabel& label) noexcept
    : _button(button), _image(image), _label(label) {}

void LanguageItem::Init(LanguageWindow& window) {
    _window = &window;
    _clicked = _button.Clicked().Connect<&LanguageItem::OnClick>(*this);
}

void LanguageItem::UpdateInfo(std::string_view language, const glm::vec4& flag) {
    _language = language;
    _image.SetColour(flag);
    // The language's name as its file is named, the same in every language.
    _label.SetText(language);
}

void LanguageItem::OnClick(engine::Button& /*button*/) { _window->ChangeLanguage(_language); }

}  // namespace gravetap::windows
